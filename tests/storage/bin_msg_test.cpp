/*
 * Pins the BinMsg format byte by byte and checks what its writer and reader refuse. A message is a
 * six-byte header followed by one tagged value, and most tests work on the part after the header
 * through the small helpers below. Strings and records are numbered in tables as they are written,
 * so a repeat becomes a short reference; many expected bytes make sense only with that numbering
 * in mind. The Register call must come before a test uses the sample records.
 */
#include "storage/codecs/bin_msg.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "storage/hex.h"
#include "support/stored_samples.h"

namespace Morwick {
namespace {

using namespace Samples;

// Drops the six header bytes, so expectations show the value alone. The inverse below supplies a
// zero header, which leaves room for 256 strings.
std::string Body(const Value& value) { return BinMsg::Encode(value).substr(6); }
Value FromBody(const std::string& body) { return BinMsg::Decode(std::string(6, 0) + body); }
Value RoundTrip(const Value& value) { return BinMsg::Decode(BinMsg::Encode(value)); }

TEST(BinMsg, EachKindHasItsExactBytesAndReadsBack) {
    // Plain ints take the smallest form that fits: 255 is 07 FF, 256 needs two little-endian
    // bytes, and -1 also takes two because the one-byte form is unsigned. Other integer types keep
    // a tag of their own, so they read back as the same kind. Dates are seconds since the start of
    // 1980: one day is 86,400, or 80 51 01 00. Strings beyond ASCII count UTF-16 units, so the cat
    // counts 2 and each surrogate takes three bytes. A repeated string becomes 1C and its table
    // index.
    const auto cases = std::to_array<std::pair<Value, const char*>>({
        {nullptr, "00"},
        {3, "07 03"},
        {255, "07 FF"},
        {256, "08 00 01"},
        {-1, "08 FF FF"},
        {70'000, "09 70 11 01 00"},
        {65'535U, "0A FF FF"},
        {70'000U, "0B 70 11 01 00"},
        {std::uint8_t{3}, "03 03"},
        {u'\u20AC', "04 AC 20"},
        {std::int16_t{-2}, "05 FE FF"},
        {std::uint16_t{2}, "06 02 00"},
        {std::int64_t{-2}, "0C FE FF FF FF FF FF FF FF"},
        {std::uint64_t{1} << 63, "0D 00 00 00 00 00 00 00 80"},
        {ParseIso8601("1980-01-02T00:00:00Z"), "10 80 51 01 00"},
        {Vec2(1, 2), "11 0000803F 00000040"},
        {Color{1, 0, 0, 1}, "14 FF 00 00 FF"},
        {Color32{1, 2, 3, 4}, "15 01 02 03 04"},
        {Rect{1, 2, 0, -2}, "16 0000803F 00000040 00000000 000000C0"},
        {Quat(1, 2, 0, 0), "17 01 00000040 00000000 00000000 0000803F"},
        {"", "20"},
        {"\u00E9", "41 C3 A9"},
        {"\U0001F408", "42 ED A0 BD ED B0 88"},
        {ArrayList{"Session", "Session"}, "82 27 'Session' 1C 00"},
        {Hashtable{{"k", true}}, "C1 21 'k' 01"},
        {ValueStack{1, 2, 3}, "63 28 07 01 07 02 07 03"},
        {ValueQueue{1, 2}, "62 27 07 01 07 02"},
        {ValueArray::Of<int>({1, -1, 300}), "63 09 07 01 08 FF FF 08 2C 01"},
        {ValueArray::Of<bool>({true, false}), "62 01 01 02"},
        {ValueArray::Of<float>({1}), "61 0E 00 00 80 3F"},
        {ValueArray::Of<double>({0.5}), "61 0F 0F 00 00 00 00 00 00 E0 3F"},
        {ValueArray::Of<Vec4>({Vec4(1, 2, 0, 0)}), "61 13 0000803F 00000040 00000000 00000000"},
        {ValueArray::Of<AxisAlignedBox>({{Vec3(1, 0, 0), Vec3(0, 0, 2)}}),
         "61 17 00 17 00 0000803F 00000000 00000000 00000000 00000000 00000040"},
        {ArrayList{ValueArray::Of<std::uint8_t>({5, 6}), 7}, "82 62 03 05 06 07 07"},
        {ValueArray{{ValueKind::String}, {3}, {"a", "a", nullptr}}, "63 30 21 'a' 1C 00 00"},
        {ValueArray{{}, {2}, {1, "a"}}, "62 00 07 01 21 'a'"},
        {ValueArray{{ValueKind::Int32}, {2, 3}, {1, 2, 3, 4, 5, 6}}, "62 21 07 03 09 0701 0702 0703 0704 0705 0706"},
        {ValueArray{{ValueKind::Byte}, {1, 1, 2}, {std::uint8_t{8}, std::uint8_t{9}}}, "61 22 0701 0702 03 0308 0309"},
        {ValueArray{{ValueKind::Int32, nullptr, {1}}, {1}, {ValueArray::Of<int>({4})}}, "61 38 09 61 09 07 04"},
    });
    // These small values leave the header all zero, so the complete message can be compared.
    for (const auto& [value, bytes] : cases) {
        EXPECT_EQ(BinMsg::Encode(value), std::string(6, 0) + Hex(bytes)) << bytes;
        EXPECT_EQ(FromBody(Hex(bytes)), value) << bytes;
    }
}

// Three counts sit in the tag and the bytes after it, most significant part first. 2046 is 0x7FE,
// giving 37 FE. 2047 would still fit those eleven bits but already takes the next form, 38 07 FF;
// 262,143 moves up in the same way.
TEST(BinMsg, CountsChangeFormAtTheirThresholds) {
    const auto cases = std::to_array<std::pair<int, const char*>>({{15, "2F"},
                                                                   {16, "30 10"},
                                                                   {2046, "37 FE"},
                                                                   {2047, "38 07 FF"},
                                                                   {262'142, "3B FF FE"},
                                                                   {262'143, "3C 03 FF FF"}});
    for (const auto& [count, head] : cases) {
        const std::string text(count, 'x');
        // Compares inside EXPECT_TRUE so that a failure does not print hundreds of thousands of
        // characters.
        EXPECT_TRUE(Body(text) == Hex(head) + text) << count;
        EXPECT_TRUE(RoundTrip(text) == text) << count;
    }
}

TEST(BinMsg, TheStringTableCountsUnitsAndStopsWhenFull) {
    // 255 units enter the table although they take 510 bytes in UTF-8.
    const std::string longest = Repeated("\u00E9", 255);
    EXPECT_TRUE(Body(ArrayList{longest, longest}).ends_with(Hex("1C 00")));
    // 128 cats are 256 units, one too many for the table, so the text is written out in full both
    // times. The extra 1 is the list's own tag.
    const std::string tooLong = Repeated("\U0001F408", 128);
    EXPECT_EQ(Body(ArrayList{tooLong, tooLong}).size(), 1 + 2 * Body(tooLong).size());

    ArrayList list;
    // Adds 65,537 distinct strings, one more than the table holds. Index 1023 is the last with the
    // two-byte reference, 1F FF; 1024 takes 1B and a little-endian index; "65536" found no slot
    // and is spelled out again.
    for (int i = 0; i <= 65'536; ++i) list.push_back(std::to_string(i));
    list.insert(list.end(), {"1023", "1024", "65535", "65536"});
    const std::string message = BinMsg::Encode(list);
    EXPECT_EQ(message[0], '\xFF');
    EXPECT_TRUE(message.ends_with(Hex("1F FF  1B 00 04  1B FF FF  25 '65536'")));
    EXPECT_TRUE(BinMsg::Decode(message) == list);
}

TEST(BinMsg, WhatHasNoTagReadsAsNullOrZero) {
    Register();
    EXPECT_EQ(Body(Mood::Merry), Hex("00"));
    // Channels are scaled by 255, cut to a whole number and reduced to the low byte, without
    // clamping: 2 gives 510, or 0x1FE, hence FE, and -0.5 gives -127, hence 81. NaN and the huge
    // value become 0.
    EXPECT_EQ(Body(Color{2, NAN, 1e30F, -0.5F}), Hex("14 FE 00 00 81"));
    EXPECT_EQ(RoundTrip(ValueArray{{ValueKind::Enum, &typeid(Mood)}, {1}, {Mood::Merry}}).Get<ValueArray>().items[0],
              Mood::Calm);
    EXPECT_EQ(FromBody(Hex("61 0C 00")), ValueArray::Of<std::int64_t>({0}));
    // 1C 05 and 18 07 05 refer to slot 5 of the string and object tables. The slot is in range but
    // nothing has filled it, so it reads as null; an index beyond the table is an error.
    EXPECT_EQ(FromBody(Hex("87 1A A3 F0 20 17 02 62 24 1C 05 18 07 05")), ArrayList(7));
    // A header with nothing after it is null, not an error.
    EXPECT_EQ(BinMsg::Decode(std::string(6, 1)), Value());
}

TEST(BinMsg, RecordsKeepTheirFieldsAndIdentity) {
    Register();
    const Value pet = Value::Of(Pet{"Tom", Mood::Calm});
    // A record is two names, a field count and then pairs of field name and value. The enum field
    // is written as 00. The second mention of the same pet is 18 with its object number, 0.
    EXPECT_EQ(Body(ArrayList{pet, pet}), Hex("82 19 2D 'PimbleAcademy' 30 13 'Morwick.Samples.Pet' 07 02"
                                             "24 'name' 23 'Tom' 24 'mood' 00  18 07 00"));

    const Value read = RoundTrip(ArrayList{Value::Of(Child{4, {"Rex"}, {1, 2}, {{"a", 3}}, pet}), pet});
    const auto& child = read.Get<ArrayList>()[0].Get<Child>();
    EXPECT_EQ(child.age, 4);
    EXPECT_EQ(child.pet.name, "Rex");
    EXPECT_EQ(child.pet.mood, Mood::Calm);
    EXPECT_EQ(child.scores, (std::vector{1, 2}));
    EXPECT_EQ(child.stars.at("a"), 3);
    EXPECT_EQ(child.extra.Get<Pet>().name, "Tom");
    // Equal contents would not be enough: the pet shared by the child and the list must come back
    // as one object.
    EXPECT_EQ(&child.extra.Get<Pet>(), &read.Get<ArrayList>()[1].Get<Pet>());
}

TEST(BinMsg, TheWriterRefusesWhatHasNoForm) {
    struct Unregistered {
        // Having a Describe is not sufficient. The type is local to this test, so Register cannot
        // have named it.
        static void Describe(Type<Unregistered>& /*type*/) {}
    };
    Register();
    const auto loop = std::make_shared<Child>();
    loop->extra = loop;
    // The second date lies exactly 2^32 seconds after the start of 1980, one more than four bytes
    // can hold; the first lies one second before it. An array may not have five dimensions, and an
    // enum, which has no tag, cannot serve as a key.
    const auto cases = std::to_array<Value>({
        loop,
        Value::Of(Unregistered()),
        ValueArray{{ValueKind::Int32}, {1, 1, 1, 1, 1}, {1}},
        ValueArray{{ValueKind::Int32}, {1}, {"a"}},
        ParseIso8601("1979-12-31T23:59:59Z"),
        ParseIso8601("2116-02-07T06:28:16Z"),
        Hashtable{{Mood::Calm, 1}},
    });
    for (const Value& value : cases) EXPECT_THROW(BinMsg::Encode(value), FormatError) << value.ToString();
    // Breaks the cycle, as the child would otherwise keep itself alive.
    loop->extra = nullptr;
}

TEST(BinMsg, TheReaderRefusesMalformedMessages) {
    Register();
    const std::string pet = "19 2D 'PimbleAcademy' 30 13 'Morwick.Samples.Pet'";
    // With a zero header both tables have 256 slots, so index 256 is the first one out of range:
    // 1D 00 for strings, 18 08 00 01 for objects. The wrapping lengths are 2 and three times 2^30,
    // a product of 2^91. The last case nests 100,000 lists and has to end in an error before the
    // stack runs out.
    const auto cases = std::to_array<std::string>({
        "09 70 11 01",
        "9F FF FF FF",                                   // 67 million elements, and no bytes for them
        "62 23 09 00000040 09 00000040 09 00000040 09",  // a product of lengths that wraps round to 0
        "61 21 08 FF FF 09 07 01",                       // a negative length
        "1D 00",                                         // beyond the string table
        "18 08 00 01",                                   // beyond the object table
        "91 01" + Repeated("21 'a'", 257),               // more strings than the header made room for
        "C1 00 01",                                      // a null key
        "61 0C 21 'a'",                                  // an element of another type
        "61 32 00",                                      // no such descriptor
        "19 2D 'PimbleAcademy' 24 'Nope' 07 00",
        "19 25 'Other' 30 13 'Morwick.Samples.Pet' 07 00",
        pet + "07 01 24 'nope' 00",
        pet + "07 01 24 'name' 07 01",
        Repeated("81", 100'000) + "00",
    });
    for (const std::string& body : cases) EXPECT_THROW(FromBody(Hex(body)), FormatError) << body.substr(0, 60);
}

TEST(BinMsg, AChainOfReferencesCountsAsNesting) {
    Register();
    // Builds a list of 300 records whose bytes are nearly flat. Below `length`, each record refers
    // to the one before it, and the rest refer to record 0, so the list's size stays the same
    // while the longest path through "extra" varies.
    const auto chain = [](int length) {
        std::string body = Hex("91 2C 19 2D 'PimbleAcademy' 30 15 'Morwick.Samples.Child' 07 01 25 'extra' 00");
        for (int i = 1; i < 300; ++i) {
            const int previous = i < length ? i - 1 : 0;
            // 1C00, 1C01 and 1C02 reuse the three strings spelled out by the first record. The
            // object number is little-endian: 298 is written 2A 01.
            body += Hex(fmt::format("19 1C00 1C01 0701 1C02 18 08 {:02X}{:02X}", previous & 0xFF, previous >> 8));
        }
        // The header is written by hand, because 300 objects are more than the zero header of
        // FromBody is used for.
        return Hex("00 01 00 00 00 00") + body;
    };
    EXPECT_EQ(BinMsg::Decode(chain(100)).Get<ArrayList>().size(), 300);
    EXPECT_THROW(BinMsg::Decode(chain(300)), FormatError);
}

TEST(BinMsg, Adler32SumsUpToAnIndex) {
    // The range includes the start and excludes the end, so 2 to 11 covers "Wikipedia" without its
    // dashes. An end before the start sums nothing and gives Adler-32's initial value, 1.
    EXPECT_EQ(BinMsg::Adler32("--Wikipedia--", 2, 11), 0x11E60398);
    EXPECT_EQ(BinMsg::Adler32("abc", 2, 1), 1);
}

}  // namespace
}  // namespace Morwick

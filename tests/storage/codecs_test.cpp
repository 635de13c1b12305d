/*
 * Checks three codecs, BOR, CBOR and binary property lists, against exact bytes, against malformed
 * input and, for the latter two, against Python's implementations. The tables pair a value with
 * its bytes and run mostly in both directions. BOR and CBOR shorten a repeated string to its
 * distance back in a ring of recent strings, while the property list numbers its objects and
 * refers to them by index. The closing tests need /usr/bin/python3, with the cbor2 module for
 * CBOR.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>

#include "platform/files.h"
#include "storage/codecs/bor.h"
#include "storage/codecs/cbor.h"
#include "storage/codecs/plist.h"
#include "storage/hex.h"

namespace Morwick {
namespace {

using Cases = std::vector<std::pair<Value, std::string>>;

/// More distinct strings than the ring holds, and then repeats at the distances 1, 19, 20, 255 and 256.
ArrayList FarRepeats() {
    ArrayList list;
    // Counts down, so that the number in a name is also its distance from the end: "s1" was added
    // last and "s256" lies 256 back.
    for (int i = 300; i > 0; --i) list.push_back(fmt::format("s{}", i));
    // The expected distances hold only if a repeat does not itself enter the ring; otherwise "s19"
    // would have moved to 20 once "s1" was repeated.
    list.insert(list.end(), {"s1", "s19", "s20", "s255", "s256"});
    return list;
}

TEST(BOR, EachKindHasItsExactBytesAndReadsBack) {
    // Numbers up to 27 fit in the tag, and larger ones follow it in little-endian order. A
    // negative n is stored as -1 - n, so -300 becomes 299, or 2B 01. A single letter and a text of
    // 64 are repeated in full, while "Session" becomes 81. Text lengths are in bytes: seven
    // accented letters count 0E. Flags are packed from the highest bit, so nine of them are FF 80.
    // Array counts grow by prefix: 128 is 80 80, and 16,384 is C0 40 00.
    const Cases cases = {
        {Hashtable{{"Session", 3}}, "C1 47 'Session' 03"},
        {ArrayList{27, 28, 300, -1, -300, INT32_MIN}, "A6 1B 1C1C 1D2C01 20 3D2B01 3EFFFFFF7F"},
        {ArrayList{nullptr, false, true, 1.0F, 0.5}, "A5 F8 F9 FA FE0000803F FF000000000000E03F"},
        {ArrayList{"Session", "Session", "a", "a"}, "A4 47 'Session' 81 41 'a' 41 'a'"},
        {ArrayList(2, Repeated("x", 64)), "A2" + Repeated("5C 40" + Repeated("78", 64), 2)},
        {ArrayList(2, "\U0001F408"), "A2 64 F0 9F 90 88 81"},
        {"h\u00E9llo", "66 'h' C3 A9 'llo'"},
        {Repeated("\u00E9", 7), "7C 0E" + Repeated("C3 A9", 7)},
        {ParseIso8601("1980-01-02T00:00:00Z"), "E3 80 51 01 00"},
        {ArrayList{Vec2(1, 2), Color32{1, 2, 3, 4}}, "A2 E4 0000803F 00000040 E7 01020304"},
        {ValueArray::Of(std::vector(9, true)), "E8 09 FF 80"},
        {ValueArray::Of<int>({1, -300}), "EA 02 01 3D 2B 01"},
        {ValueArray::Of<Vec3>({Vec3(1, 2, 0)}), "ED 01 0000803F 00000040 00000000"},
        {ValueArray::Of(std::vector<std::uint8_t>(128, 7)), "E9 80 80" + Repeated("07", 128)},
        {ValueArray::Of(std::vector(16'384, false)), "E8 C0 40 00" + Repeated("00", 2048)},
    };
    for (const auto& [value, bytes] : cases) {
        // A BOR message starts with a 00 byte, which the table leaves out.
        EXPECT_EQ(BOR::Encode(value), Hex("00" + bytes)) << bytes;
        EXPECT_EQ(BOR::Decode(Hex("00" + bytes)), value) << bytes;
    }
    // Distances up to 20 and beyond fit in the tag, 255 takes a second byte, and at 256 the string
    // has left the ring and is spelled out.
    EXPECT_TRUE(BOR::Encode(FarRepeats()).ends_with(Hex("81 93 94 9C FF 44 's256'")));
    EXPECT_EQ(BOR::Decode(BOR::Encode(FarRepeats())), FarRepeats());
}

TEST(BOR, OtherKindsAreLostAndMalformedMessagesRefused) {
    // A string array survives as an ordinary list, whereas the 64-bit integer, the colour and the
    // array of doubles become null without an error.
    const ArrayList lossy{ValueArray::Of<std::string>({"a"}), std::int64_t{1}, Color(), ValueArray::Of<double>({1})};
    EXPECT_EQ(BOR::Decode(BOR::Encode(lossy)), (ArrayList{ArrayList(1, "a"), nullptr, nullptr, nullptr}));
    EXPECT_EQ(BOR::Decode(Hex("00 E0")), Value());
    EXPECT_EQ(BOR::Decode(""), Value());
    // Empty input is null, as above, but a lone leading byte with no value after it is an error.
    // The others are a number cut short, counts far beyond the bytes present, and a null key.
    for (const std::string bytes : {"", "1D 2C", "BE FF FF FF 7F", "E8 FF FF FF", "EE FF FF FF", "C1 F8 01"}) {
        EXPECT_THROW(BOR::Decode(Hex("00" + bytes)), FormatError) << bytes;
    }
}

TEST(CBOR, EachKindHasItsExactBytesAndReadsBack) {
    // Numbers are big-endian here, unlike in BOR: 500 is 19 01 F4. ASCII text is written as a byte
    // string and other text as a text string, and the latter is not shortened when repeated.
    const Cases cases = {
        {Hashtable{{"Session", 3}}, "A1 47 'Session' 03"},
        {ArrayList{23, 24, 500, -1, INT32_MIN}, "85 17 1818 1901F4 20 3A7FFFFFFF"},
        {ArrayList{nullptr, false, true, 0.1F}, "84 F6 F4 F5 FA3DCCCCCD"},
        {ArrayList(2, "Session"), "82 47 'Session' E1"},
        {ArrayList(2, "\u00E9e"), "82 63 C3A965 63 C3A965"},
    };
    for (const auto& [value, bytes] : cases) {
        // The second argument turns on the references to earlier strings. The reader takes no such
        // flag.
        EXPECT_EQ(CBOR::Encode(value, true), Hex(bytes)) << bytes;
        EXPECT_EQ(CBOR::Decode(Hex(bytes)), value) << bytes;
    }
    // Without references "ab" is written twice. A double is narrowed to single precision, so 0.1
    // has the same bytes as 0.1F, and a vector becomes null.
    EXPECT_EQ(CBOR::Encode(ArrayList{"ab", "ab", 0.1, Vec2()}, false), Hex("84 42 'ab' 42 'ab' FA3DCCCCCD F6"));
    // Distances are sent as simple values. 19 still fits in the tag as F3, but 20 needs the
    // two-byte form F8 14, because CBOR uses F4 to F7 for false, true, null and undefined.
    EXPECT_TRUE(CBOR::Encode(FarRepeats(), true).ends_with(Hex("E1 F3 F8 14 F8 FF 44 's256'")));
    EXPECT_EQ(CBOR::Decode(CBOR::Encode(FarRepeats(), true)), FarRepeats());
}

TEST(CBOR, ReadsFormsThatItNeverWrites) {
    // Covers half-precision floats, from 2^-24 to 65,504, and lists, maps and strings without a
    // stated length, where the chunks "ab" and "c" join into one key. Of an eight-byte integer the
    // low 32 bits are kept, so 2^32 + 5 reads as 5.
    const Cases cases = {
        {ArrayList{1.0F, -INFINITY, 0x1p-24F, 65504.0F}, "84 F93C00 F9FC00 F90001 F97BFF"},
        {ArrayList{ArrayList{1, 2}, 3}, "82 9F 01 02 FF 03"},
        {Hashtable{{"abc", 1}}, "BF 7F 62 'ab' 61 'c' FF 01 FF"},
        {ArrayList{nullptr, 7}, "82 C1 82 01 02 07"},  // A tag takes its content with it.
        {5, "1B 00 00 00 01 00 00 00 05"},
        {ArrayList(3), "83 F7 FC F8"},
    };
    for (const auto& [value, bytes] : cases) EXPECT_EQ(CBOR::Decode(Hex(bytes)), value) << bytes;
    // In order: a key that is not a string, a number cut short, a list without its end mark, a
    // reserved tag, an impossible count, a text chunk inside a byte string, and a chunked string
    // inside another.
    for (const char* bytes :
         {"A1 01 02", "19 01", "9F 01", "1C", "9B FFFFFFFFFFFFFFFF", "5F 61 'a' FF", "5F 5F FF FF"}) {
        EXPECT_THROW(CBOR::Decode(Hex(bytes)), FormatError) << bytes;
    }
}

/// A list of these objects, each of which refers to others with one byte. The first is the top one.
std::string PlistOf(const std::vector<std::string>& objects) {
    std::string bytes = "bplist00";
    std::string table;
    for (const std::string& object : objects) {
        // Notes the offset before the object is appended. Offsets have two bytes and references
        // one, so this helper suits lists of at most 256 objects and less than 64 KiB.
        table += Hex(fmt::format("{:04X}", bytes.size()));
        bytes += Hex(object);
    }
    // The trailer gives the offset size, the reference size, the object count, the top object's
    // index and the start of the table, which is where the objects end.
    return bytes + table +
           Hex(fmt::format("000000000000 02 01 {:016X} {:016X} {:016X}", objects.size(), 0, bytes.size()));
}

TEST(Plist, WritesItsExactBytes) {
    // Contents come before their container, so the top object is the last, index 2. "Session"
    // starts at 08, right after the magic; the number follows eight bytes later at 10, the
    // dictionary at 12 and the offset table at 15.
    EXPECT_EQ(Plist::Encode(Hashtable{{"Session", 3}}),
              Hex("'bplist00' 57 'Session' 10 03 D1 00 01  08 10 12"
                  "000000000000 01 01 0000000000000003 0000000000000002 0000000000000015"));
    // Negative numbers take eight bytes. Dates count from the start of 2001 and are rounded down
    // to whole seconds, so half a second before it is stored as -1.0. Nulls are left out of lists
    // and dictionaries, and both "ab" share object 0. From 15 characters on, the length follows as
    // a number object.
    const Cases firstObjects = {
        {-1, "13 FFFFFFFFFFFFFFFF"},
        {65'536, "12 00 01 00 00"},
        {0.5F, "23 3FE0000000000000"},
        {"\u00E9", "61 00 E9"},
        {Repeated("x", 15), "5F 10 0F 'x'"},
        {ParseIso8601("2000-12-31T23:59:59.5Z"), "33 BFF0000000000000"},
        {ArrayList{"ab", nullptr, "ab"}, "52 'ab' A2 00 00"},
        {Hashtable{{"k", nullptr}}, "D0"},
    };
    // Skips the eight magic bytes and compares only the start, so offsets and trailer need not be
    // listed.
    for (const auto& [value, bytes] : firstObjects)
        EXPECT_TRUE(Plist::Encode(value).substr(8).starts_with(Hex(bytes))) << bytes;
    EXPECT_THAT([] { Plist::Encode(std::int64_t{12}); }, testing::ThrowsMessage<FormatError>("Not found type for: 12"));
    EXPECT_THROW(Plist::Encode(Hashtable{{1, 1}}), FormatError);
}

TEST(Plist, LooksUpKeysWithoutDecodingTheRest) {
    const DateTime date = ParseIso8601("2026-03-01T09:30:00Z");
    const Hashtable inner{{"on", true}, {"when", date}, {"data", ValueArray::Of<std::uint8_t>({'h', 'i'})}};
    // The containers fetched below hold references, and a value is decoded when it is asked for,
    // as with the second list element.
    Plist plist(Plist::Encode(Hashtable{{"n", 7}, {"real", -2.9}, {"inner", inner}, {"list", ArrayList{"a", "b"}}}));
    const Plist::Dict top = plist.GetDict();
    EXPECT_EQ(plist.GetNumber("n", top), 7);
    // Reading a real as an integer cuts towards zero, so -2.9 gives -2 and not -3.
    EXPECT_EQ(plist.GetInt("real", top), -2);
    EXPECT_EQ(plist.GetValue(plist.GetArray("list", top)->at(1)), "b");
    const Plist::Dict found = plist.GetDict("inner", top).value();
    EXPECT_TRUE(plist.GetBool("on", found));
    EXPECT_EQ(plist.GetDate("when", found), date);
    EXPECT_EQ(plist.GetData("data", found), "hi");
    // A missing key yields an empty optional or 0, while a key of the wrong type, as in the last
    // check, throws.
    EXPECT_EQ(plist.GetString("absent", top), std::nullopt);
    EXPECT_EQ(plist.GetInt("absent", top), 0);
    EXPECT_THROW(plist.GetDict("n", top), CastError);
}

TEST(Plist, RefusesMalformedListsAndSharesRepeatedObjects) {
    // Thirty-two bytes are enough for a trailer, but they do not start with the magic. That reads
    // as null and is not an error.
    EXPECT_EQ(Plist::Decode(std::string(32, 1)), Value());
    EXPECT_EQ(Plist::Decode(PlistOf({"A2 01 02", "22 3FC00000", "80 01"})), (ArrayList{1.5, nullptr}));
    // An array that contains itself, a reference past the last object, a dictionary key that is a
    // number, a count far beyond the data, and a date that is NaN.
    const auto cases = std::to_array<std::vector<std::string>>({
        {"A1 00"},
        {"A1 05"},
        {"D1 01 01", "10 01"},
        {"AF 13 0FFFFFFFFFFFFFFF"},
        {"33 7FF8000000000000"},
    });
    for (const auto& objects : cases) EXPECT_THROW(Plist::Decode(PlistOf(objects)), FormatError) << objects[0];

    // Each array holds the next one twice: 2^100 leaves, if they were all decoded.
    std::vector<std::string> doubling;
    // Object i - 1 refers twice to object i, and object 100 is the plain true added below.
    // Decoding finishes only because a repeated reference reuses the object already decoded.
    for (int i = 1; i <= 100; ++i) doubling.push_back(fmt::format("A2 {0:02X} {0:02X}", i));
    doubling.emplace_back("09");
    EXPECT_EQ(Plist::Decode(PlistOf(doubling)).Get<ArrayList>().size(), 2);
}

TEST(Codecs, CyclesAndDeepNestingAreErrors) {
    const auto loop = std::make_shared<ArrayList>();
    // The list holds itself, so an encoder that followed it without a limit would not return.
    loop->push_back(loop);
    EXPECT_THROW(BOR::Encode(loop), FormatError);
    EXPECT_THROW(CBOR::Encode(loop, true), FormatError);
    EXPECT_THROW(Plist::Encode(loop), FormatError);
    // Releases the list from its own reference, so that it can be freed.
    loop->clear();
    // A1 opens a list of one element in BOR. C1 is a CBOR tag, so skipping a tag's content has to
    // respect the depth limit too.
    EXPECT_THROW(BOR::Decode(std::string(100'000, '\xA1')), FormatError);
    EXPECT_THROW(CBOR::Decode(std::string(100'000, '\xC1')), FormatError);
}

/// Has Python check our bytes against `expected` and answer its own encoding of the same value.
std::string AskPython(const std::string& bytes, const std::string& script) {
    // The script runs inside this folder and must set `theirs`. A failed assert ends Python with a
    // nonzero status before that file is written, so the check below fails and the answer is
    // empty.
    const Platform::TemporaryFolder folder;
    Platform::WriteFile(folder.Path() + "/ours", bytes);
    Platform::WriteFile(folder.Path() + "/check.py",
                        "ours = open('ours', 'rb').read()\n" + script + "\nopen('theirs', 'wb').write(theirs)\n");
    // NOLINTNEXTLINE(bugprone-command-processor): a fixed command in a folder of our own
    EXPECT_EQ(std::system(fmt::format("cd '{}' && /usr/bin/python3 check.py", folder.Path()).c_str()), 0);
    return Platform::ReadFile(folder.Path() + "/theirs").value_or("");
}

// Covers -70,000 to 69,998 in steps of 2, which is 70,000 distinct numbers. They pass through the
// one-, two- and four-byte sizes, and the range must stay equal to the one in the Python scripts.
ArrayList Numbers() {
    ArrayList numbers;
    for (int number = -70'000; number < 70'000; number += 2) numbers.push_back(number);
    return numbers;
}

TEST(CBOR, AgreesWithAnIndependentCodec) {
    // The Python side expects bytes for the ASCII texts and str for the accented key, matching how
    // the writer splits them. References are off, since cbor2 would not resolve them. The
    // canonical answer uses the shortest float, so 1.5 comes back in the half-precision form that
    // our writer does not produce.
    const Hashtable value{{"numbers", Numbers()},
                          {"caf\u00E9 \U0001F408", ArrayList{true, nullptr, 1.5F, Repeated("x", 300)}}};
    EXPECT_TRUE(CBOR::Decode(AskPython(CBOR::Encode(value, false), R"(
import cbor2
expected = {b'numbers': list(range(-70000, 70000, 2)), 'caf\u00E9 \U0001F408': [True, None, 1.5, b'x' * 300]}
assert cbor2.loads(ours) == expected
theirs = cbor2.dumps(expected, canonical=True))")) == value);
}

TEST(Plist, AgreesWithAnIndependentCodec) {
    const ArrayList mixed{true,
                          false,
                          1.5,
                          Repeated("x", 300),
                          ValueArray::Of(std::vector<std::uint8_t>(20, 7)),
                          ParseIso8601("1999-03-01T09:30:00Z")};
    // With 70,000 distinct numbers, object references no longer fit in two bytes. The date lies
    // before 2001, so it is stored as a negative number of seconds.
    const Hashtable value{{"numbers", Numbers()}, {"caf\u00E9 \U0001F408", mixed}};
    EXPECT_TRUE(Plist::Decode(AskPython(Plist::Encode(value), R"(
import datetime, plistlib
mixed = [True, False, 1.5, 'x' * 300, bytes([7] * 20), datetime.datetime(1999, 3, 1, 9, 30)]
expected = {'numbers': list(range(-70000, 70000, 2)), 'caf\u00E9 \U0001F408': mixed}
assert plistlib.loads(ours) == expected
theirs = plistlib.dumps(expected, fmt=plistlib.FMT_BINARY))")) == value);
}

}  // namespace
}  // namespace Morwick

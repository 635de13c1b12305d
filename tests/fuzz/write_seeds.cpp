// Writes sound messages into corpus/<decoder>/, for the fuzzers to start from.

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

#include "support/stored_samples.h"

namespace Morwick {
namespace {

// Encodes each value into a file named after its position, so two values at the same index for one
// decoder would overwrite each other. The stream is a temporary, flushed and closed at the end of
// its statement.
void WriteSeeds(const std::string& decoder, const ArrayList& values, std::string (*encode)(const Value&)) {
    std::filesystem::create_directories("corpus/" + decoder);
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::ofstream(fmt::format("corpus/{}/seed-{}", decoder, i), std::ios::binary) << encode(values[i]);
    }
}

// Grows one list between the calls, so their order decides who gets what: Plist and CBOR receive
// seed-0 to seed-2, BOR also seed-3, and BinMsg seed-0 to seed-7. A push_back moved above an
// earlier call hands that encoder the value too.
void WriteAllSeeds() {
    Samples::Register();
    const DateTime date = ParseIso8601("2026-03-01T09:30:00Z");
    ArrayList values{
        Hashtable{{"Session", 3}, {"seen", true}, {"inner", Hashtable{{"Session", -70000}}}},
        ArrayList{"again", "again", "caf\u00E9 \U0001F408", 1.5F, 2.5, date, ArrayList(20, 300)},
        ValueArray::Of<std::uint8_t>({1, 2, 3}),
    };
    WriteSeeds("Plist", values, Plist::Encode);
    // WriteSeeds takes a plain pointer to a one-argument function, so the lambda supplies the
    // second argument and must capture nothing.
    WriteSeeds("CBOR", values, [](const Value& value) { return CBOR::Encode(value, true); });

    values.push_back(ArrayList{ValueArray::Of<bool>({true, false}), ValueArray::Of<int>({1, -300}),
                               ValueArray::Of<Vec3>({Vec3(1)}), ValueArray::Of<std::string>({"ab", "ab"})});
    WriteSeeds("BOR", values, BOR::Encode);

    const Value pet = Value::Of(Samples::Pet{"Tom"});
    values.push_back(ArrayList{pet, Value::Of(Samples::Child{4, {"Rex"}, {1, 2}, {{"a", 1}}, pet})});
    // The lengths 2 and 1 multiply to the two elements given.
    values.push_back(ValueArray{{ValueKind::Record, &typeid(Samples::Pet)}, {2, 1}, {pet, pet}});
    values.push_back(ValueArray{{ValueKind::Enum, &typeid(Samples::Mood)}, {1}, {Samples::Mood::Calm}});
    values.push_back(ValueArray{{ValueKind::Int32, nullptr, {1}}, {1}, {ValueArray::Of<int>({1})}});
    WriteSeeds("BinMsg", values, [](const Value& value) { return BinMsg::Encode(value); });
}

}  // namespace
}  // namespace Morwick

int main() { Morwick::WriteAllSeeds(); }

#pragma once

#include "storage/codecs/bin_msg.h"
#include "storage/codecs/bor.h"
#include "storage/codecs/cbor.h"
#include "storage/codecs/plist.h"

/// Types for stored records, with a field for each way in which `BinMsg` handles one.
namespace Morwick::Samples {

enum class Mood { Calm, Merry };

struct Pet {
    static void Describe(Type<Pet>& type) { type.Field("name", &Pet::name).Field("mood", &Pet::mood); }

    std::string name;
    Mood mood = Mood::Merry;
};

struct Child {
    static void Describe(Type<Child>& type) {
        type.Field("age", &Child::age).Field("pet", &Child::pet).Field("scores", &Child::scores);
        type.Field("stars", &Child::stars).Field("extra", &Child::extra);
    }

    std::uint8_t age = 0;
    Pet pet;
    std::vector<int> scores;
    OrderedMap<std::string, int> stars;
    Value extra;
};

inline void Register() {
    if (TypeRegistry::Instance().Find(typeid(Pet))) return;
    TypeRegistry::Instance().Add<Pet, Child>();
    BinMsg::RegisterEnum(typeid(Mood));
}

}  // namespace Morwick::Samples

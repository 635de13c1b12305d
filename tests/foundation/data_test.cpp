/*
 * Checks the data layer: records and JSON, reflection, text rules, percentages, alphabets, number
 * words, links and files. Types with a Describe method are turned into records or JSON and read
 * back, so the field names given there are the names the tests look up. Tests that need an asset
 * write one with Define or call OpenContent first, and load or look up by name after that.
 * Failures are checked by exception type, because a bad argument and badly formed text are
 * reported differently.
 */
#include <array>
#include <cmath>
#include <set>

#include "foundation/annotations.h"
#include "foundation/constants.h"
#include "foundation/content_data.h"
#include "foundation/exceptions.h"
#include "foundation/percent.h"
#include "foundation/resource_utilities.h"
#include "foundation/serialization.h"
#include "foundation/text_checks.h"
#include "foundation/ui/capabilities.h"
#include "foundation/utility.h"
#include "platform/files.h"
#include "runtime/scene/content.h"
#include "runtime/services/app_config.h"
#include "runtime/services/localization.h"
#include "support/scene_test.h"

namespace Morwick {
namespace {

using testing::ElementsAre;
using DataTest = SceneTest;

struct Animal {
    static void Describe(Type<Animal>& type) { type.Field("legs", &Animal::legs); }
    int legs = 0;
};

struct Pet : Animal {
    static void Describe(Type<Pet>& type) { type.Base<Animal>().Field("name", &Pet::name); }
    std::string name = "nameless";
};

TEST_F(DataTest, RecordsHoldBaseFieldsFirstAndCanBeReadInPart) {
    const Pet cat{{4}, "Tom"};
    EXPECT_EQ(SerializationExtension::SerializeData(cat), R"({"Animal+legs":4,"Pet+name":"Tom"})");

    SerializationInfo record = GenericSerializer().GetObjectData(cat);
    const auto read = [&](GenericSerializer serializer, MapDownContext context = {}) {
        Pet pet;
        serializer.SetObjectData(pet, record, context);
        return fmt::format("{} {}", pet.legs, pet.name);
    };
    EXPECT_EQ(read({}), "4 Tom");
    EXPECT_EQ(read({.BaseTypesOnly = true}), "4 nameless");
    // Animal's own fields are passed over, so legs keeps its default 0 although the record holds
    // 4.
    EXPECT_EQ(read({.DerivedType = &TypeOf<Animal>()}), "0 Tom");
    record.erase("Pet+name");
    EXPECT_THROW(read({}), KeyNotFoundError);
    // Naming Pet in the context excuses its missing key: name keeps its default instead of causing
    // an exception.
    EXPECT_EQ(read({}, {&TypeOf<Pet>()}), "4 nameless");
}

TEST_F(DataTest, OneClassOfAnObjectCanBeWrittenAndReadAlone) {
    const GenericSerializer serializer;
    const Pet cat{{4}, "Tom"};
    SerializationInfo base;
    serializer.Serialize(cat, TypeOf<Animal>(), base);
    EXPECT_EQ(SerializationExtension::ToJson(base), R"({"Animal+legs":4})");
    EXPECT_THROW(serializer.Serialize(cat, TypeOf<Tag>(), base), ArgumentError);

    Pet pet;
    // The record holds the fields of both classes, yet only Pet's own part is read; a base class
    // needs a call of its own.
    serializer.Deserialize(pet, TypeOf<Pet>(), serializer.GetObjectData(cat));
    EXPECT_EQ(pet.name, "Tom");
    EXPECT_EQ(pet.legs, 0);
}

struct Poster {
    static void Describe(Type<Poster>& type) {
        type.Field("id", &Poster::id).Field("title", &Poster::title);
        Annotations::Add(type, "id", UniqueIDAttribute{UniqueIDType::AssetGUID});
    }
    std::string id, title;
};

struct BigPoster : Poster {
    static void Describe(Type<BigPoster>& type) { type.Base<Poster>(); }
};

TEST_F(DataTest, AMarkBelongsToOneFieldAlsoInDerivedClasses) {
    const auto* mark = Annotations::Find<UniqueIDAttribute>(TypeOf<BigPoster>(), "id");
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->type, UniqueIDType::AssetGUID);
    EXPECT_FALSE(Annotations::Find<UniqueIDAttribute>(TypeOf<Poster>(), "title"));
    EXPECT_FALSE(Annotations::Find<UniqueIDAttribute>(TypeOf<Pet>(), "id"));
    EXPECT_FALSE(Annotations::Find<SceneAttribute>(TypeOf<Poster>(), "id"));
}

TEST_F(DataTest, JsonSkipsUnknownMembersAndRefusesDamage) {
    using namespace SerializationExtension;
    EXPECT_EQ(ToJson(FromJson<Pet>(R"({"legs": 2, "wings": 2})")), R"({"legs":2,"name":"nameless"})");
    EXPECT_THROW(FromJson<Pet>(R"({"legs": )"), FormatError);
    // The texts are taken as ready JSON and are not quoted, so the text 1 becomes a number.
    EXPECT_EQ(ConvertListOfTextsToJson({"1", "{}"}), "[1,{}]");
    EXPECT_EQ(ConvertListOfTextsToJson({}), "[]");
}

TEST_F(DataTest, FieldsAndClassesAreReachedByName) {
    Define("Letters", "asset", R"({"type": "AlphabetData", "_letters": ["A"]})");
    const Asset<Resource> original = Content::LoadResource("Letters");
    const auto copy = ObjectCopier::CopyAsset<AlphabetData>(original);
    ReflectionUtils::SetFieldValue(*original, "_letters", std::vector{U'B'});
    EXPECT_THAT(ReflectionUtils::GetFieldValue<std::vector<char32_t>>(*original, "_letters"), ElementsAre(U'B'));
    EXPECT_THAT(copy->Letters(), ElementsAre(U'A'));
    EXPECT_THROW(ObjectCopier::CopyAsset<StringNumbersData>(original), CastError);

    const Pet pet = ObjectCopier::Copy(Pet{{4}});
    EXPECT_EQ(ReflectionUtils::GetFieldValue<int>(pet, "legs"), 4);
    EXPECT_THROW(ReflectionUtils::GetFieldValue<int>(pet, "name"), InvalidOperationError);
    EXPECT_THROW(ReflectionUtils::GetFieldValue<int>(pet, "tail"), ArgumentError);

    const SerializableSystemType type(TypeOf<AlphabetData>());
    // Compares addresses: the type read back must be the very object that TypeOf returns.
    EXPECT_EQ(FromData<SerializableSystemType>(ToData(type)).SystemType(), &TypeOf<AlphabetData>());
}

struct DiskFull : ExceptionArgs {
    static void Describe(Type<DiskFull>& type) { type.Field("path", &DiskFull::path); }
    std::string Message() const override { return path; }
    std::string path = "/tmp";
};

TEST_F(DataTest, AnExceptionKeepsItsDetailsThroughARecord) {
    const Exception<DiskFull> error(DiskFull(), "Full");
    EXPECT_STREQ(Exception<DiskFull>::FromObjectData(error.GetObjectData()).what(), "Full(/tmp)");
    EXPECT_STREQ(Exception<DiskFull>("Full").what(), "Full");
}

TEST_F(DataTest, NamesAndAddressesMayBeInAnyScript) {
    // Spaces and a line break around a name do no harm, but a line break inside one, as in the
    // next list, makes it invalid.
    for (const char* name : {"  Mary-Jane St. Clair\n", "Мария", "Zoë"}) {
        EXPECT_TRUE(RegexUtilities::IsValidName(name)) << name;
    }
    for (const char* name : {"", "   ", "O'Neil", "R2", "a\nb", "\xff"}) {
        EXPECT_FALSE(RegexUtilities::IsValidName(name)) << name;
    }
    // A matcher that recursed for each character could run out of stack on a million letters.
    EXPECT_TRUE(RegexUtilities::IsValidName(std::string(1'000'000, 'a')));

    for (const char* email : {"a.b@Example.org", "zoë@bücher.example"}) {
        EXPECT_TRUE(RegexUtilities::IsValidEmail(email)) << email;
    }
    // A domain needs a dot with text on both sides of it. Unlike a name, an address may not end in
    // a line break, and the byte 0xFF is refused because it never occurs in UTF-8.
    for (const char* email : {"", "a@b", "@b.c", "a b@c.d", "a@b@c.d", "a@b..c", "a@b.c\n", "a@\xff.c"}) {
        EXPECT_FALSE(RegexUtilities::IsValidEmail(email)) << email;
    }
}

TEST_F(DataTest, SmallNumberAndTextHelpers) {
    EXPECT_TRUE(Utility::IsNearlyEqual(1.1F, 1));
    EXPECT_TRUE(Utility::IsInAreaApproximately(5, 10, 0));
    EXPECT_FALSE(Utility::IsInAreaApproximately(10.1F, 0, 10));
    // Texts that are not whole numbers or do not fit an int are skipped instead of failing the
    // call. A sign and outer spaces are accepted, so 10 beats 3.
    EXPECT_EQ(Utility::TryFindMaxNumber({"3", "x", " +10 ", "12x", "99999999999", ""}), 10);
    // A lone -5 gives -1 and not itself, so the result is no true maximum for negative input.
    EXPECT_EQ(Utility::TryFindMaxNumber({"-5"}), -1);
    // The text is split at operators and at the equals sign alike. The leading minus is a
    // separator too, so it leaves an empty first part and the 2 loses its sign.
    EXPECT_THAT(Utility::ParseMathExpression("-2+3=1"), ElementsAre("", "2", "3", "1"));
    EXPECT_THAT(WordsDescription("red  fox").Words(), ElementsAre("red", "", "fox"));

    EXPECT_EQ(ColorExtension::ColorToHex({255, 0, 16, 7}), "FF0010");
    EXPECT_EQ(ToColor32(ColorExtension::HexToColor("ff8000")), (Color32{255, 128, 0, 255}));
    EXPECT_THROW(ColorExtension::HexToColor("#FF8000"), FormatError);
    EXPECT_THROW(ColorExtension::HexToColor("FF800"), ArgumentError);
}

TEST_F(DataTest, OnlyPercentagesFromNumbersAreClamped) {
    const NumberFormat german{',', '.'};
    EXPECT_EQ(Percent(1.5F), Percent::OneHundredPercent);
    // Multiply clamps 0.5 times 3 to 1, while the operator on the next line keeps 1.5.
    EXPECT_EQ(Percent::FiftyPercent.Multiply(3), 1.0F);
    EXPECT_EQ(Percent::FiftyPercent * 3, 1.5F);
    EXPECT_FLOAT_EQ(Percent("150%").Value(), 1.5F);
    EXPECT_FLOAT_EQ(Percent(" -25 % ").Value(), -0.25F);
    // The point groups thousands and the comma marks decimals, so this is 1012.5 percent, a value
    // of 10.125.
    EXPECT_FLOAT_EQ(Percent("1.012,5 %", german).Value(), 10.125F);
    for (const char* text : {"many", "%", "--1", "1 2"}) EXPECT_THROW(Percent{text}, FormatError) << text;
    // A plain float NaN is neither below nor above zero; a percentage made from it is ordered
    // below zero.
    EXPECT_LT(Percent(NAN), Percent::Zero);
}

TEST_F(DataTest, PercentagesAreWrittenInAnyNumericFormatWithoutSpaces) {
    const Percent eighth(0.125F);
    // P and the percent sign multiply by 100. With no decimals 12.5 becomes 13, where printf would
    // by default round to the even 12. A # digit is dropped when it is zero, so 000.00#% gives
    // 012.50%, and a space in the format does not reach the result.
    const auto cases = std::to_array<std::pair<const char*, const char*>>({
        {"P", "12.50%"},
        {"P0", "13%"},
        {"F1", "0.1"},
        {"N4", "0.1250"},
        {"E2", "1.25E-01"},
        {"G", "0.125"},
        {"", "0.125"},
        {"0 %", "13%"},
        {"#.####", ".125"},
        {"000.00#%", "012.50%"},
    });
    for (const auto& [format, text] : cases) EXPECT_EQ(eighth.ToString(format), text) << format;
    EXPECT_EQ(Percent("-1250%").ToString("P1", {',', '.'}), "-1.250,0%");
    // Without an argument the format is percent with two decimals, unlike the empty format above,
    // which gives the bare number.
    EXPECT_EQ(Percent::Zero.ToString(), "0.00%");
    for (const char* format : {"X", "many"}) EXPECT_THROW(eighth.ToString(format), FormatError) << format;
}

TEST_F(DataTest, TheBoardsLettersAreDistinctAndHoldTheWantedOne) {
    OpenContent();
    const auto alphabet = Content::Load<AlphabetData>("Alphabet");
    // C has just two letters before it, so four letters must reach past it to D. The lower-case
    // request is answered in capitals.
    EXPECT_THAT(alphabet->GetBetweenLetters('c', 4), testing::UnorderedElementsAre(U'A', U'B', U'C', U'D'));
    // The same request is repeated so that one lucky choice cannot pass. The set is sorted, so its
    // last element is the highest letter.
    for (int round = 0; round < 30; ++round) {
        const auto letters = alphabet->GetBetweenLetters('x', 5);
        const std::set distinct(letters.begin(), letters.end());
        ASSERT_EQ(distinct.size(), 5U);
        ASSERT_EQ(*distinct.rbegin(), U'X');
    }
    EXPECT_THROW(alphabet->GetBetweenLetters('a', 0), std::out_of_range);
    EXPECT_THROW(alphabet->GetBetweenLetters('a', 27), std::out_of_range);
    EXPECT_THROW(alphabet->GetRange(25, 2), ArgumentError);
    // An empty text gets 0, which is also the id of the first letter, and not the -1 of an unknown
    // one.
    EXPECT_EQ(alphabet->GetLetterId(""), 0);
    EXPECT_EQ(alphabet->GetLetterId("?"), -1);
}

TEST_F(DataTest, AnAlphabetMayBeInAnyScript) {
    Define("Cyrillic", "asset", R"({"type": "AlphabetData", "_letters": ["А", "Б", "В"]})");
    const auto alphabet = Content::Load<AlphabetData>("Cyrillic");
    EXPECT_EQ(alphabet->GetLetterId("волк"), 2);
    EXPECT_THAT(alphabet->GetBetweenLetters(U'б', 2), testing::UnorderedElementsAre(U'А', U'Б'));
    EXPECT_EQ(LetterCase::ToUpper("año 1"), "AÑO 1");
    EXPECT_THROW(FromData<char32_t>("AB"), FormatError);
}

TEST_F(DataTest, ATagIsThatOfItsObject) {
    LoadObjects(R"([{"name": "Plain"}, {"name": "Area", "tag": "DropArea"}])");
    EXPECT_EQ(Tag(At("Plain")), Tag::Default());
    EXPECT_EQ(Tag(At("Area")).ToString(), "TAG: DropArea");
}

TEST_F(DataTest, NumbersAreWordsOnceTheirAssetIsThere) {
    // A lookup before the content is opened gives an empty text instead of failing, and so does a
    // number without a word, such as 1000 below.
    EXPECT_EQ(StringNumbers::GetNumberAsString(12), "");
    OpenContent();
    EXPECT_EQ(StringNumbers::GetNumberAsString(12), "twelve");
    EXPECT_EQ(StringNumbers::GetNumberAsString(1000), "");
    Localization::SetLanguage("German");
    // This is the German word for zero, not a sign of a missing value.
    EXPECT_EQ(StringNumbers::GetNumberAsString(0), "null");
}

TEST_F(DataTest, ASettingReplacesOneLink) {
    AppConfig::Current().links["FAQ"] = "https://help.example/";
    EXPECT_EQ(Constants::Links().FAQ, "https://help.example/");
    EXPECT_THAT(Constants::Links().privacyAndPolicy, testing::StartsWith("https://"));
}

TEST_F(DataTest, FilesAndResourcesByName) {
    const Platform::TemporaryFolder folder;
    const std::string path = folder.Path() + "/Resources/cat.big.png";
    // The name is taken from an existing file, so the same path fails before the write and works
    // after it.
    EXPECT_THROW(FileUtils::GetFileNameWithoutExtension(path), ArgumentError);
    Platform::WriteFile(path, "");
    // The name ends at the first dot, not the last.
    EXPECT_EQ(FileUtils::GetFileNameWithoutExtension(path), "cat");
    EXPECT_TRUE(ResourceExtension::IsInResources(path));
    // The folder must be the direct parent of the file and be spelled with a capital R.
    for (const char* other : {"", "/resources/a", "/Resources/b/a", "/"}) {
        EXPECT_FALSE(ResourceExtension::IsInResources(other)) << other;
    }
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(testing::StartsWith("Directory exception: ")));

    Define("Letters", "asset", R"({"type": "AlphabetData"})");
    const auto found = ResourceRequestExtensions::LoadAsync("Letters");
    const auto missing = ResourceRequestExtensions::LoadAsync("Digits");
    // The results are read after a few frames. A name that does not exist ends with an empty
    // result, not an exception.
    RunFrames(3);
    EXPECT_TRUE(found.Result());
    EXPECT_FALSE(missing.Result());
}

}  // namespace
}  // namespace Morwick

/*
 * Checks that objects, dates and lists survive storage as text, and what becomes of text that
 * can't be read. The tests that open a store for `Child` share one name and folder, so text
 * planted at `Path` is what the next file store reads. `Restart` drops the running app but keeps
 * the temporary folder, so whatever loads afterwards came from storage. Errors expected in the log
 * must be taken, or the fixture fails the test.
 */
#include "storage/persistence.h"

#include "platform/files.h"
#include "runtime/core/workers.h"
#include "storage/file_loader.h"
#include "storage/hex.h"
#include "support/scene_test.h"
#include "support/stored_samples.h"

namespace Morwick {
namespace {

struct IShape {
    virtual ~IShape() = default;
};

struct Circle : IShape {
    static void Describe(Type<Circle>& type) { type.Field("radius", &Circle::radius); }

    int radius = 0;
};

}  // namespace

// A specialization must stand in a namespace that encloses its template, so the unnamed namespace
// is closed for it and opened again. It must also come before the first use of this codec, which
// is in `Ticket`.
template <>
struct Codec<std::shared_ptr<IShape>> : ConcreteConverter<Circle> {};

namespace {

using Samples::Child;
using Samples::Pet;
using testing::ElementsAre;
using testing::HasSubstr;

class Persistence : public SceneTest {
protected:
    Persistence() { Samples::Register(); }

    static std::string Path() { return Folders::PersistentData() + "/Home/Child.txt"; }
    static auto Open(PersistenceType type = PersistenceType::TypedJsonFile) {
        return PersistenceFactory::Create<Child>("Child", "Home", type);
    }
};

TEST_F(Persistence, EveryKindSavesLoadsAndClears) {
    // The name holds a leading space, markup characters, quotes, a letter outside ASCII and a line
    // break, so a kind that trims, or fails to escape, changes it.
    const Child child{4, {" <Rex> & \"\u00E9\"\r\n"}, {1, 2}, {{"a b", 3}}, ArrayList{1, "two", nullptr}};
    for (const auto& kind : EnumTableOf<PersistenceType>().entries) {
        SCOPED_TRACE(kind.name);
        const auto type = static_cast<PersistenceType>(kind.value);
        EXPECT_FALSE(Open(type)->Load());
        Open(type)->Save(child);
        Restart();

        const auto store = Open(type);
        const Child loaded = store->Load().value();
        EXPECT_EQ(loaded.age, 4);
        EXPECT_EQ(loaded.pet.name, child.pet.name);
        EXPECT_EQ(loaded.scores, child.scores);
        EXPECT_EQ(loaded.stars, child.stars);
        EXPECT_EQ(loaded.extra, child.extra);
        store->Clear();
        EXPECT_FALSE(store->Load());
    }
}

TEST_F(Persistence, LoadClearAndQuitWaitForPendingWritesInOrder) {
    // `Begin` turned lock step on; without it, writes can still be pending when the next call
    // comes.
    Workers::SetLockStep(false);
    const auto store = Open();
    const auto saveAges = [&](std::uint8_t last) {
        // Later texts are shorter: 100,000 characters for age 1, 10,000 for age 10. Writes that
        // ran side by side could finish in the wrong order and leave an early age in the file.
        for (std::uint8_t age = 1; age <= last; ++age) store->Save({age, {std::string(100'000 / age, 'x')}});
    };
    saveAges(10);
    EXPECT_EQ(store->Load().value().age, 10);
    saveAges(10);
    store->Clear();
    // A write that outlived `Clear` would bring the file back by now.
    Workers::WaitUntilIdle();
    EXPECT_FALSE(Platform::FileExists(Path()));
    saveAges(9);
    Restart();
    EXPECT_EQ(Open()->Load().value().age, 9);
}

TEST_F(Persistence, AFailedBackgroundWriteIsLogged) {
    Platform::WriteFile(Folders::PersistentData() + "/Home", "a file where the folder belongs");
    Open()->Save({});
    RunFrames(2);
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(HasSubstr("/Home")));
}

TEST_F(Persistence, TextThatHoldsNoObjectIsNoneOrAnError) {
    const auto load = [](PersistenceType type, std::string_view text) {
        Platform::WriteFile(Path(), text);
        return Open(type)->Load();
    };
    using enum PersistenceType;
    EXPECT_EQ(load(TypedJsonFile, "\xEF\xBB\xBF{\"age\": 5, \"new\": 1}").value().age, 5);
    EXPECT_EQ(load(JsonFile, "before {\"age\": 5} after").value().age, 5);
    EXPECT_FALSE(load(TypedJsonFile, ""));
    // A brace that is never closed counts as no object, while a closing brace ahead of the opening
    // one is an error.
    EXPECT_FALSE(load(JsonFile, "{ never closed"));
    EXPECT_THROW(load(JsonFile, "} {"), FormatError);
    EXPECT_THROW(load(TypedJsonFile, "{\"age\": "), FormatError);
    EXPECT_THROW(load(XmlFile, "<object"), FormatError);
    EXPECT_THROW(load(XmlFile, XmlConverter<Pet>().Convert(Pet())), FormatError);

    // The number takes the same name and folder as the `Child`, whose store then reports none
    // instead of throwing.
    PrefsPersistence<int>("Child", "Home").Save(3);
    EXPECT_FALSE(Open(Prefs)->Load());
}

TEST_F(Persistence, TypeNamesCountOnlyWhenAskedFor) {
    const TypedJsonConverter<Child> typed(true);
    const TypedJsonConverter<Child> plain(false);
    const Child child{.extra = Value::Of(Pet{"Tom"})};
    const std::string text = typed.Convert(child);
    EXPECT_EQ(typed.Convert(text).value().extra.Get<Pet>().name, "Tom");
    // The text still holds the type name, but this converter doesn't act on it, so the pet stays a
    // plain table.
    EXPECT_EQ(plain.Convert(text).value().extra.Kind(), ValueKind::Table);
    EXPECT_THAT(plain.Convert(child), testing::Not(HasSubstr("Pet")));
    EXPECT_THROW(typed.Convert(R"({"extra": {"$type": "Nope"}})"), FormatError);
}

struct Ticket {
    static void Describe(Type<Ticket>& type) { type.Field("Shape", &Ticket::shape).Field("Until", &Ticket::until); }

    std::shared_ptr<IShape> shape;
    DateTime until;
};

TEST_F(Persistence, JsonIsIndentedInOrderWithNullsAndUtcDates) {
    const TypedJsonConverter<Ticket> json(false);
    // 01:30 at two hours ahead of UTC is 23:30 on the day before, the last of February, and .2500
    // loses its trailing zeros.
    EXPECT_EQ(json.Convert(Ticket{nullptr, ParseIso8601("2026-03-01T01:30:00.2500+02:00")}),
              "{\n  \"Shape\": null,\n  \"Until\": \"2026-02-28T23:30:00.25Z\"\n}");
    EXPECT_EQ(ToIso8601(DateTime(std::chrono::seconds(-10))), "1969-12-31T23:59:50Z");
    // Digits past the seventh are cut, not rounded, and a time without a zone is taken as UTC.
    EXPECT_EQ(ToIso8601(ParseIso8601("2026-03-01T00:00:00.123456789")), "2026-03-01T00:00:00.1234567Z");
    for (const char* text : {"", "2026-02-30T00:00:00Z", "2026-03-01T24:00:00Z", "2026-03-01T00:00:00Zx"}) {
        EXPECT_THROW(ParseIso8601(text), FormatError) << text;
    }
    EXPECT_EQ(dynamic_cast<Circle&>(*json.Convert(R"({"Shape": {"radius": 2}})").value().shape).radius, 2);
}

TEST_F(Persistence, AListFileKeepsTheMostRecentFirst) {
    using Files = FileLoader<ListOfDataWrapper<int>>;
    using Lists = ListOfDataWrapperLoader<ListOfDataWrapper<int>, int>;
    const auto items = [] { return Lists::LoadDataFromFile("recent").data; };
    EXPECT_TRUE(items().empty());
    // The repeated 2 is kept once. Removing the absent 9 changes nothing, and adding 3 moves it to
    // the front.
    Lists::SaveListOfDatas({1, 2, 3, 2, 4}, "recent");
    Lists::Remove(9, "recent");
    Lists::AddData(3, "recent");
    EXPECT_THAT(items(), ElementsAre(3, 1, 2, 4));
    Lists::Remove(1, "recent");
    // Without the 1 the list is 3, 2, 4. The 5 goes in front and the limit of three drops the 4.
    Lists::AddData(5, "recent", 3);
    const auto text = Files::ReadFromFileAsync("recent");
    // The folder doesn't exist. The call itself doesn't throw; the error waits until `Result` is
    // asked for.
    const auto misplaced = Lists::AddData(1, "missing/recent");
    RunFrames(2);
    EXPECT_EQ(text.Result(), R"({"data":[5,3,2]})");
    EXPECT_THROW(misplaced.Result(), Platform::FileError);
    Files::DeleteFileByName("recent");
    EXPECT_FALSE(Files::IsFileExist("recent"));
}

TEST_F(Persistence, AContainerMakesItsStoreOnce) {
    struct Album final : BasePersistenceContainer<Child> {
        std::unique_ptr<IPersistence<Child>> CreatePersistence() override {
            ++made;
            return Open();
        }
        int made = 0;
    };
    auto& album = SceneObject::Create("Album").Add<Album>();
    EXPECT_EQ(album.made, 0);
    album.Persistence().Save(Child());
    EXPECT_TRUE(album.Persistence().Load());
    EXPECT_EQ(album.made, 1);
}

}  // namespace
}  // namespace Morwick

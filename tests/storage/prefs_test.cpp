/*
 * Checks the two stores that outlast a run, the tables of `Prefs` and the settings behind
 * `CustomPrefs`, and the session values that don't. The `PrefsFiles` tests compare or damage the
 * file at `Path` directly, since they are about what is on the disk after a change, a failed write
 * or a kill. The `TypedSettings` tests read the raw entries through `SettingsStore` to fix the
 * stored format. `Restart` separates what was saved from what was only in memory.
 */
#include "storage/prefs.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <random>

#include "platform/files.h"
#include "runtime/services/folders.h"
#include "runtime/services/settings_store.h"
#include "storage/codecs/base64.h"
#include "storage/codecs/bin_msg.h"
#include "storage/custom_prefs.h"
#include "storage/hex.h"
#include "storage/session_state.h"
#include "support/scene_test.h"

namespace Morwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PrefsFiles : public SceneTest {
protected:
    static std::string Path() { return Folders::PersistentData() + "/prefs-Test.txt"; }

    // The whole file of a table whose one entry is Session with the value 3, 17 bytes long. It
    // serves as the expected result of a save and as the old file that a failed save must leave
    // alone.
    const std::string _sessionThree = Hex("000000000000 C1 27 'Session' 07 03");
};

TEST_F(PrefsFiles, ASaveWritesTheTableOnlyWhenItChanged) {
    Prefs::Data store = Prefs::Load("Test");
    store.DeleteKey("absent");
    store.DeleteAll();
    store.Save();
    // Deleting from a table that is still empty gives `Save` nothing to write, so no file appears.
    EXPECT_FALSE(Platform::FileExists(Path()));

    store.Set("gone", true);
    store.Set("Session", 2);
    store.DeleteKey("gone");
    store.Set("Session", 3);
    store.Save();
    EXPECT_EQ(Platform::ReadFile(Path()), _sessionThree);
    EXPECT_FALSE(store.IsDirty());
    // In a table with entries, deleting a key marks it as changed even when the key isn't there.
    store.DeleteKey("absent");
    EXPECT_TRUE(store.IsDirty());
}

TEST_F(PrefsFiles, TypesAreExact) {
    // After the restart the values come from the file, so the byte must still be a byte there and
    // not an int.
    Prefs::Defaults().SetData({{"flag", true}, {"count", 0}, {"byte", std::uint8_t{1}}, {"text", "yes"}, {7, nullptr}});
    Prefs::Defaults().Save();
    Restart();
    Prefs::Data& store = Prefs::Defaults();
    EXPECT_TRUE(store.Get("flag", false));
    // With a default of another type, a stored value isn't converted: the default comes back. So
    // the 0 in "count" reads as true below, which is the default, and not as false.
    EXPECT_EQ(store.Get("flag", 5), 5);
    EXPECT_EQ(store.Get("byte", 5), 5);
    EXPECT_TRUE(store.Get("count", true));
    EXPECT_EQ(store.Get<std::string>("text"), "yes");
    EXPECT_TRUE(store.HasKey(7));
    EXPECT_EQ(store.Get<std::string>(7), std::nullopt);
    // Without a default, a value of the wrong type throws. A stored null, as under the key 7,
    // gives none instead.
    EXPECT_THROW(store.Get<std::string>("count"), CastError);
    EXPECT_THROW(store.Set(nullptr, 1), ArgumentError);
}

TEST_F(PrefsFiles, ADamagedFileIsLoggedAndKeptAsideAndWhatReadWholeIsWrittenAnew) {
    const Hashtable skills{{"Reading", 4}, {"Listening", 3}, {"Writing", 1}, {"Drawing", 2}};
    const std::string whole = BinMsg::Encode(skills);
    // The offsets below hold only for this length. Laid out like `_sessionThree`, seven bytes come
    // first, and an entry takes one byte, its key and two bytes for the value: Reading fills bytes
    // 7 to 16, Listening 17 to 28, Writing 29 to 38 and Drawing 39 to 48. A cut at 32 thus falls
    // into Writing and leaves two whole entries.
    ASSERT_EQ(whole.size(), 49);
    std::string noise = whole;
    // The fixed seed gives the same noise in each run.
    std::mt19937 dice(1);
    for (char& byte : noise) byte = static_cast<char>(dice());
    const auto firstOf = [&](std::initializer_list<const char*> keys) {
        Hashtable entries;
        // The result of `Find` is dereferenced unchecked, so the keys must be among the skills.
        for (const char* key : keys) entries.Set(key, *skills.Find(key));
        return entries;
    };
    const auto cases = std::to_array<std::tuple<const char*, std::string, Hashtable>>({
        {"cut to two thirds", whole.substr(0, 32), firstOf({"Reading", "Listening"})},
        {"cut to 40 bytes", whole.substr(0, 40), firstOf({"Reading", "Listening", "Writing"})},
        {"without its last byte", whole.substr(0, 48), firstOf({"Reading", "Listening", "Writing"})},
        {"zeroed within the second key", whole.substr(0, 19) + std::string(30, '\0'), firstOf({"Reading"})},
        {"zeroed from the second value on", whole.substr(0, 27) + std::string(22, '\0'), firstOf({"Reading"})},
        {"zeroed", std::string(49, '\0'), {}},
        {"random", noise, {}},
        {"of length 0", "", {}},
        {"too short for a message", whole.substr(0, 6), {}},
        {"a number, not a table", Hex("000000000000 07 03"), {}},
    });
    for (const auto& [damage, bytes, kept] : cases) {
        SCOPED_TRACE(damage);
        Platform::WriteFile(Path(), bytes);

        Prefs::Data store = Prefs::Load("Test");
        EXPECT_EQ(store.GetData(), kept);
        // What could be read is already back in the file, so there is nothing left to save.
        EXPECT_FALSE(store.IsDirty());
        EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(testing::HasSubstr("prefs-Test.txt can't be read")));
        EXPECT_EQ(Platform::ReadFile(Path() + ".damaged"), bytes);
        // The second load must find a sound file and log nothing. Another error would show up in
        // the next round's `TakeLog`, or fail the test at its end.
        EXPECT_EQ(Prefs::Load("Test").GetData(), kept);

        store.Set("Session", 3);
        store.Save();
        EXPECT_EQ(Prefs::Load("Test").Get("Session", 0), 3);
        // Clears the file away, so the next round doesn't start with the entry saved here.
        Prefs::Remove("Test");
    }
}

TEST_F(PrefsFiles, TheIdFolderAndFlagNameTheFile) {
    // With the flag set, the file belongs below the cache folder instead of the persistent data.
    // Loading alone already makes the subfolder.
    Prefs::Load("Test", "Sub", true);
    EXPECT_TRUE(std::filesystem::is_directory(Folders::Cache() + "/Sub"));
    Prefs::Save("Test", 5, "Sub", true);
    EXPECT_TRUE(Platform::FileExists(Folders::Cache() + "/Sub/prefs-Test.txt"));
    EXPECT_EQ(Prefs::Load<int>("Test", "Sub", true), 5);
    Prefs::Remove("Test", "Sub", true);
    EXPECT_EQ(Prefs::Load<int>("Test", "Sub", true), std::nullopt);

    Prefs::Load("", "Nameless").Save(true);
    EXPECT_FALSE(std::filesystem::exists(Folders::PersistentData() + "/Nameless"));
}

TEST_F(PrefsFiles, AFullDiskKeepsTheOldFileAndTheChange) {
    Platform::WriteFile(Path(), _sessionThree);
    Prefs::Data store = Prefs::Load("Test");
    store.Set("Session", 4);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Stands in for a full disk: a write that would take a file past ten bytes fails, and the
    // table needs more. Only the soft limit is lowered, because a process without privileges
    // couldn't raise the hard one again.
    const rlimit tenBytes{10, usual.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write fail with an error that
    // the code can handle.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tenBytes);
    RunGuarded("Saving", [&] { store.Save(); });
    // The limit holds for the whole process, so it has to be lifted before the second `Save`,
    // which must succeed.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(testing::HasSubstr("prefs-Test.txt")));
    EXPECT_EQ(Platform::ReadFile(Path()), _sessionThree);
    // Nothing was set in between, so this writes the 4 only if the failed save left the table
    // marked as changed.
    store.Save();
    EXPECT_EQ(Prefs::Load("Test").Get("Session", 0), 4);
}

TEST_F(PrefsFiles, AKillDuringASaveLeavesAWholeFile) {
    Prefs::Data store = Prefs::Load("Test");
    // The padding makes a write long enough to be interrupted, and a file cut short would lack the
    // "last" entry.
    store.SetData({{"padding", std::string(200'000, 'x')}, {"last", true}});
    store.Save();
    for (int round = 0; round < 30; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            RunGuarded("Saving", [&, bytes = Platform::ReadFile(Path()).value()] {
                while (true) Prefs::Write("Test", bytes, "", false);
            });
            // Reached only when writing failed. `_exit` skips the exit handlers and destructors,
            // so the child doesn't tidy up what still belongs to the parent.
            _exit(1);
        }
        // The delay grows from 2 ms to nearly 6 ms over the thirty rounds, so the kill strikes at
        // different points of a write.
        usleep(2000 + 137 * round);
        kill(child, SIGKILL);
        // Collects the child, so it is gone before the file is read.
        waitpid(child, nullptr, 0);
        ASSERT_TRUE(Prefs::Load("Test").Get("last", false)) << round;
    }
}

using TypedSettings = SceneTest;

TEST_F(TypedSettings, BooleansAndLongsAreIntegers) {
    EXPECT_TRUE(CustomPrefs::SetBool("on", true));
    SettingsStore::SetInt("two", 2);
    // The shift binds tighter than the bar, so this is 0x1'FFFF'FFFF. Its low half is stored as an
    // int of its own, with the value -1.
    CustomPrefs::SetLong("big", std::int64_t{1} << 32 | 0xFFFF'FFFF);
    SettingsStore::SetInt("half_highBits", -1);
    Restart();
    EXPECT_TRUE(CustomPrefs::GetBool("on"));
    // Only a stored 1 is true. The 2 reads as false, and the default isn't used because the key
    // exists.
    EXPECT_FALSE(CustomPrefs::GetBool("two", true));
    EXPECT_TRUE(CustomPrefs::GetBool("absent", true));
    EXPECT_EQ(SettingsStore::GetInt("big_lowBits"), -1);
    EXPECT_EQ(CustomPrefs::GetLong("big"), 0x1'FFFF'FFFF);
    // Only the high half is stored, as -1. The missing low half comes from that of the default,
    // which is 5.
    EXPECT_EQ(CustomPrefs::GetLong("half", 0x7'0000'0005), -0x1'0000'0000 + 5);
}

TEST_F(TypedSettings, ArraysHaveTheirExactBlocksAndReadBack) {
    const std::vector bits{true, false, true, false, false, false, false, false, true};
    const std::vector<std::string> texts{"a|b", "", "\U0001F408"};
    CustomPrefs::SetIntArray("ints", {1, -2});
    CustomPrefs::SetFloatArray("floats", {1, -0.5F});
    CustomPrefs::SetBoolArray("bits", bits);
    CustomPrefs::SetStringArray("texts", texts);
    CustomPrefs::SetQuaternionArray("turns", {Quat(1, 2, 0, 0)});
    CustomPrefs::SetVector3("point", {1, 2, 3});

    EXPECT_EQ(SettingsStore::GetString("ints"), "AQEAAAD+////");
    EXPECT_EQ(SettingsStore::GetString("floats"), Base64::Encode(Hex("00 0000803F 000000BF")));
    // The count of nine comes before the bits, which fill each byte from its lowest: flags 0 and 2
    // make 05, and flag 8 starts the next byte as 01.
    EXPECT_EQ(SettingsStore::GetString("bits"), Base64::Encode(Hex("02 09000000 05 01")));
    // The constructor takes w first, but x, y, z and w are stored, so the 2 leads and the 1 comes
    // last.
    EXPECT_EQ(SettingsStore::GetString("turns"), Base64::Encode(Hex("06 00000040 00000000 00000000 0000803F")));
    // The texts follow the first bar without separators, so a bar inside a text needs no escape.
    EXPECT_EQ(SettingsStore::GetString("texts"), "AwMAAg==|a|b\U0001F408");

    EXPECT_THAT(CustomPrefs::GetIntArray("ints"), ElementsAre(1, -2));
    EXPECT_EQ(CustomPrefs::GetBoolArray("bits"), bits);
    EXPECT_EQ(CustomPrefs::GetStringArray("texts"), texts);
    EXPECT_THAT(CustomPrefs::GetQuaternionArray("turns"), ElementsAre(Quat(1, 2, 0, 0)));
    EXPECT_EQ(CustomPrefs::GetVector2("point"), Vec2(1, 2));
    // Three numbers are too few for a colour. The entry exists, so the result is `Clear` and not
    // the default.
    EXPECT_EQ(CustomPrefs::GetColor("point", Color::White), Color::Clear);
    EXPECT_EQ(CustomPrefs::GetQuaternion("absent"), Quat(1, 0, 0, 0));
    EXPECT_THAT(CustomPrefs::GetIntArray("absent", 7, 2), ElementsAre(7, 7));
}

TEST_F(TypedSettings, UnreadableEntriesAreLoggedAndEmpty) {
    const char* corrupt = "Corrupt preference file for k";
    // The default is one element, so a size of 0 shows that an unreadable entry gives an empty
    // array and not the default.
    const auto ints = [] { return CustomPrefs::GetIntArray("k", 1, 1).size(); };
    const auto bits = [] { return CustomPrefs::GetBoolArray("k").size(); };
    const auto texts = [] { return CustomPrefs::GetStringArray("k").size(); };
    const auto cases = std::to_array<std::tuple<std::string, std::size_t (*)(), const char*>>({
        {"", ints, corrupt},
        {Base64::Encode(Hex("01 0000")), ints, corrupt},
        {Base64::Encode(Hex("00 0000803F")), ints, "k is not a Int32 array"},
        {Base64::Encode(Hex("02 FFFFFFFF 01")), bits, corrupt},
        {Base64::Encode(Hex("01 01000000 01")), bits, "k is not a boolean array"},
        {"|abc", texts, corrupt},
        {Base64::Encode(Hex("03 01 05")) + "|abc", texts, corrupt},
        {Base64::Encode(Hex("02 01")) + "|a", texts, "k is not a string array"},
    });
    for (const auto& [stored, count, line] : cases) {
        SettingsStore::SetString("k", stored);
        EXPECT_EQ(count(), 0) << stored;
        EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(line)) << stored;
    }
    // A head that isn't valid Base64 throws instead of being logged.
    SettingsStore::SetString("k", "====|a");
    EXPECT_THROW(texts(), FormatError);
}

TEST_F(TypedSettings, EmptyArraysAndLongStringsAreRefused) {
    EXPECT_FALSE(CustomPrefs::SetColorArray("k", {}));
    EXPECT_FALSE(CustomPrefs::SetBoolArray("k", {}));
    EXPECT_FALSE(CustomPrefs::SetStringArray("k", {}));
    // Length is counted in UTF-16 units. A cat takes two, so 128 of them make 256, one too many,
    // while 255 accented letters fit although they are 510 bytes in UTF-8.
    EXPECT_FALSE(CustomPrefs::SetStringArray("k", {Repeated("\U0001F408", 128)}));
    EXPECT_FALSE(SettingsStore::HasKey("k"));
    EXPECT_TRUE(CustomPrefs::SetStringArray("k", {Repeated("\u00E9", 255)}));
    // An empty string array is only a warning, whereas the other empty arrays are errors.
    EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre("The string array cannot have 0 entries when setting k"));
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre("The Color array cannot have 0 entries when setting k",
                                                        "The bool array cannot have 0 entries when setting k",
                                                        "Strings cannot be longer than 255 characters when setting k"));
}

using SessionStore = SceneTest;

struct Toy {
    static void Describe(Type<Toy>& type) { type.Field("wheels", &Toy::wheels); }
    int wheels = 0;
};

struct Painted {
    int coats = 2;
};

/// Its described base doesn't lie at its start.
struct Truck : Painted, Toy {
    static void Describe(Type<Truck>& type) { type.Base<Toy>(); }
};

TEST_F(PrefsFiles, AnObjectIsAlsoOfItsBaseClass) {
    // The first braces fill `Painted`, whose coats stay 2, and the second set the wheels to 6.
    // Taking the truck's address for that of its `Toy` without adjusting it would read the coats.
    const auto truck = std::make_shared<Truck>(Truck{{}, {6}});
    Prefs::Set("toy", truck);
    EXPECT_EQ(Prefs::Get("toy", Toy()).wheels, 6);
    Prefs::Set("toy", std::make_shared<Toy>());
    EXPECT_THROW(Prefs::Get<Truck>("toy"), CastError);

    SessionState::Set("toy", truck);
    EXPECT_EQ(SessionState::Get("toy", std::shared_ptr<Toy>()), truck);
    EXPECT_FALSE(SessionState::Get("toy", std::shared_ptr<std::string>()));
}

TEST_F(PrefsFiles, TheDefaultStoreKeepsWhatWasSaved) {
    Prefs::Set("saved", 1);
    Prefs::Save();
    Prefs::Set("unsaved", 2);
    Restart();
    // The default store is an ordinary one with the id "defaults", so it can also be loaded by
    // that name.
    EXPECT_EQ(Prefs::Load("defaults").Get("saved", 0), 1);
    EXPECT_FALSE(Prefs::HasKey("unsaved"));
}

TEST_F(TypedSettings, AStoredArrayTellsItsType) {
    CustomPrefs::SetStringArray("names", {"a|b"});
    CustomPrefs::SetColorArray("colours", {Color()});
    EXPECT_EQ(CustomPrefs::ShowArrayType("names"), CustomPrefs::ArrayType::String);
    EXPECT_EQ(CustomPrefs::ShowArrayType("colours"), CustomPrefs::ArrayType::Color);
    EXPECT_FALSE(CustomPrefs::ShowArrayType("missing"));
}

TEST_F(SessionStore, KeepsTypedValuesForOneRun) {
    SessionState::Set("last_scene", "Splash");
    SessionState::Set("last_scene", "MainMenu");
    SessionState::Set("count", 3);
    EXPECT_EQ(SessionState::Get("last_scene", ""), "MainMenu");
    // As in `Prefs`, a value of another type yields the default.
    EXPECT_EQ(SessionState::Get("count", "none"), "none");
    EXPECT_EQ(SessionState::Get("count", 0), 3);
    Restart();
    EXPECT_EQ(SessionState::Get("last_scene", ""), "");
}

}  // namespace
}  // namespace Morwick

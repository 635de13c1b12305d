/*
 * Puts the app's saved files through kills, leftovers, damage and lost write permission, and
 * checks what survives. Kills forks a child that saves rising numbers until it is killed, then
 * compares the files with the last number it reported. UsedDataFolder plays the app once to get a
 * realistic folder and keeps a copy of its files in memory. Its tests spoil the folder or lock it,
 * start a new run, finish a game, quit, and then check the log and the files. Quitting comes
 * before checking because background writes are finished by then.
 */
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <map>
#include <variant>
#include <vector>

#include "drive/games.h"
#include "drive/toddler.h"
#include "foundation/constants.h"
#include "painting/canvas.h"
#include "runtime/core/data.h"
#include "runtime/graphics/pixels.h"
#include "runtime/services/folders.h"
#include "runtime/services/settings_store.h"
#include "shell/parents/prefs.h"
#include "storage/codecs/bin_msg.h"
#include "support/app_test.h"
#include "support/hostile_files.h"
#include "support/scene_test.h"

namespace Morwick {
namespace {

namespace fs = std::filesystem;
using Tintora::CanvasController;

using testing::ElementsAre;

// The skill that the child counts up. Another one, Reading, stays at 7 to show that its neighbours
// survive.
constexpr auto Skill = StatisticSkillType::Drawing;

/// Each kind of save stores a number, which a child process counts up until it is killed.
class Kills : public SceneTest {
protected:
    // A number counts as saved once write returns, because the child reports it right after. A
    // write that returned before its number was in the file would fail the test.
    struct Store {
        const char* name;
        int (*read)();
        void (*write)(int number);
    };

    static std::string PaintingPath() { return CanvasController::SaveDirectory() + "/page.jpg"; }

    /// A painting's number is its width.
    static constexpr std::array<Store, 3> Stores{
        {{"skill", [] { return SkillPrefs::GetSkill(Skill); }, [](int number) { SkillPrefs::SetSkill(Skill, number); }},
         {"setting", [] { return SettingsStore::GetInt("n"); }, [](int number) { SettingsStore::SetInt("n", number); }},
         {"painting", [] { return Pixels::FromFile(PaintingPath()).Size().x; },
          [](int number) { CanvasController::WritePainting(Pixels(Vec2i(number, 16)), PaintingPath()); }}}};

    /// Answers the last number that the child reported as saved.
    static int SaveUntilKilled(const Store& store, int microseconds) {
        // Both processes start from the stored number, so the child's first save is one above it.
        int number = store.read();
        // The pipe has to exist before the fork, so that both processes hold its ends.
        std::array<int, 2> reports{};
        Drive::Require(pipe(reports.data()) == 0, "Can't make a pipe");
        const pid_t child = fork();
        Drive::Require(child >= 0, "Can't start a process");
        // The child never returns into the test: it saves and reports until the kill. If a report
        // fails it leaves by _exit, which skips the exit handlers and buffered output it inherited
        // from the parent.
        if (child == 0) {
            do store.write(++number);
            while (write(reports[1], &number, sizeof number) > 0);
            _exit(1);
        }
        // The parent's copy of the writing end must go, or the reading loop below would never come
        // to the end of the pipe.
        close(reports[1]);
        // After its first report the child does nothing but save.
        EXPECT_GT(read(reports[0], &number, sizeof number), 0);
        // The wait starts after the first report, so the kill falls among the saves and not in the
        // child's start.
        usleep(microseconds);
        kill(child, SIGKILL);
        // Once the child has ended, its writing end is closed and all its reports are in the pipe.
        waitpid(child, nullptr, 0);
        // Drains the reports and keeps the last. With 5, 6 and 7 in the pipe the answer is 7, as
        // the read that meets the end leaves the number alone.
        while (read(reports[0], &number, sizeof number) > 0) {
        }
        close(reports[0]);
        return number;
    }
};

TEST_F(Kills, AtRandomMomentsOfSavingLoseNothing) {
    // These three are saved once and never written again in the test, so a change in them would be
    // damage done by saving something else.
    SkillPrefs::SetSkill(StatisticSkillType::Reading, 7);
    SettingsStore::SetString("earlier", "kept");
    const std::string earlierPainting = CanvasController::SaveDirectory() + "/earlier.jpg";
    CanvasController::WritePainting(Pixels(Vec2i(24, 16)), earlierPainting);
    // Gives each store a number to start from; a painting has no width before its file exists.
    for (const Store& store : Stores) store.write(1);

    Drive::Dice dice(1);
    for (int round = 0; round < 200; ++round) {
        // The stores take turns: 200 rounds give the skill and the setting 67 kills each and the
        // painting 66.
        const Store& store = Stores[round % std::size(Stores)];
        // The kill comes less than 3 milliseconds after the first report.
        const int saved = SaveUntilKilled(store, dice.Below(3000));
        // The child counted in its own copy of the memory, so this process must start over from
        // the files to see the numbers.
        Restart();
        // The kill can fall between a save and its report. If 7 was the last report, the file may
        // hold 7 or a finished 8, but nothing older and nothing broken.
        ASSERT_THAT(store.read(), testing::AnyOf(saved, saved + 1)) << store.name << ", round " << round;
        ASSERT_EQ(SkillPrefs::GetSkill(StatisticSkillType::Reading), 7);
        ASSERT_EQ(SettingsStore::GetString("earlier"), "kept");
        ASSERT_EQ(Pixels::FromFile(earlierPainting).Size(), Vec2i(24, 16));
    }
}

using StartUp = AppTest;

TEST_F(StartUp, RemovesTheDraftsOfWritesThatWereCutShort) {
    // A draft's name carries the number of the process that wrote it, which is how one that was
    // left behind differs from one still being written.
    const pid_t ended = HostileFiles::EndedProcess();
    const std::string& data = Folders::PersistentData();
    const std::vector<std::string> abandoned{fmt::format("{}/settings.json.{}-0.tmp", data, ended),
                                             fmt::format("{}/Saves/page.jpg.{}-1.tmp", data, ended),
                                             fmt::format("{}/prefs-Test.txt.{}-2.tmp", Folders::Cache(), ended)};
    // Carries the number of this live process, so it must stay.
    const std::string running = fmt::format("{}/prefs-SkillPrefs.txt.{}-3.tmp", data, getpid());
    for (const std::string& draft : abandoned) Platform::WriteFile(draft, "draft");
    Platform::WriteFile(running, "draft");

    Start();
    for (const std::string& draft : abandoned) EXPECT_FALSE(fs::exists(draft)) << draft;
    EXPECT_TRUE(fs::exists(running));
    // There is one message for each folder: two drafts lay under the data folder, one of them in
    // Saves, and one in the cache. The space after "1 draft" rules out the plural.
    EXPECT_THAT(TakeLog(Log::Level::Message), testing::IsSupersetOf({testing::StartsWith("Removed 2 drafts"),
                                                                     testing::StartsWith("Removed 1 draft ")}));
}

/// Makes a folder unwritable, for the superuser too: this thread and its new ones give up overriding permissions.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string path) : _path(std::move(path)) { SetWritable(false); }
    // The destructor of a copy would make the folder writable while the original still needs it
    // locked.
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    // Without this the folder would stay unwritable, and this thread without its capability, after
    // the test.
    ~ReadOnlyFolder() { SetWritable(true); }

private:
    void SetWritable(bool writable) const {
        const auto change = writable ? fs::perm_options::add : fs::perm_options::remove;
        fs::permissions(_path, fs::perms::owner_write, change);
        // The files and subfolders already there change too, as the folder's own permission only
        // governs adding, removing and renaming its direct entries. Reading stays allowed, so the
        // walk works in both directions.
        for (const auto& entry : fs::recursive_directory_iterator(_path)) {
            fs::permissions(entry, fs::perms::owner_write, change);
        }
        // Process 0 means the calling thread. Capabilities belong to threads, so those already
        // running keep theirs.
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> sets{};
        syscall(SYS_capget, &header, sets.data());
        // Only the effective set loses the capability. It stays in the permitted set, from which
        // the destructor can take it back. Its bit lies in the first of the two 32-bit sets.
        sets[0].effective = sets[0].permitted & ~(writable ? 0U : CAP_TO_MASK(CAP_DAC_OVERRIDE));
        syscall(SYS_capset, &header, sets.data());
    }

    std::string _path;
};

/// The data folder of a family that has finished a game and a painting, and has put off the rate prompt.
class UsedDataFolder : public AppTest {
protected:
    using Files = std::map<std::string, std::string>;

    // Each test gets a folder made by a real run: one painting, one other game, then the rate
    // prompt answered with "Later".
    UsedDataFolder() {
        for (const Drive::GameEntry& game : Drive::ListGames()) {
            if (game.definitionClass == "ColoringPageConfig") _painting = game;
        }
        Start();
        Finish(_painting);
        Finish(_game);
        TapWhenReady("Back");
        TapWhenReady("Later");
        // The files are read only after quitting, when the pending writes are done.
        Quit();
        _files = ReadFiles();
    }

    // Starts from the menu, so it can follow a start or another game. It returns only when the
    // game has ended and the app has moved on to the submenu.
    void Finish(const Drive::GameEntry& game) {
        Drive::ReturnToMenu(*this);
        Drive::OpenGame(*this, game);
        Drive::PlayOpenGame(*this, game);
        WaitUntil("the ending", Drive::HasGameEnded);
        WaitForScene("Submenu");
    }

    // Maps each regular file's full path to its bytes. A file that can't be read throws here and
    // isn't left out.
    Files ReadFiles() const {
        Files files;
        for (const auto& entry : fs::recursive_directory_iterator(_data)) {
            if (entry.is_regular_file()) {
                files[entry.path()] = Platform::ReadFile(entry.path(), Pixels::LargestFile).value();
            }
        }
        return files;
    }

    /// Every other file holds what it held: each entry of a table, with no count lower, and all the rest of a file.
    void ExpectAllBut(const std::string& damaged) const {
        // Goes through the files of the first run only, so new ones, such as a damaged file's kept
        // copy, don't matter.
        for (const auto& [path, before] : _files) {
            if (path == damaged) continue;
            SCOPED_TRACE(path);
            const std::optional<std::string> after = Platform::ReadFile(path, Pixels::LargestFile);
            ASSERT_TRUE(after);
            if (path.ends_with(".json") || fs::path(path).filename().string().starts_with("prefs-")) {
                const auto now = EntriesOf(path, *after);
                for (const auto& [key, count] : EntriesOf(path, before)) {
                    // Playing another game may raise a count but not lower it. An entry that is no
                    // number counts as 0 both times, so only its presence is checked.
                    EXPECT_TRUE(now.contains(key) && now.at(key) >= count) << key;
                }
            } else if (path.ends_with(".log")) {
                EXPECT_THAT(*after, testing::StartsWith(before));
            } else if (!path.ends_with("Token.txt")) {  // The server may give a new one at any request.
                EXPECT_TRUE(*after == before);
            }
        }
    }

    /// The keys of a table or of the settings, and their numbers, with 0 for what is no number.
    static std::map<std::string, std::int64_t> EntriesOf(const std::string& path, const std::string& bytes) {
        std::map<std::string, std::int64_t> entries;
        if (path.ends_with(".json")) {
            const Data settings = Data::FromJson(bytes);
            for (const auto& [key, value] : settings.AsMap()) {
                entries[key] = value.IsInteger() ? value.AsInteger() : 0;
            }
            return entries;
        }
        // The table needs a name of its own, because Get answers a reference into it that the loop
        // goes on using.
        const Value table = BinMsg::Decode(bytes);
        for (const auto& [key, value] : table.Get<Hashtable>()) {
            // Find is exact, so only an Int32 gives its number; an Int64 or a bool counts as 0.
            const int* count = value.Find<int>();
            entries[key.Get<std::string>()] = count ? *count : 0;
        }
        return entries;
    }

    const std::string _data = Folders::PersistentData();
    // The fixture finishes this one, so the tests turn to phonics-b for a game that hasn't been
    // played.
    const Drive::GameEntry _game = Drive::FindGame("phonics-a");
    Drive::GameEntry _painting;
    // The folder's contents after the first run: the damage test restores them each time, and the
    // checks compare against them.
    Files _files;
};

TEST_F(UsedDataFolder, WithEachFileDamagedInTurnTheAppPlaysNamesItKeepsItAndKeepsTheOthers) {
    using HostileFiles::Stand;
    // The loop below takes whatever files exist, so a missing kind would go untested without
    // notice. This makes it fail.
    for (const char* name :
         {"settings.json", "prefs-SkillPrefs.txt", "prefs-SessionPrefs.txt", ".jpg", "Token.txt", "analytics.log"}) {
        ASSERT_THAT(_files, testing::Contains(testing::Key(testing::EndsWith(name))));
    }
    // Drops what the fixture's own run logged, so that only the runs with damage can name a file.
    for (const auto level : {Log::Level::Error, Log::Level::Warning, Log::Level::Message}) TakeLog(level);
    Drive::Dice dice(1);
    for (const auto& [path, bytes] : _files) {
        const std::string name = fs::relative(path, _data);
        // Nothing reads the log of events, which is only added to.
        const bool isEventLog = name == "analytics.log";
        // A token that can't be opened is no child's work: the server gives a new one, which takes its place.
        const bool isToken = name == "Server/Token.txt";
        std::string noise = bytes;
        for (char& byte : noise) byte = static_cast<char>(dice.Below(256));
        AllowError(name);

        // A file of 100 bytes is tried as its first 50, as 100 zero bytes, as 100 random bytes and
        // as an empty file. After these come the stands, which put something else in its place.
        std::vector<std::variant<std::string, Stand>> damages{bytes.substr(0, bytes.size() / 2),
                                                              std::string(bytes.size(), '\0'), noise, std::string()};
        damages.insert(damages.end(), HostileFiles::AllStands.begin(), HostileFiles::AllStands.end());
        for (const auto& damage : damages) {
            const std::string* damagedBytes = std::get_if<std::string>(&damage);
            SCOPED_TRACE(damagedBytes
                             ? fmt::format("{} with {} of its {} bytes", name, damagedBytes->size(), bytes.size())
                             : fmt::format("{} as {}", name, HostileFiles::NameOf(std::get<Stand>(damage))));
            // Each damage starts from the restored folder, so leftovers of the previous one, such
            // as a ".damaged" copy, can't satisfy the checks.
            fs::remove_all(_data);
            for (const auto& file : _files) Platform::WriteFile(file.first, file.second);
            if (damagedBytes) {
                Platform::WriteFile(path, *damagedBytes);
            } else {
                HostileFiles::PutInPlace(path, std::get<Stand>(damage));
            }

            // Comes after the damage, so that the run meets it as it loads the files.
            NewRun();
            // The token is read for a request to the server, here the child's registration, sent again.
            if (isToken) SettingsStore::DeleteKey(Constants::childDataSendStatus);
            Start();
            // A game that hasn't been played yet credits skills.
            ASSERT_NO_THROW(Finish(path.ends_with(".jpg") ? _painting : Drive::FindGame("phonics-b")));
            Quit();

            // The three levels are joined because the test asks only that the file is named, not
            // how severely.
            std::vector<std::string> lines = TakeLog(Log::Level::Error);
            std::ranges::move(TakeLog(Log::Level::Warning), std::back_inserter(lines));
            std::ranges::move(TakeLog(Log::Level::Message), std::back_inserter(lines));
            const auto named = testing::Contains(testing::HasSubstr(name));
            const Stand* stand = std::get_if<Stand>(&damage);
            if (isEventLog) {
                // The app only adds to it: what is no file is named and left alone, and the rest is its beginning.
                if (stand && *stand != Stand::SparseFile) {
                    EXPECT_THAT(lines, named);
                    EXPECT_EQ(fs::symlink_status(path).type(), HostileFiles::TypeOf(*stand));
                } else if (damagedBytes) {
                    EXPECT_THAT(Platform::ReadFile(path), testing::Optional(testing::StartsWith(*damagedBytes)));
                }
            } else if (stand) {
                EXPECT_THAT(lines, named);
                // symlink_status doesn't follow links, so a link must have been kept as a link and
                // not as what it points to.
                EXPECT_EQ(fs::symlink_status(path + ".damaged").type(), HostileFiles::TypeOf(*stand));
            } else if (!isToken) {
                // For a token with damaged bytes, neither a message nor a kept copy is required;
                // only the other files are checked.
                EXPECT_THAT(lines, named);
                // The damaged bytes must be kept exactly, even when there are none.
                EXPECT_EQ(Platform::ReadFile(path + ".damaged"), *damagedBytes);
            }
            ExpectAllBut(path);
        }
    }
}

TEST_F(UsedDataFolder, TheProgressBeforeTheDamageInItsFileOutlivesIt) {
    const std::string path = _data + "/prefs-SkillPrefs.txt";
    // The file is built anew, so that it holds just the four skills set below, in that order.
    Platform::RemoveFile(path);
    NewRun();
    for (const auto& [skill, count] : {std::pair{StatisticSkillType::Reading, 4},
                                       {StatisticSkillType::Listening, 3},
                                       {StatisticSkillType::Writing, 1},
                                       {StatisticSkillType::Drawing, 2}}) {
        SkillPrefs::SetSkill(skill, count);
    }
    const std::string bytes = Platform::ReadFile(path).value();
    // Two thirds of the bytes reach past the second entry but not to the end of the third. Reading
    // and Listening can be recovered; Writing and Drawing are lost.
    const std::string cut = bytes.substr(0, bytes.size() * 2 / 3);
    Platform::WriteFile(path, cut);
    AllowError(path);

    NewRun();
    Start();
    Finish(Drive::FindGame("phonics-b"));
    Quit();
    // Exactly one error is expected, and it has to tell how many entries were recovered.
    EXPECT_THAT(TakeLog(Log::Level::Error),
                ElementsAre(testing::AllOf(testing::HasSubstr(path), testing::HasSubstr("with the 2 entries before"))));
    EXPECT_EQ(Platform::ReadFile(path + ".damaged"), cut);
    // A further run shows that the recovered counts reached the new file and weren't only in
    // memory. They may be higher, as the game played since can credit the same skills.
    NewRun();
    EXPECT_GE(SkillPrefs::GetSkill(StatisticSkillType::Reading), 4);
    EXPECT_GE(SkillPrefs::GetSkill(StatisticSkillType::Listening), 3);
}

TEST_F(UsedDataFolder, WhileItIsReadOnlyTheAppPlaysAndSaysWhatItCannotSave) {
    // Must come before the run starts: the threads of the run inherit the reduced capabilities
    // from this one. It lasts to the end of the test, so the comparison below still sees the
    // locked folder.
    const ReadOnlyFolder readOnly(_data);
    AllowError(_data);
    NewRun();
    Start();
    Finish(_painting);
    Finish(Drive::FindGame("phonics-b"));
    Quit();
    EXPECT_THAT(TakeLog(Log::Level::Error), testing::Contains(testing::HasSubstr("The painting can't be saved")));
    // Compares the whole folder: no file has changed, gone or been added, drafts included.
    EXPECT_TRUE(ReadFiles() == _files);
}

}  // namespace
}  // namespace Morwick

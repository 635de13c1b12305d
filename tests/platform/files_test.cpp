/*
 * Checks file reading, replacing, removing and naming against a real file system, each test in a
 * temporary folder of its own. Writes go through a draft beside the target, so several tests look
 * at what else is left in the folder. Drafts of ended processes are made both by killing a real
 * writer and by writing files with fitting names.
 */
#include "platform/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <set>

#include "support/hostile_files.h"

namespace Morwick::Platform {
namespace {

namespace fs = std::filesystem;

using namespace HostileFiles;

/// Kills a process while it writes the file, and answers the draft that it left.
std::string DraftOfAKilledWrite(const std::string& path) {
    // For "page.jpg" this is "page.jpg.", which the finished file itself doesn't start with.
    const std::string prefix = fs::path(path).filename().string() + ".";
    while (true) {
        // The child never leaves its loop of writes, so it can't run on into the rest of the
        // tests.
        const pid_t child = fork();
        if (child == 0) {
            // Four megabytes keep each draft in the folder long enough for the parent to see it.
            const std::string bytes(4 << 20, 'x');
            while (true) WriteFile(path, bytes);
        }
        std::string draft;
        while (draft.empty()) {
            for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path())) {
                const std::string name = entry.path().filename();
                if (name.starts_with(prefix) && name.ends_with(".tmp")) draft = entry.path();
            }
        }
        // This signal can't be caught, so the child has no chance to tidy up its draft.
        kill(child, SIGKILL);
        // Until it is waited for, a killed child keeps its process number and would still seem to
        // exist.
        waitpid(child, nullptr, 0);
        // The write may have finished between the listing and the kill, and its draft is then
        // gone. In that case another child is started.
        if (fs::exists(draft)) return draft;
    }
}

TEST(Files, AWriteReplacesTheFileAndLeavesNothingElseBehind) {
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "/new/folder/file";
    // The zeros before "end" show that contents are not cut at the first zero byte.
    const std::string bytes = std::string(100'000, '\0') + "end";
    // A missing file, even in a missing folder, is an empty answer and not an error.
    EXPECT_EQ(ReadFile(path), std::nullopt);

    WriteFile(path, "old");
    WriteFile(path, bytes, FileAccess::OwnerOnly);

    EXPECT_EQ(ReadFile(path), bytes);
    // The first write used the default access, so the replacement must bring its own permissions.
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    RemoveFile(path);
    // Removing a file that is already gone is no error.
    RemoveFile(path);
    EXPECT_TRUE(fs::is_empty(folder.Path() + "/new/folder"));
}

TEST(Files, FailuresNameTheFileAndLeaveNoDraft) {
    const TemporaryFolder folder;
    const std::string taken = folder.Path() + "/taken";
    // A folder holds the name, so both writing and reading must fail there.
    MakeFolders(taken);

    const auto namesIt = testing::ThrowsMessage<FileError>(testing::HasSubstr(taken));
    EXPECT_THAT([&] { WriteFile(taken, "x"); }, namesIt);
    EXPECT_THAT([&] { ReadFile(taken); }, namesIt);
    // The one entry is the folder itself; a draft left by the failed write would be a second.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

TEST(Files, WhatIsNoFileOrLargerThanItMayBeIsRefusedAtOnceByName) {
    const TemporaryFolder folder;
    const auto namesIt = [](const std::string& path, const char* reason) {
        return testing::AllOf(testing::HasSubstr(path), testing::HasSubstr(reason));
    };
    for (const Stand stand : AllStands) {
        SCOPED_TRACE(NameOf(stand));
        const std::string path = folder.Path() + "/file";
        // The path is the same in each pass, so each stand has to take the place of the one
        // before.
        PutInPlace(path, stand);
        EXPECT_THAT(Outcome([&] { ReadFile(path); }), namesIt(path, RefusalOf(stand)));
        // A file may grow without bounds as it is appended to.
        if (stand != Stand::SparseFile) {
            EXPECT_THAT(Outcome([&] { AppendToFile(path, "x"); }), namesIt(path, RefusalOf(stand)));
        }
    }

    const std::string large = folder.Path() + "/large";
    // One byte above the default limit. The same size passes below when it is given as the limit,
    // which is therefore inclusive.
    WriteFile(large, std::string(LargestDataFile + 1, 'x'));
    EXPECT_THAT(Outcome([&] { ReadFile(large); }), namesIt(large, "it holds more than 1 MB"));
    EXPECT_EQ(ReadFile(large, LargestDataFile + 1)->size(), LargestDataFile + 1);
    // What the system's own files hold shows only as they are read.
    EXPECT_THAT(ReadFile("/proc/self/status").value(), testing::HasSubstr("Pid:"));
    // The system reports a size of 0 for this file, so the limit has to be applied to the bytes
    // read.
    EXPECT_THAT(Outcome([] { ReadFile("/proc/self/status", 10); }), testing::HasSubstr("more than 10 bytes"));
}

TEST(Files, DraftsAreRemovedOnlyWhereNoRunningProcessCanBeWritingThem) {
    const TemporaryFolder folder;
    const std::string& root = folder.Path();
    const pid_t ended = EndedProcess();
    // This process and its parent both run during the test, so their numbers can stand for live
    // writers.
    const std::string mine = std::to_string(getpid());
    const std::string theirs = std::to_string(getppid());

    MakeFolders(root + "/Saves");
    const std::set<std::string> ofEnded{
        fs::relative(DraftOfAKilledWrite(root + "/Saves/page.jpg"), root),
        fmt::format("settings.json.{}-0.tmp", ended),
        fmt::format("Saves/page.jpg.{}-12.tmp", ended),
        fmt::format("Server/Token.txt.{}-3.tmp", ended),
    };
    // The process that has the number started after these were written, so another one that had it wrote them.
    const std::set<std::string> writtenLongAgo{
        fmt::format("prefs-SkillPrefs.txt.{}-1.tmp", mine),
        fmt::format("Saves/old.jpg.{}-0.tmp", theirs),
    };
    // Fresh drafts of running processes stay, and so do names that only resemble drafts: without a
    // counter, without numbers, with process number 0 or with another ending.
    const std::set<std::string> kept{
        fmt::format("prefs-SessionPrefs.txt.{}-7.tmp", mine),
        fmt::format("Saves/page.jpg.{}-8.tmp", theirs),
        "Saves/page.jpg",
        "notes.12-3.txt",
        "a.tmp",
        "b.0-1.tmp",
        fmt::format("c.{}.tmp", ended),
    };
    // The real draft of the killed child is written over here too, but only its name matters from
    // now on.
    for (const auto* names : {&ofEnded, &writtenLongAgo, &kept}) {
        for (const std::string& name : *names) WriteFile(root + "/" + name, "draft");
    }
    // Sets access and modification time alike. Just written, these files would look like the fresh
    // drafts of the same processes, which must be kept.
    const std::array<timespec, 2> longAgo{{{978307200, 0}, {978307200, 0}}};
    for (const std::string& name : writtenLongAgo) {
        ASSERT_EQ(utimensat(AT_FDCWD, (root + "/" + name).c_str(), longAgo.data(), 0), 0);
    }
    // Named like a draft of an ended process, but a folder, so it must neither be removed nor
    // counted.
    MakeFolders(fmt::format("{}/album.{}-0.tmp", root, ended));

    EXPECT_EQ(RemoveAbandonedDrafts(root), std::ssize(ofEnded) + std::ssize(writtenLongAgo));
    std::set<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // Paths are made relative to the root to match the names in the sets.
        if (entry.is_regular_file()) left.insert(fs::relative(entry.path(), root));
    }
    EXPECT_EQ(left, kept);
    EXPECT_TRUE(fs::is_directory(fmt::format("{}/album.{}-0.tmp", root, ended)));
    // A folder that doesn't exist holds no drafts, so the answer is 0 and not an error.
    EXPECT_EQ(RemoveAbandonedDrafts(root + "/missing"), 0);
}

TEST(Files, ANewFileNeverReplacesAnother) {
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "/a.jpg";

    EXPECT_EQ(WriteNewFile(path, "1"), path);
    // The number goes before the extension and starts at 2; the answer tells the caller which name
    // was used.
    EXPECT_EQ(WriteNewFile(path, "2"), folder.Path() + "/a (2).jpg");
    EXPECT_EQ(ReadFile(path), "1");
    EXPECT_EQ(ReadFile(folder.Path() + "/a (2).jpg"), "2");
}

TEST(Files, ThePicturesFolderIsTheOneThatTheDesktopNames) {
    const TemporaryFolder config;
    // Points the lookup at an empty folder, so that the settings of whoever runs the test play no
    // part.
    setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
    setenv("HOME", "/home/ann", 1);
    EXPECT_EQ(UserPicturesFolder(), "/home/ann/Pictures");

    // The music entry comes first to show that the folder is picked by its key, and $HOME has to
    // be replaced by the value set above.
    WriteFile(config.Path() + "/user-dirs.dirs", "XDG_MUSIC_DIR=\"$HOME/Musik\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    EXPECT_EQ(UserPicturesFolder(), "/home/ann/Bilder");
}

}  // namespace
}  // namespace Morwick::Platform

#include "platform/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "support/hostile_files.h"

namespace Morwick::Platform {
namespace {

namespace fs = std::filesystem;

using namespace HostileFiles;

TEST(Files, AWriteReplacesTheFileAndLeavesNothingElseBehind) {
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "/new/folder/file";
    const std::string bytes = std::string(100'000, '\0') + "end";
    EXPECT_EQ(ReadFile(path), std::nullopt);

    WriteFile(path, "old");
    WriteFile(path, bytes, FileAccess::OwnerOnly);

    EXPECT_EQ(ReadFile(path), bytes);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    RemoveFile(path);
    RemoveFile(path);
    EXPECT_TRUE(fs::is_empty(folder.Path() + "/new/folder"));
}

TEST(Files, FailuresNameTheFileAndLeaveNoDraft) {
    const TemporaryFolder folder;
    const std::string taken = folder.Path() + "/taken";
    MakeFolders(taken);

    const auto namesIt = testing::ThrowsMessage<FileError>(testing::HasSubstr(taken));
    EXPECT_THAT([&] { WriteFile(taken, "x"); }, namesIt);
    EXPECT_THAT([&] { ReadFile(taken); }, namesIt);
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
        PutInPlace(path, stand);
        EXPECT_THAT(Outcome([&] { ReadFile(path); }), namesIt(path, RefusalOf(stand)));
        // A file may grow without bounds as it is appended to.
        if (stand != Stand::SparseFile) {
            EXPECT_THAT(Outcome([&] { AppendToFile(path, "x"); }), namesIt(path, RefusalOf(stand)));
        }
    }

    const std::string large = folder.Path() + "/large";
    WriteFile(large, std::string(LargestDataFile + 1, 'x'));
    EXPECT_THAT(Outcome([&] { ReadFile(large); }), namesIt(large, "it holds more than 1 MB"));
    EXPECT_EQ(ReadFile(large, LargestDataFile + 1)->size(), LargestDataFile + 1);
    // What the system's own files hold shows only as they are read.
    EXPECT_THAT(ReadFile("/proc/self/status").value(), testing::HasSubstr("Pid:"));
    EXPECT_THAT(Outcome([] { ReadFile("/proc/self/status", 10); }), testing::HasSubstr("more than 10 bytes"));
}

TEST(Files, ANewFileNeverReplacesAnother) {
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "/a.jpg";

    EXPECT_EQ(WriteNewFile(path, "1"), path);
    EXPECT_EQ(WriteNewFile(path, "2"), folder.Path() + "/a (2).jpg");
    EXPECT_EQ(ReadFile(path), "1");
    EXPECT_EQ(ReadFile(folder.Path() + "/a (2).jpg"), "2");
}

TEST(Files, ThePicturesFolderIsTheOneThatTheDesktopNames) {
    const TemporaryFolder config;
    setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
    setenv("HOME", "/home/ann", 1);
    EXPECT_EQ(UserPicturesFolder(), "/home/ann/Pictures");

    WriteFile(config.Path() + "/user-dirs.dirs", "XDG_MUSIC_DIR=\"$HOME/Musik\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    EXPECT_EQ(UserPicturesFolder(), "/home/ann/Bilder");
}

}  // namespace
}  // namespace Morwick::Platform

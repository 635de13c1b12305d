#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Whole files as strings of bytes. Safe to use from any thread.

namespace Morwick::Platform {

/// A file that can't be read, written or removed. The message names it and gives the reason.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class FileAccess { Usual, OwnerOnly };

bool FileExists(const std::string& path);

/// The most that one of the app's data files can honestly hold: settings, preferences, the token and the
/// configuration take a few kilobytes.
inline constexpr std::size_t LargestDataFile = std::size_t{1} << 20;

/// None when there is no such file. Throws `FileError` when there is one that can't be read, that holds more than
/// `largest` bytes, or that is no regular file: a folder, a device or a pipe in a file's place is refused at once,
/// without waiting for a writer.
std::optional<std::string> ReadFile(const std::string& path, std::size_t largest = LargestDataFile);

/// Replaces the file in one step, so that a crash leaves the old bytes or the new. Makes missing folders.
/// Throws `FileError`.
void WriteFile(const std::string& path, std::string_view bytes, FileAccess access = FileAccess::Usual);

/// The same, but never replaces a file: "a.jpg" becomes "a (2).jpg" when taken. Answers the path that it wrote.
std::string WriteNewFile(const std::string& path, std::string_view bytes);

/// Throws `FileError`, also at once for what is no regular file.
void AppendToFile(const std::string& path, std::string_view bytes);

/// Harmless when there is no such file. Throws `FileError`.
void RemoveFile(const std::string& path);

/// Moves a damaged file out of the way, to its name plus ".damaged", so that the next save doesn't destroy it.
/// Answers whether that worked.
bool SetFileAside(const std::string& path);

/// Removes the drafts, in the folder and below, of writes that a process began and never finished: it ended, or the
/// process that now has its number started after the draft was written. Answers how many it removed.
int RemoveAbandonedDrafts(const std::string& folder);

/// Makes the folder and its missing parents. Throws `FileError`.
void MakeFolders(const std::string& path);

/// The user's folders by the XDG rules, without a trailing slash. They may not exist yet.
std::string UserDataFolder();
std::string UserConfigFolder();
std::string UserCacheFolder();
std::string UserPicturesFolder();

/// The folder of the running program.
std::string ProgramFolder();

/// A new, empty folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

}  // namespace Morwick::Platform

#include "platform/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>

namespace Morwick::Platform {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(std::string_view verb, const std::string& path, int error = errno) {
    throw FileError(fmt::format("Can't {} {}: {}", verb, path, std::generic_category().message(error)));
}

[[noreturn]] void FailAsNoFile(std::string_view verb, const std::string& path, mode_t mode) {
    const char* kind = S_ISDIR(mode)                    ? "a folder"
                       : S_ISFIFO(mode)                 ? "a pipe"
                       : S_ISSOCK(mode)                 ? "a socket"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                                                        : "something else";
    throw FileError(fmt::format("Can't {} {}: it is {}, not a file", verb, path, kind));
}

std::string SizeInWords(std::size_t bytes) {
    if (bytes >= 1 << 20 && bytes % (1 << 20) == 0) return fmt::format("{} MB", bytes >> 20);
    if (bytes >= 1 << 10 && bytes % (1 << 10) == 0) return fmt::format("{} KB", bytes >> 10);
    return fmt::format("{} bytes", bytes);
}

[[noreturn]] void FailAsTooLarge(const std::string& path, std::size_t largest) {
    throw FileError(
        fmt::format("Can't read {}: it holds more than {}, more than such a file can", path, SizeInWords(largest)));
}

class Descriptor {
public:
    Descriptor(const std::string& path, int flags, mode_t mode = 0666)
        : _number(open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) close(_number);
    }

    bool IsOpen() const { return _number >= 0; }
    int Number() const { return _number; }

    bool Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = write(_number, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(written);
        }
        return true;
    }

    /// Throws unless this is open on a regular file, and answers the file's size.
    std::size_t SizeOfRegularFile(std::string_view verb, const std::string& path) const {
        struct stat status {};
        if (!IsOpen()) {
            // A socket can't be opened, nor a pipe for writing while nothing reads it, nor a folder for writing.
            const int error = errno;
            if ((error == ENXIO || error == EISDIR) && stat(path.c_str(), &status) == 0) {
                FailAsNoFile(verb, path, status.st_mode);
            }
            Fail(verb, path, error);
        }
        if (fstat(_number, &status) != 0) Fail(verb, path);
        if (!S_ISREG(status.st_mode)) FailAsNoFile(verb, path, status.st_mode);
        return static_cast<std::size_t>(status.st_size);
    }

private:
    int _number;
};

void MakeParent(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) MakeFolders(parent);
}

/// A complete, flushed copy of what is to be written, beside its place. It is removed unless it was moved there.
/// Its name tells the process that writes it, so that one that was killed meanwhile can be told by a later run.
class Draft {
public:
    Draft(const std::string& target, std::string_view bytes, FileAccess access) {
        static std::atomic<unsigned> serial = 0;
        MakeParent(target);
        _path = fmt::format("{}.{}-{}.tmp", target, getpid(), serial++);
        const Descriptor file(_path, O_WRONLY | O_CREAT | O_TRUNC, access == FileAccess::OwnerOnly ? 0600 : 0666);
        if (!file.IsOpen() || !file.Write(bytes) || fsync(file.Number()) != 0) {
            const int error = errno;
            unlink(_path.c_str());
            Fail("write", target, error);
        }
    }
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;
    ~Draft() { unlink(_path.c_str()); }

    bool MoveTo(const std::string& target) const { return rename(_path.c_str(), target.c_str()) == 0; }

    /// The number of the process that wrote the file, if its name is that of a draft.
    static std::optional<pid_t> WriterOf(const std::string& fileName) {
        static const std::regex name(R"(.+\.([1-9][0-9]{0,8})-[0-9]+\.tmp)");
        std::smatch match;
        if (!std::regex_match(fileName, match, name)) return std::nullopt;
        return static_cast<pid_t>(std::stol(match[1]));
    }

private:
    std::string _path;
};

/// When the system started, in seconds since the epoch, counted down to a whole second.
std::optional<double> BootTime() {
    std::istringstream lines(ReadFile("/proc/stat").value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("btime ")) return std::stod(line.substr(6));
    }
    return std::nullopt;
}

/// When the process that has the number started, in seconds since the epoch, no later than it did.
std::optional<double> StartOfProcess(pid_t process, double bootTime) {
    const std::string status = ReadFile(fmt::format("/proc/{}/stat", process)).value_or("");
    // Its name, in brackets, may hold spaces and brackets of its own. The start is the 20th field after it.
    std::istringstream fields(status.substr(std::min(status.rfind(')'), status.size())));
    std::string field;
    for (int skipped = 0; skipped < 20 && fields >> field; ++skipped) {
    }
    if (!fields) return std::nullopt;
    return bootTime + std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// Whether the process that has the number may be the one that wrote a file at the time, in seconds since the epoch.
bool MayHaveWritten(pid_t process, double written, std::optional<double> bootTime) {
    if (kill(process, 0) != 0 && errno == ESRCH) return false;
    try {
        const std::optional<double> started = bootTime ? StartOfProcess(process, *bootTime) : std::nullopt;
        // A margin for a clock that was set back a little.
        return !started || *started <= written + 2;
    } catch (const std::exception&) {
        return true;
    }
}

std::string Home() {
    const char* home = std::getenv("HOME");
    return home && *home ? home : ".";
}

std::string XdgFolder(const char* variable, std::string_view belowHome) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : fmt::format("{}/{}", Home(), belowHome);
}

}  // namespace

bool FileExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::optional<std::string> ReadFile(const std::string& path, std::size_t largest) {
    // Without blocking, or a pipe in the file's place would hold the open until something writes to it.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    if (!file.IsOpen() && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    const std::size_t size = file.SizeOfRegularFile("read", path);
    if (size > largest) FailAsTooLarge(path, largest);
    std::string bytes;
    bytes.reserve(size);
    std::array<char, 65536> chunk;
    // The file may grow meanwhile, and one of the system's says it holds nothing: reading one byte more than it may
    // hold tells.
    while (true) {
        const std::size_t room = largest - bytes.size();
        const ssize_t count = read(file.Number(), chunk.data(), room < chunk.size() ? room + 1 : chunk.size());
        if (count == 0) return bytes;
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) bytes.append(chunk.data(), count);
        if (bytes.size() > largest) FailAsTooLarge(path, largest);
    }
}

void WriteFile(const std::string& path, std::string_view bytes, FileAccess access) {
    const Draft draft(path, bytes, access);
    if (!draft.MoveTo(path)) Fail("write", path);
}

std::string WriteNewFile(const std::string& path, std::string_view bytes) {
    const Draft draft(path, bytes, FileAccess::Usual);
    const std::string stem = fs::path(path).replace_extension();
    const std::string extension = fs::path(path).extension();
    for (int number = 1;; ++number) {
        std::string candidate = number == 1 ? path : fmt::format("{} ({}){}", stem, number, extension);
        // Making the file claims its name, even against another thread.
        if (Descriptor(candidate, O_WRONLY | O_CREAT | O_EXCL).IsOpen() && draft.MoveTo(candidate)) return candidate;
        if (errno != EEXIST) Fail("write", candidate);
    }
}

void AppendToFile(const std::string& path, std::string_view bytes) {
    MakeParent(path);
    const Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK);
    file.SizeOfRegularFile("write", path);  // Only for the refusal of what is no file.
    if (!file.Write(bytes)) Fail("write", path);
}

void RemoveFile(const std::string& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("remove", path);
}

bool SetFileAside(const std::string& path) { return rename(path.c_str(), (path + ".damaged").c_str()) == 0; }

int RemoveAbandonedDrafts(const std::string& folder) {
    std::optional<double> bootTime;
    try {
        bootTime = BootTime();
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): then only ended processes tell
    }
    int removed = 0;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && entry != end; entry.increment(error)) {
        const std::optional<pid_t> writer = Draft::WriterOf(entry->path().filename());
        struct stat status {};
        if (!writer || lstat(entry->path().c_str(), &status) != 0 || S_ISDIR(status.st_mode)) continue;
        const double written = static_cast<double>(status.st_mtim.tv_sec) + status.st_mtim.tv_nsec * 1e-9;
        if (!MayHaveWritten(*writer, written, bootTime) && unlink(entry->path().c_str()) == 0) ++removed;
    }
    return removed;
}

void MakeFolders(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) Fail("make the folder", path, error.value());
}

std::string UserDataFolder() { return XdgFolder("XDG_DATA_HOME", ".local/share"); }

std::string UserConfigFolder() { return XdgFolder("XDG_CONFIG_HOME", ".config"); }

std::string UserCacheFolder() { return XdgFolder("XDG_CACHE_HOME", ".cache"); }

std::string UserPicturesFolder() {
    constexpr std::string_view Prefix = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view HomeVariable = "$HOME";
    try {
        std::istringstream lines(ReadFile(UserConfigFolder() + "/user-dirs.dirs").value_or(""));
        for (std::string line; std::getline(lines, line);) {
            if (!line.starts_with(Prefix) || !line.ends_with('"')) continue;
            std::string folder = line.substr(Prefix.size(), line.size() - Prefix.size() - 1);
            if (folder.starts_with(HomeVariable)) folder.replace(0, HomeVariable.size(), Home());
            if (folder.starts_with('/')) return folder;
        }
    } catch (const FileError&) {  // NOLINT(bugprone-empty-catch): the usual place will do
    }
    return XdgFolder("XDG_PICTURES_DIR", "Pictures");
}

std::string ProgramFolder() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

TemporaryFolder::TemporaryFolder() : _path(fs::temp_directory_path() / "pimble-XXXXXX") {
    if (!mkdtemp(_path.data())) Fail("make the folder", _path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

}  // namespace Morwick::Platform

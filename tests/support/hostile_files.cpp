/*
 * Puts something other than a proper data file at a path and reports how a call copes with it. A
 * test plants a `Stand` with `PutInPlace`, runs the app's code through `Outcome`, and compares the
 * answer with `RefusalOf` and what is on the disk with `TypeOf`.
 */
#include "support/hostile_files.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

#include "platform/files.h"

namespace Morwick::HostileFiles {

namespace fs = std::filesystem;

const char* NameOf(Stand stand) {
    switch (stand) {
        case Stand::Pipe: return "a pipe";
        case Stand::LinkToZeros: return "a link to /dev/zero";
        case Stand::Folder: return "a folder";
        case Stand::SparseFile: return "a sparse file of 3 GB";
    }
    return "";
}

const char* RefusalOf(Stand stand) {
    switch (stand) {
        case Stand::Pipe: return "it is a pipe, not a file";
        case Stand::LinkToZeros: return "it is a device, not a file";
        case Stand::Folder: return "it is a folder, not a file";
        // Only the start of the message, so it has to be matched as a part of the text.
        case Stand::SparseFile: return "it holds more than";
    }
    return "";
}

fs::file_type TypeOf(Stand stand) {
    switch (stand) {
        case Stand::Pipe: return fs::file_type::fifo;
        // The type of the link itself, as `symlink_status` gives it; `status` would follow it to
        // the device.
        case Stand::LinkToZeros: return fs::file_type::symlink;
        case Stand::Folder: return fs::file_type::directory;
        case Stand::SparseFile: return fs::file_type::regular;
    }
    return fs::file_type::none;
}

void PutInPlace(const std::string& path, Stand stand) {
    // Removes a link without touching its target, and accepts a path where nothing is.
    fs::remove_all(path);
    Platform::MakeFolders(fs::path(path).parent_path());
    switch (stand) {
        case Stand::Pipe:
            if (mkfifo(path.c_str(), 0600) != 0) throw Platform::FileError("Can't make the pipe " + path);
            break;
        case Stand::LinkToZeros: fs::create_symlink("/dev/zero", path); break;
        case Stand::Folder: Platform::MakeFolders(path); break;
        case Stand::SparseFile:
            Platform::WriteFile(path, "");
            // Needs the file to exist already. The wide type matters, since 3 << 30 doesn't fit an
            // int of 32 bits.
            fs::resize_file(path, std::uintmax_t{3} << 30);
            break;
    }
}

std::string Outcome(std::function<void()> call) {
    // Shared with the thread, which may still need the promise after this function has given up on
    // it. For the same reason, whatever `call` refers to must outlive a hang.
    auto result = std::make_shared<std::promise<std::string>>();
    std::future<std::string> outcome = result->get_future();
    std::thread([call = std::move(call), result] {
        try {
            call();
            result->set_value("nothing");
        } catch (const std::exception& error) {
            result->set_value(error.what());
        }
    }).detach();
    return outcome.wait_for(std::chrono::seconds(5)) == std::future_status::ready ? outcome.get() : "hangs";
}

pid_t EndedProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

}  // namespace Morwick::HostileFiles

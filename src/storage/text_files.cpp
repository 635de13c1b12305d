/*
 * Writes text files on worker threads while keeping the work on each path in order. A write joins
 * the queue of its path on the calling thread, and a worker drains that queue later. Reading,
 * testing for and removing a file drain the same queue first, so they come after the writes added
 * before them.
 */
#include "storage/text_files.h"

#include <fmt/core.h>

#include <deque>
#include <filesystem>
#include <future>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "platform/files.h"
#include "runtime/core/per_run.h"
#include "runtime/core/workers.h"
#include "runtime/services/folders.h"

namespace Morwick {
namespace {

/// The pending writes of one path. Whichever thread needs them done does them, so nobody waits for a free worker.
class WriteQueue {
public:
    // The future is fetched under the lock, before a `Drain` can take the task away. It is shared
    // because `get` of a plain future can't be called on the const capture in `WriteAsync`.
    std::shared_future<void> Add(std::packaged_task<void()> write) {
        const std::scoped_lock lock(_queueMutex);
        return _pending.emplace_back(std::move(write)).get_future();
    }

    void Drain() {
        // Held until the last write is done. Otherwise a second caller could find the queue empty
        // and read the file while the first is still writing it. An error stays in the future of
        // its own task, so the later writes still run.
        const std::scoped_lock writing(_fileMutex);
        for (auto& write : TakePending()) write();
    }

private:
    // Empties the queue in one short step, so that `Add` needn't wait for the disk.
    std::deque<std::packaged_task<void()>> TakePending() {
        const std::scoped_lock lock(_queueMutex);
        return std::exchange(_pending, {});
    }

    std::mutex _queueMutex;
    std::mutex _fileMutex;
    std::deque<std::packaged_task<void()>> _pending;
};

struct WriteQueues {
    std::unordered_map<std::string, std::shared_ptr<WriteQueue>> byPath;
};

// The map has no lock, so the async functions look up the queue before they hand work to a worker.
// Paths are compared as text: two spellings of one file get separate queues.
std::shared_ptr<WriteQueue> QueueOf(const std::string& path) {
    auto& queue = PerRun<WriteQueues>().byPath[path];
    if (!queue) queue = std::make_shared<WriteQueue>();
    return queue;
}

void RequireFolderOf(const std::string& path) {
    // With an error code the check gives false instead of throwing, so the caller sees a
    // `FileError` in that case too.
    std::error_code ignored;
    if (!std::filesystem::is_directory(std::filesystem::path(path).parent_path(), ignored)) {
        throw Platform::FileError(fmt::format("Can't write {}: its folder doesn't exist", path));
    }
}

std::string ReadText(const std::string& path) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    std::string text = Platform::ReadFile(path).value_or("");
    if (text.starts_with(byteOrderMark)) text.erase(0, byteOrderMark.size());
    return text;
}

}  // namespace

Task<> TextFiles::WriteAsync(const std::string& path, std::string text, MissingFolder missingFolder) {
    const auto write = [path, text = std::move(text), missingFolder, dataFolder = Folders::PersistentData()] {
        if (missingFolder == MissingFolder::Fail) {
            // Only the data folder itself is made; a missing folder below it still makes the next
            // line throw.
            if (path.starts_with(dataFolder)) Platform::MakeFolders(dataFolder);
            RequireFolderOf(path);
        }
        Platform::WriteFile(path, text, Platform::FileAccess::OwnerOnly);
    };
    const auto queue = QueueOf(path);
    // The write is queued while the lambda is built, so the order of calls is the order of writes.
    // Another thread may have done it by the time the worker runs; `outcome` then holds the
    // result, and `get` rethrows its error.
    return Workers::Run([queue, outcome = queue->Add(std::packaged_task<void()>(write))] {
        queue->Drain();
        outcome.get();
    });
}

std::string TextFiles::Read(const std::string& path) {
    QueueOf(path)->Drain();
    return ReadText(path);
}

Task<std::string> TextFiles::ReadAsync(std::string path) {
    // Shared with the worker, which fills it before `reading` completes.
    const auto text = std::make_shared<std::string>();
    const Task<> reading = Workers::Run([queue = QueueOf(path), path, text] {
        queue->Drain();
        *text = ReadText(path);
    });
    co_await reading;
    co_return std::move(*text);
}

bool TextFiles::Exists(const std::string& path) {
    QueueOf(path)->Drain();
    return Platform::FileExists(path);
}

void TextFiles::Remove(const std::string& path) {
    // A write still pending would otherwise bring the file back after its removal.
    QueueOf(path)->Drain();
    Platform::RemoveFile(path);
}

std::string FilePathExtension::GetPath(const std::string& fileName, const std::string& extension,
                                       const std::string& folderName) {
    const std::string folder = Folders::PersistentData() + (folderName.empty() ? "" : "/" + folderName);
    return fmt::format("{}/{}.{}", folder, fileName, extension);
}

}  // namespace Morwick

/*
 * Keeps small tables in files, each encoded with `BinMsg`. A `Data` reads its file once, when it
 * is made; changes then touch only its table and set `_dirty`, until `Save` writes the whole table
 * through the free functions below. Those work on a file directly and know nothing of open stores.
 */
#include "storage/prefs.h"

#include <filesystem>

#include "platform/files.h"
#include "platform/log.h"
#include "runtime/core/per_run.h"
#include "runtime/services/folders.h"
#include "storage/codecs/bin_msg.h"

namespace Morwick::Prefs {
namespace {

// `Data` has no default constructor, so this wrapper supplies the id for `PerRun`.
struct DefaultStore {
    Data data = Load("defaults");
};

const std::string& BaseFolder(bool temporary) { return temporary ? Folders::Cache() : Folders::PersistentData(); }

// Only builds the text, where `GetPath` also makes the folder.
std::string PathOf(const std::string& id, const std::string& folderName, bool temporary) {
    return fmt::format("{}/{}/prefs-{}.txt", BaseFolder(temporary), folderName, id);
}

}  // namespace

Data::Data(std::string id, std::string folderName, bool temporary)
    : _id(std::move(id)), _folderName(std::move(folderName)), _temporary(temporary) {
    // Such a store lives in memory only: `Write` skips an empty id as well, yet `Save` still
    // clears `_dirty`.
    if (_id.empty()) return;
    // Without the double slash of an empty folder name, for the log.
    const std::string path = std::filesystem::path(PathOf(_id, _folderName, _temporary)).lexically_normal();
    BinMsg::ReadTable read;
    try {
        // Inside the `try`, so that a `FileError` from making the folder is logged like a damaged
        // file instead of leaving the constructor.
        CheckDirectory(BaseFolder(_temporary), _folderName);
        const std::optional<std::string> bytes = Platform::ReadFile(path);
        if (!bytes) return;
        read = BinMsg::DecodeTable(*bytes);
    } catch (const Platform::FileError& error) {
        read.problem = error.what();
    }
    // Taken before the problem is looked at, since a damaged file can give both a problem and the
    // entries ahead of it.
    _table = std::move(read.table);
    if (read.problem.empty()) return;

    // The damaged file is kept, so that the next save doesn't destroy what it may still hold.
    const std::string kept = _table.empty() ? ""
                                            : fmt::format(" with the {} {} before the damage", _table.size(),
                                                          _table.size() == 1 ? "entry" : "entries");
    Log::Error("The preferences in {} can't be read, and start afresh{}: {}", path, kept, read.problem);
    // If the file can't be set aside, the store stays unchanged, so nothing is written over it
    // here.
    if (!Platform::SetFileAside(path) || _table.empty()) return;
    // Until they are written again, those entries are only here.
    _dirty = true;
    // A failed write must not cost the caller the store. `_dirty` is still set then, so the next
    // `Save` tries again.
    try {
        Save();
    } catch (const Platform::FileError& error) {
        Log::Error("{}", error.what());
    }
}

Value Data::operator[](const Value& key) const {
    const Value* value = _table.Find(key);
    return value ? *value : Value();
}

void Data::Set(Value key, Value value) {
    _table.Set(std::move(key), std::move(value));
    _dirty = true;
}

void Data::DeleteKey(const Value& key) {
    // With an empty table there is nothing to delete and no reason to write. Otherwise the store
    // counts as changed even when the key was absent.
    if (_table.empty()) return;
    _table.Remove(key);
    _dirty = true;
}

void Data::SetData(Hashtable table) {
    // Replacing nothing with nothing is no change; other tables aren't compared, so an equal one
    // still causes a write.
    if (_table.empty() && table.empty()) return;
    _table = std::move(table);
    _dirty = true;
}

void Data::Save(bool force) {
    // Kept in the member, so that a forced save that throws is repeated by the next plain one. The
    // flag is cleared only after the write has returned.
    _dirty |= force;
    if (!_dirty) return;
    Prefs::Save(_id, _table, _folderName, _temporary);
    _dirty = false;
}

Data& Defaults() { return PerRun<DefaultStore>().data; }

void Remove(const std::string& id, const std::string& folderName, bool temporary) {
    if (!id.empty()) Platform::RemoveFile(GetPath(id, folderName, temporary));
}

void CheckDirectory(const std::string& baseDirectory, const std::string& folderName) {
    if (!folderName.empty()) Platform::MakeFolders(baseDirectory + "/" + folderName);
}

std::string GetPath(const std::string& id, const std::string& folderName, bool temporary) {
    CheckDirectory(BaseFolder(temporary), folderName);
    return PathOf(id, folderName, temporary);
}

std::optional<std::string> Read(const std::string& id, const std::string& folderName, bool temporary) {
    return id.empty() ? std::nullopt : Platform::ReadFile(GetPath(id, folderName, temporary));
}

void Write(const std::string& id, std::string_view bytes, const std::string& folderName, bool temporary) {
    if (!id.empty()) Platform::WriteFile(GetPath(id, folderName, temporary), bytes);
}

void Save(const std::string& id, const Value& value, const std::string& folderName, bool temporary) {
    Write(id, BinMsg::Encode(value), folderName, temporary);
}

Value LoadValue(const std::string& id, const std::string& folderName, bool temporary) {
    return BinMsg::Decode(Read(id, folderName, temporary).value_or(""));
}

}  // namespace Morwick::Prefs

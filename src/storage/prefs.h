#pragma once

#include <optional>
#include <string>

#include "storage/value.h"

/// Preference files: each holds one small table, and is rewritten whole at every save. Main thread only.
///
/// A file is named by an id, a folder (which may be empty) and whether it lies in the cache rather than among the
/// lasting data. An empty id names no file.
namespace Morwick::Prefs {

/// One open store. Two that were opened on the same file have separate tables.
class Data {
public:
    /// Reads the file. One that is missing gives an empty store. One that is damaged is logged and set aside; the store
    /// keeps the entries that read whole before the damage, and writes them to a new file at once.
    Data(std::string id, std::string folderName, bool temporary);

    /// The stored value when it is a `T`; otherwise `defaultValue`.
    template <class T>
    T Get(const Value& key, T defaultValue) const {
        const Value value = (*this)[key];
        const T* typed = value.Find<T>();
        return typed ? *typed : defaultValue;
    }
    /// None for an absent key or a stored null. Throws `CastError` for a value of another type.
    template <class T>
    std::optional<T> Get(const Value& key) const {
        return (*this)[key].GetOptional<T>();
    }
    /// Null for an absent key.
    Value operator[](const Value& key) const;
    bool HasKey(const Value& key) const { return _table.Find(key) != nullptr; }

    void Set(Value key, Value value);
    void DeleteKey(const Value& key);
    void DeleteAll() { SetData({}); }
    void SetData(Hashtable table);
    /// The table itself. Changes made through it don't mark the store as changed.
    Hashtable& GetData() { return _table; }

    /// Whether the table holds changes that are not yet written.
    bool IsDirty() const { return _dirty; }
    /// Replaces the file in one step, if anything changed or `force` is set. When that fails it throws, the old file
    /// stays, and the next save tries again.
    void Save(bool force = false);

    auto begin() const { return _table.begin(); }
    auto end() const { return _table.end(); }

private:
    bool _dirty = false;
    std::string _id;
    std::string _folderName;
    bool _temporary;
    Hashtable _table;
};

inline Data Load(std::string id, std::string folderName = {}, bool temporary = false) {
    return {std::move(id), std::move(folderName), temporary};
}

/// The store "defaults", opened on first use and kept for the run.
Data& Defaults();

// Shortcuts to that store.
inline bool HasKey(const Value& key) { return Defaults().HasKey(key); }
inline Value Get(const Value& key) { return Defaults()[key]; }
template <class T>
std::optional<T> Get(const Value& key) {
    return Defaults().Get<T>(key);
}
template <class T>
T Get(const Value& key, T defaultValue) {
    return Defaults().Get(key, std::move(defaultValue));
}
inline void Set(Value key, Value value) { Defaults().Set(std::move(key), std::move(value)); }
inline void DeleteKey(const Value& key) { Defaults().DeleteKey(key); }
inline void DeleteAll() { Defaults().DeleteAll(); }
inline void Save(bool force = false) { Defaults().Save(force); }

/// Deletes the file. Stores that are open keep their tables.
void Remove(const std::string& id, const std::string& folderName = {}, bool temporary = false);

/// Makes the folder, unless its name is empty.
void CheckDirectory(const std::string& baseDirectory, const std::string& folderName);
/// Also makes the folder.
std::string GetPath(const std::string& id, const std::string& folderName, bool temporary);
/// The file's bytes; none when there is no file.
std::optional<std::string> Read(const std::string& id, const std::string& folderName, bool temporary);
void Write(const std::string& id, std::string_view bytes, const std::string& folderName, bool temporary);

/// Writes any value as the whole file, without a store.
void Save(const std::string& id, const Value& value, const std::string& folderName, bool temporary);
/// The whole file's value; null when there is no file. Throws `FormatError` for a damaged one.
Value LoadValue(const std::string& id, const std::string& folderName, bool temporary);

/// The same as a `T`. Throws `CastError` for a value of another type.
template <class T>
std::optional<T> Load(const std::string& id, const std::string& folderName, bool temporary) {
    return LoadValue(id, folderName, temporary).GetOptional<T>();
}

}  // namespace Morwick::Prefs

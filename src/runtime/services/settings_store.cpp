/*
 * Holds the settings in a map, read from a JSON file when the store is made and written back whole
 * after a change. The free functions share one store through PerRun and check the type of what
 * they read. A flag marks changes that are not on disk; it falls only after a successful write, so
 * a failed one is tried again at the next change or Save.
 */
#include "runtime/services/settings_store.h"

#include <map>

#include "platform/files.h"
#include "platform/log.h"
#include "runtime/core/data.h"
#include "runtime/core/per_run.h"
#include "runtime/services/folders.h"

namespace Morwick::SettingsStore {

namespace {

class Store {
public:
    Store() {
        try {
            if (const auto text = Platform::ReadFile(_path)) {
                const Data document = Data::FromJson(*text);
                _values.insert(document.AsMap().begin(), document.AsMap().end());
            }
        } catch (const std::exception& error) {
            Log::Error("The settings in {} can't be read, and start afresh: {}", _path, error.what());
            Platform::SetFileAside(_path);
        }
    }

    /// Null when the key is absent.
    const Data& Get(const std::string& key) const {
        // One shared null value, so that an absent key can be answered by reference too.
        static const Data absent;
        const auto found = _values.find(key);
        return found == _values.end() ? absent : found->second;
    }

    void Set(const std::string& key, Data value) {
        // Compares before the assignment, which would make both equal. Setting the value already
        // held writes nothing, unless an earlier write failed.
        _unsaved |= Get(key) != value;
        _values[key] = std::move(value);
        Save();
    }

    void Delete(const std::string& key) {
        _unsaved |= _values.erase(key) > 0;
        Save();
    }

    void Clear() {
        _unsaved |= !_values.empty();
        _values.clear();
        Save();
    }

    void Save() {
        if (!_unsaved) return;
        try {
            Platform::WriteFile(_path, Data(Data::Map(_values.begin(), _values.end())).ToJson(2));
            _unsaved = false;
        } catch (const Platform::FileError& error) {
            Log::Error("{}", error.what());
        }
    }

private:
    // Declared before the values and set before the constructor's body runs, which reads from it.
    std::string _path = Folders::PersistentData() + "/settings.json";
    std::map<std::string, Data> _values;
    bool _unsaved = false;
};

}  // namespace

int GetInt(const std::string& key, int fallback) {
    const Data& value = PerRun<Store>().Get(key);
    // A float is not rounded: a key that holds 2.5 answers the fallback.
    return value.IsInteger() ? static_cast<int>(value.AsInteger()) : fallback;
}

float GetFloat(const std::string& key, float fallback) {
    const Data& value = PerRun<Store>().Get(key);
    // A value held as an integer answers the fallback, not its float equivalent.
    return value.IsNumber() && !value.IsInteger() ? value.AsFloat() : fallback;
}

std::string GetString(const std::string& key, const std::string& fallback) {
    const Data& value = PerRun<Store>().Get(key);
    return value.IsString() ? value.AsString() : fallback;
}

void SetInt(const std::string& key, int value) { PerRun<Store>().Set(key, value); }

void SetFloat(const std::string& key, float value) { PerRun<Store>().Set(key, value); }

void SetString(const std::string& key, const std::string& value) { PerRun<Store>().Set(key, value); }

bool HasKey(const std::string& key) { return !PerRun<Store>().Get(key).IsNull(); }

void DeleteKey(const std::string& key) { PerRun<Store>().Delete(key); }

void DeleteAll() { PerRun<Store>().Clear(); }

void Save() { PerRun<Store>().Save(); }

}  // namespace Morwick::SettingsStore

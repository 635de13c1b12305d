#pragma once

#include "runtime/core/errors.h"
#include "storage/prefs.h"

namespace Morwick {

/// A preference file that is saved at every change.
class SavedPrefs {
public:
    explicit SavedPrefs(const char* id) : _data(Prefs::Load(id)) {}

    int Int(const char* key, int fallback = 0) const { return _data.Get(key, fallback); }
    bool Bool(const char* key) const { return _data.Get(key, false); }

    /// A full disk must not stop what the child is doing; the next save tries again.
    void Set(const char* key, Value value) {
        _data.Set(key, std::move(value));
        Save();
    }
    void Save() {
        RunGuarded("Saving preferences", [this] { _data.Save(); });
    }

private:
    Prefs::Data _data;
};

}  // namespace Morwick

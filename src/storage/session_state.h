#pragma once

#include <any>
#include <string>

/// Values that outlive a scene but not the run. Nothing here is ever written to storage.
namespace Morwick::SessionState {

/// Replaces whatever is stored under the key. An empty value reads as missing.
void Set(const std::string& key, std::any value);
/// Stores a literal as a `std::string`.
inline void Set(const std::string& key, const char* text) { Set(key, text ? std::any(std::string(text)) : std::any()); }

/// Null when nothing is stored under the key.
const std::any* Find(const std::string& key);

/// The stored value when it is a `T`; otherwise `defaultValue`.
template <class T>
T Get(const std::string& key, T defaultValue) {
    const T* value = std::any_cast<T>(Find(key));
    return value ? *value : defaultValue;
}
inline std::string Get(const std::string& key, const char* defaultValue) { return Get<std::string>(key, defaultValue); }

}  // namespace Morwick::SessionState

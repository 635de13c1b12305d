#pragma once

#include <any>
#include <memory>
#include <string>

/// Values that outlive a scene but not the run. Nothing here is ever written to storage.
namespace Morwick::SessionState {

/// Replaces whatever is stored under the key. An empty value reads as missing.
void Set(const std::string& key, std::any value);
/// Stores a literal as a `std::string`.
inline void Set(const std::string& key, const char* text) { Set(key, text ? std::any(std::string(text)) : std::any()); }

/// An object of any class.
struct SharedObject {
    std::shared_ptr<void> object;
    /// Throws the object's address as a pointer to its class, since only a `catch` finds any base at run time.
    void (*throwAddress)(void* object);
};

/// Shares an object, which can be read back as its class or as any public base of that.
template <class T>
void Set(const std::string& key, std::shared_ptr<T> object) {
    // The pointer is thrown so that a handler for a base class converts it as a cast would.
    const auto throwAddress = [](void* address) {
        throw static_cast<T*>(address);  // NOLINT(misc-throw-by-value-catch-by-reference): see above
    };
    const SharedObject shared{std::move(object), throwAddress};
    Set(key, shared.object ? std::any(shared) : std::any());
}

/// Null when nothing is stored under the key.
const std::any* Find(const std::string& key);

/// The stored value when it is a `T`; otherwise `defaultValue`.
template <class T>
T Get(const std::string& key, T defaultValue) {
    if (const T* value = std::any_cast<T>(Find(key))) return *value;
    return defaultValue;
}
template <class T>
std::shared_ptr<T> Get(const std::string& key, std::shared_ptr<T> defaultValue) {
    const auto* shared = std::any_cast<SharedObject>(Find(key));
    try {
        if (shared) shared->throwAddress(shared->object.get());
    } catch (T* object) {  // NOLINT(misc-throw-by-value-catch-by-reference): see Set
        return {shared->object, object};
    } catch (void*) {  // NOLINT(misc-throw-by-value-catch-by-reference): an object of another class
        return defaultValue;
    }
    return defaultValue;
}
inline std::string Get(const std::string& key, const char* defaultValue) { return Get<std::string>(key, defaultValue); }

}  // namespace Morwick::SessionState

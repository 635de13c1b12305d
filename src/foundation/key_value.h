#pragma once

#include <fmt/core.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/core/ordered_map.h"
#include "runtime/core/type_info.h"

namespace Morwick {

/// A map in which storing under a key that is present replaces the value.
template <class Key, class Value>
class KeyValueData {
public:
    const OrderedMap<Key, Value>& GetData() const { return _data; }
    bool Contains(const Key& key) const { return _data.contains(key); }
    void UpdateOrAdd(const Key& key, Value value) { _data[key] = std::move(value); }

    std::optional<Value> TryGetValue(const Key& key) const {
        const Value* value = _data.Find(key);
        return value ? std::optional<Value>(*value) : std::nullopt;
    }

    /// All values, in the order of their keys' arrival.
    std::vector<Value> GetValue() const {
        std::vector<Value> values;
        for (const auto& entry : _data) values.push_back(entry.second);
        return values;
    }

private:
    OrderedMap<Key, Value> _data;
};

/// A map that makes a missing value when it is first asked for.
template <class Key, class Value>
class DynamicDictionaryHandler {
public:
    using ValueFactory = std::function<Value()>;

    explicit DynamicDictionaryHandler(ValueFactory factory, KeyValueData<Key, Value> lastSavedData = {})
        : _factory(std::move(factory)), _data(std::move(lastSavedData)) {
        if (!_factory) throw ArgumentError(fmt::format("Factory for {} creation is null!", NameOfType(typeid(Value))));
    }

    const KeyValueData<Key, Value>& GetData() const { return _data; }
    void UpdateOrAdd(const Key& key, Value newValue) { _data.UpdateOrAdd(key, std::move(newValue)); }

    Value GetValue(const Key& key) {
        if (!_data.Contains(key)) _data.UpdateOrAdd(key, _factory());
        return _data.GetData().at(key);
    }

private:
    ValueFactory _factory;
    KeyValueData<Key, Value> _data;
};

/// Keeps one instance for each key that it is asked for, and remembers the key in use.
template <class Key, class Value>
class ValueInstances {
public:
    using InstanceFactory = std::function<Value(const Key&)>;

    explicit ValueInstances(InstanceFactory factory) : _instanceFactory(std::move(factory)) {}
    ValueInstances(InstanceFactory factory, const Key& defaultKey) : ValueInstances(std::move(factory)) {
        GetCurrentInstance(defaultKey);
    }

    /// The key becomes current only once its instance exists.
    Value& GetCurrentInstance(const Key& key) {
        auto found = _instances.find(key);
        if (found == _instances.end()) found = _instances.emplace(key, _instanceFactory(key)).first;
        _currentKey = key;
        return found->second;
    }

    bool IsTheCurrentKey(const Key& key) const { return _currentKey == key; }

private:
    std::map<Key, Value> _instances;
    std::optional<Key> _currentKey;
    InstanceFactory _instanceFactory;
};

/// The same, for a key that a callback tells.
template <class Key, class Value>
class Instances {
public:
    using KeyGetter = std::function<Key()>;
    using InstanceFactory = std::function<Value()>;

    Instances(KeyGetter keyGetter, InstanceFactory factory)
        : _keyGetter(std::move(keyGetter)),
          _instances([factory = std::move(factory)](const Key& /*key*/) { return factory(); }, _keyGetter()) {}

    Value& GetCurrentInstance() { return _instances.GetCurrentInstance(_keyGetter()); }
    bool IsTheCurrentKey(const Key& key) const { return _instances.IsTheCurrentKey(key); }

private:
    KeyGetter _keyGetter;
    ValueInstances<Key, Value> _instances;
};

/// A map that only a subclass or its data fills.
template <class Key, class Value>
class DictionaryGeneric {
public:
    /// Throws `KeyNotFoundError`.
    const Value& GetValue(const Key& key) const { return _dictionary.at(key); }

protected:
    OrderedMap<Key, Value> _dictionary;
};

}  // namespace Morwick

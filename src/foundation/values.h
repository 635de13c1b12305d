#pragma once

#include <fmt/core.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "runtime/core/errors.h"
#include "runtime/core/per_run.h"

namespace Morwick {

namespace Detail {

template <class T>
concept PointerLike = std::is_pointer_v<T> || requires(const T& value) {
    value.operator->();
};

/// True for an empty pointer, asset or handle; a plain value is never absent.
template <class T>
bool IsAbsent([[maybe_unused]] const T& value) {
    if constexpr (PointerLike<T>) {
        return !value;
    } else {
        return false;
    }
}

}  // namespace Detail

/// A result that may be missing. Unlike `std::optional` it refuses to hold an empty pointer, asset or handle.
template <class T>
class Maybe {
public:
    static const Maybe None;

    constexpr Maybe() = default;
    Maybe(T value) : _value(std::move(value)) {
        if (Detail::IsAbsent(*_value)) throw ArgumentError("Value cannot be null!");
    }

    bool HasValue() const { return _value.has_value(); }

    const T& Value() const {
        if (!_value) throw InvalidOperationError("Can't invoke 'Maybe.Value' when HasValue is `false`.");
        return *_value;
    }

    template <class MakeError>
    const T& OrElseThrow(MakeError makeError) const {
        if (!_value) throw makeError();
        return *_value;
    }

    template <class Map>
    auto Select(Map map) const {
        using Result = Maybe<std::remove_cvref_t<decltype(map(*_value))>>;
        return _value ? Result(map(*_value)) : Result();
    }

    bool operator==(const Maybe&) const = default;

private:
    std::optional<T> _value;
};

template <class T>
const Maybe<T> Maybe<T>::None{};

}  // namespace Morwick

/// That of the value; all ones for `None`.
template <class T>
requires requires(const T& value) { std::hash<T>{}(value); }
struct std::hash<Morwick::Maybe<T>> {
    std::size_t operator()(const Morwick::Maybe<T>& maybe) const {
        return maybe.HasValue() ? std::hash<T>{}(maybe.Value()) : static_cast<std::size_t>(-1);
    }
};

namespace Morwick {

/// A box in which an asynchronous load leaves its result. Copies share the one value, so pass it by value.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T value) { SetValue(std::move(value)); }
    // Moving copies, so that no box is ever left without its value.
    Ref(const Ref&) = default;
    Ref& operator=(const Ref&) = default;

    T& Value() const { return *_value; }
    void SetValue(T value) const { *_value = std::move(value); }
    operator const T&() const { return *_value; }
    /// Of the object itself where the box holds a pointer, and empty for an empty one.
    std::string ToString() const {
        if constexpr (Detail::PointerLike<T>) {
            return *_value ? fmt::format("{}", **_value) : std::string();
        } else {
            return fmt::format("{}", *_value);
        }
    }

private:
    std::shared_ptr<T> _value = std::make_shared<T>();
};

/// An error about one named value, which takes the place of "{0}" in the message.
class NamedValueException : public InvalidOperationError {
public:
    NamedValueException(const std::string& valueName, std::string_view messageFormat)
        : InvalidOperationError(fmt::format(fmt::runtime(messageFormat), valueName)), _valueName(valueName) {}

    const std::string& ValueName() const { return _valueName; }

private:
    std::string _valueName;
};

struct AlreadySetException : NamedValueException {
    static constexpr const char* MESSAGE = "The value \"{0}\" has already been set.";

    explicit AlreadySetException(const std::string& valueName) : NamedValueException(valueName, MESSAGE) {}
};

/// A value that is fixed at construction, and reports any attempt to replace it.
template <class T>
class SetterOnce {
public:
    SetterOnce(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }
    [[noreturn]] void SetValue(const T& value) { throw AlreadySetException(fmt::format("{}", value)); }
    operator const T&() const { return _value; }

private:
    T _value;
};

struct SingleUseSharedDataException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One slot for each type, whose value can be taken once.
template <class T>
class SingleUseSharedData {
public:
    static void SetData(T value) { PerRun<SingleUseSharedData>()._data = std::move(value); }

    static T TakeData() {
        auto data = std::exchange(PerRun<SingleUseSharedData>()._data, std::nullopt);
        if (!data || Detail::IsAbsent(*data)) throw SingleUseSharedDataException("T");
        return std::move(*data);
    }

private:
    std::optional<T> _data;
};

/// A flag that reading lowers.
class Trigger {
public:
    explicit Trigger(bool startValue = true) : _trigger(startValue) {}

    bool Value() { return std::exchange(_trigger, false); }
    void Reactivate() { _trigger = true; }

private:
    bool _trigger;
};

}  // namespace Morwick

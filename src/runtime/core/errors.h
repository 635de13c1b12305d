#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Morwick {

/// An argument that the operation can't accept.
class ArgumentError : public std::invalid_argument {
public:
    explicit ArgumentError(const std::string& message, std::string parameter = {})
        : std::invalid_argument(message), _parameter(std::move(parameter)) {}

    const std::string& Parameter() const { return _parameter; }

private:
    std::string _parameter;
};

/// An argument that is absent.
struct ArgumentNullError : ArgumentError {
    using ArgumentError::ArgumentError;
};

/// A call that the object's state doesn't allow.
struct InvalidOperationError : std::logic_error {
    using std::logic_error::logic_error;
};

/// A look-up of a key that isn't there.
struct KeyNotFoundError : std::out_of_range {
    using std::out_of_range::out_of_range;
};

/// Text, bytes or data that don't have the expected form.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value of another type than the one asked for.
struct CastError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The use of an object through a handle that is empty or has outlived it.
struct MissingObjectError : std::logic_error {
    using std::logic_error::logic_error;
};

std::string MessageOf(const std::exception_ptr& error);

/// Logs the exception being handled as an error that happened in `where`.
void LogCurrentException(std::string_view where);

/// The boundary of a callback: an exception is logged, and the caller goes on.
template <class Action>
void RunGuarded(std::string_view where, Action&& action) {
    try {
        action();
    } catch (...) {
        LogCurrentException(where);
    }
}

}  // namespace Morwick

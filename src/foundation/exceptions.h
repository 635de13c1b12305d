#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "runtime/core/reflection.h"

namespace Morwick {

/// The details of one kind of `Exception`.
struct ExceptionArgs {
    virtual ~ExceptionArgs() = default;
    virtual std::string Message() const { return {}; }
};

/// An error that is told from others by the type of its details, whose message follows its own in brackets.
template <std::derived_from<ExceptionArgs> Details>
class Exception final : public std::runtime_error {
public:
    static constexpr const char* C_ARGS = "Args";

    explicit Exception(const std::string& message, std::exception_ptr innerException = nullptr)
        : Exception(std::nullopt, message, std::move(innerException)) {}
    Exception(std::optional<Details> args, const std::string& message, std::exception_ptr innerException = nullptr)
        : std::runtime_error(args ? message + "(" + args->Message() + ")" : message),
          _args(std::move(args)),
          _message(message),
          _innerException(std::move(innerException)) {}

    /// From what `GetObjectData` wrote. Both need described details.
    static Exception FromObjectData(const Data& record) {
        return {FromData<std::optional<Details>>(record.At(C_ARGS)), record.At("Message").AsString()};
    }
    Data GetObjectData() const { return Data::Map{{C_ARGS, ToData(_args)}, {"Message", _message}}; }

    const std::optional<Details>& Args() const { return _args; }
    const std::exception_ptr& InnerException() const { return _innerException; }

private:
    std::optional<Details> _args;
    std::string _message;
    std::exception_ptr _innerException;
};

}  // namespace Morwick

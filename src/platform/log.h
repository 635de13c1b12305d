#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

/// The debug log. Safe to use from any thread.
namespace Morwick::Log {

enum class Level { Message, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

/// Sends all lines to `sink` (an empty one restores standard error) and answers the sink it replaces.
Sink SetSink(Sink sink);

void Write(Level level, std::string_view text);

/// How much of a value `Quoted` shows, in bytes.
inline constexpr std::size_t QuotedLength = 120;

/// A value from outside the app (an address, a setting, a header), as a log line should show it: in quotation marks,
/// with quotation marks, backslashes and control characters escaped, and cut after `QuotedLength` bytes, between whole
/// characters, with "…" and the whole length after the closing mark.
std::string Quoted(std::string_view value);

template <class... Args>
void Message(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Message, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace Morwick::Log

/*
 * Passes lines of the log to a replaceable sink, or to standard error while none is set, and makes
 * outside values fit to print. `SetSink` and `Write` share one lock, which `Write` holds while the
 * sink runs.
 */
#include "platform/log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <utility>

namespace Morwick::Log {
namespace {

// Recursive, since a sink may itself call `Write` on the same thread, which would lock up on a
// plain mutex.
std::recursive_mutex sinkMutex;
Sink currentSink;

std::string_view PrefixOf(Level level) {
    switch (level) {
        case Level::Warning: return "warning: ";
        case Level::Error: return "error: ";
        default: return "";
    }
}

/// Whether the byte begins a character of UTF-8, rather than continuing one.
bool BeginsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U; }

}  // namespace

std::string Quoted(std::string_view value) {
    // A cut inside a character moves back to its first byte: when a two-byte one fills bytes 119
    // and 120, counted from 0, `shown` drops from 120 to 119.
    std::size_t shown = std::min(value.size(), QuotedLength);
    while (shown < value.size() && shown > 0 && !BeginsCharacter(value[shown])) --shown;
    std::string quoted = "\"";
    for (const char character : value.substr(0, shown)) {
        const auto byte = static_cast<unsigned char>(character);
        if (character == '"' || character == '\\') {
            quoted += '\\';
            quoted += character;
        } else if (byte < 0x20U || byte == 0x7FU) {
            quoted += fmt::format("\\x{:02x}", byte);
        } else {
            quoted += character;
        }
    }
    quoted += '"';
    if (shown < value.size()) quoted += fmt::format("… ({} bytes)", value.size());
    return quoted;
}

Sink SetSink(Sink sink) {
    const std::scoped_lock lock(sinkMutex);
    return std::exchange(currentSink, std::move(sink));
}

void Write(Level level, std::string_view text) {
    const std::scoped_lock lock(sinkMutex);
    if (currentSink) return currentSink(level, text);
    // Not fmt::print, which throws when standard error is closed.
    std::fputs(fmt::format("{}{}\n", PrefixOf(level), text).c_str(), stderr);
}

}  // namespace Morwick::Log

#include "platform/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace Morwick::Log {
namespace {

std::recursive_mutex sinkMutex;
Sink currentSink;

std::string_view PrefixOf(Level level) {
    switch (level) {
        case Level::Warning: return "warning: ";
        case Level::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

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

#pragma once

#include <chrono>
#include <string>

namespace Morwick::Platform {

inline constexpr const char* PlatformName = "Linux";

/// Such as "Debian 12 / Linux 6.1.0".
std::string OsDescription();

/// The English name of the user's language, or "Unknown".
std::string SystemLanguage();

/// How far the local time zone is ahead of UTC when there is no daylight saving.
std::chrono::seconds BaseUtcOffset();

/// Has the calling thread give way to the process's others whenever they want the processor, as work in the background
/// should, so that it never holds up a frame; it still gets whatever they leave. Where the system refuses, nothing
/// changes.
void LowerThreadPriority();

/// Whether the text is an IPv4 or IPv6 address and nothing else.
bool IsIpAddress(const std::string& text);

}  // namespace Morwick::Platform

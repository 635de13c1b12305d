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

/// Whether the text is an IPv4 or IPv6 address and nothing else.
bool IsIpAddress(const std::string& text);

}  // namespace Morwick::Platform

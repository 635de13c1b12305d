#pragma once

#include <string>
#include <string_view>

#include "runtime/core/task.h"

namespace Morwick {

/// How the app introduces this device to its server.
namespace DeviceInfo {

/// The server knows no other kind of system.
inline constexpr const char* OS = "Android";

/// 16 random hexadecimal digits, made once for an installation. They say nothing about the machine.
std::string DeviceId();
std::string AppId();
std::string OSVersion();
/// The system's language by its English name.
std::string Language();

/// The public address, as the page of the setting `ipEchoUrl` tells it; empty when there is no such page or answer.
Task<std::string> GetIPAddressAsync();

/// A description of a system up to the character before its first "/"; all of it when that leaves nothing.
std::string VersionIn(const std::string& osDescription);
/// What stands between a page's first ": " and the next "<", if that is an address; otherwise empty.
std::string AddressIn(std::string_view page);

}  // namespace DeviceInfo

namespace CustomUserId {
/// A GUID that is made once for an installation.
std::string GetCustomUserId();
}  // namespace CustomUserId

}  // namespace Morwick

#pragma once

#include <optional>
#include <string>

#include "runtime/core/task.h"

namespace Morwick {

/// Gives this run the user's own folders, and the desktop's services in place of the stand-ins.
void UseDesktopServices();

/// What the desktop answers through its session bus, asked on threads of their own.
namespace DesktopServices {
/// None also when the key store doesn't answer within a few seconds.
Task<std::optional<std::string>> LoadSecretKey();
/// False also when the bus doesn't answer within a few seconds.
Task<bool> NotificationsAllowed();
}  // namespace DesktopServices

}  // namespace Morwick

#pragma once

#include <optional>
#include <stop_token>
#include <string>

// The desktop's services that are reached over its session bus. Any of them may be absent.

namespace Morwick::Platform {

/// The key that the secret service keeps under this name, which is made at the first call; none without the service.
/// It may wait for the user to unlock the key ring, so call it off the frame loop.
std::optional<std::string> FetchSecretKey(const std::string& name, const std::stop_token& stop);

/// It waits for the bus, so call it off the frame loop too.
bool HasNotificationService();
/// Doesn't wait for the service. Answers false when there is no bus to send it on.
bool ShowNotification(const std::string& title, const std::string& body);

}  // namespace Morwick::Platform

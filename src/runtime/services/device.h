#pragma once

#include <functional>
#include <string>

#include "runtime/core/task.h"

namespace Morwick {

enum class Reachability { None, CarrierData, LocalNetwork };

/// What the app asks of the system around it. A run starts with stand-ins that touch nothing, are on a local network
/// and always succeed; the app puts the real ones in, and a test replaces whichever it wants to watch or break.
struct DeviceServices {
    static DeviceServices& Current();

    DeviceServices();

    std::function<Reachability()> reachability;
    /// Opens a web page or a mail draft.
    std::function<void(const std::string& url)> openUrl;
    /// The two halves of the store's review flow. A failure's message is the name of its error code. A desktop has no
    /// store, so there the request is only logged.
    std::function<Task<>()> requestReview;
    std::function<Task<>()> launchReview;
};

}  // namespace Morwick

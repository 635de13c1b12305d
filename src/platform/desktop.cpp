/*
 * Opens web and mail addresses through `xdg-open` and looks through the network interfaces for one
 * that is running.
 */
#include "platform/desktop.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <string_view>
#include <thread>

namespace Morwick::Platform {

bool OpenUrl(std::string url) {
    constexpr std::string_view Mail = "mailto:";
    if (url.starts_with(Mail)) {
        // Mail programs take a blank after the colon for part of the address.
        url.erase(Mail.size(), url.find_first_not_of(' ', Mail.size()) - Mail.size());
    } else if (!url.starts_with("https://") && !url.starts_with("http://")) {
        return false;
    }
    std::string opener = "xdg-open";
    const std::array<char*, 3> arguments{opener.data(), url.data(), nullptr};
    pid_t child = 0;
    // The address is passed as an argument of its own, with no shell to interpret it. Success
    // means that the opener started, not that a page opened.
    if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) return false;
    // Somebody must wait for the child, or it would stay behind as a zombie; a detached thread
    // does so without holding up the caller.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

bool HasNetwork() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // An interface may have no address at all.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        found |= (family == AF_INET || family == AF_INET6) && (entry->ifa_flags & IFF_RUNNING) != 0 &&
                 (entry->ifa_flags & IFF_LOOPBACK) == 0;
    }
    freeifaddrs(interfaces);
    return found;
}

}  // namespace Morwick::Platform

/*
 * Answers questions about the machine and its user from what Linux offers: the release file, the
 * kernel, the locale variables and the time zone. It also lowers the calling thread's priority and
 * tells whether a text is an IP address. The functions keep no state between calls but a constant
 * table of languages.
 */
#include "platform/system_info.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fstream>
#include <map>

namespace Morwick::Platform {

namespace {

/// Empty when the system doesn't say.
std::string ReleaseField(const std::string& name) {
    std::ifstream release("/etc/os-release");
    for (std::string line; std::getline(release, line);) {
        // The equals sign keeps a longer name out: a search for VERSION must not stop at
        // VERSION_ID.
        if (!line.starts_with(name + "=")) continue;
        std::erase(line, '"');
        return line.substr(name.size() + 1);
    }
    return {};
}

// The first variable that is set and not empty wins, in the order in which the C library ranks
// them for messages. The view points into the environment, so use it before that changes.
std::string_view LocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return "C";
}

}  // namespace

void LowerThreadPriority() {
    // A thread's niceness is its own on Linux. Ten steps give it about a tenth of a core that the others want too.
    constexpr int Steps = 10, Nicest = 19;
    const auto thread = static_cast<id_t>(gettid());
    // -1 is a valid niceness as well as the sign of an error, so only `errno` tells them apart,
    // and it must be cleared first.
    errno = 0;
    const int now = getpriority(PRIO_PROCESS, thread);
    // From 0 this goes to 10, and from 12 to 19 rather than 22.
    if (errno == 0) setpriority(PRIO_PROCESS, thread, std::min(now + Steps, Nicest));
}

std::string OsDescription() {
    utsname kernel{};
    uname(&kernel);
    std::string distribution = ReleaseField("NAME");
    // The slash is kept for the place where the kernel's part begins.
    if (const std::size_t slash = distribution.find(" GNU/Linux"); slash != std::string::npos)
        distribution.erase(slash);
    // A distribution without numbered versions has no such field, and its name then stands alone.
    if (const std::string version = ReleaseField("VERSION_ID"); !version.empty()) distribution += " " + version;
    return fmt::format("{} / {} {}", distribution.empty() ? PlatformName : distribution, kernel.sysname,
                       kernel.release);
}

std::string SystemLanguage() {
    static const std::map<std::string_view, const char*> names{
        {"C", "English"},     {"POSIX", "English"}, {"af", "Afrikaans"}, {"ar", "Arabic"},   {"be", "Belarusian"},
        {"bg", "Bulgarian"},  {"ca", "Catalan"},    {"cs", "Czech"},     {"da", "Danish"},   {"de", "German"},
        {"el", "Greek"},      {"en", "English"},    {"es", "Spanish"},   {"et", "Estonian"}, {"eu", "Basque"},
        {"fi", "Finnish"},    {"fr", "French"},     {"he", "Hebrew"},    {"hi", "Hindi"},    {"hu", "Hungarian"},
        {"id", "Indonesian"}, {"is", "Icelandic"},  {"it", "Italian"},   {"ja", "Japanese"}, {"ko", "Korean"},
        {"lt", "Lithuanian"}, {"lv", "Latvian"},    {"nb", "Norwegian"}, {"nl", "Dutch"},    {"nn", "Norwegian"},
        {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},  {"sk", "Slovak"},
        {"sl", "Slovenian"},  {"sv", "Swedish"},    {"th", "Thai"},      {"tr", "Turkish"},  {"uk", "Ukrainian"},
        {"vi", "Vietnamese"}, {"zh", "Chinese"},
    };
    const std::string_view locale = LocaleName();
    // Only the language counts: "pt_BR.UTF-8" is cut at the underscore to "pt". A name with none
    // of these marks, such as "C", is looked up whole.
    const auto found = names.find(locale.substr(0, locale.find_first_of("_.@")));
    return found == names.end() ? "Unknown" : found->second;
}

// Takes the least offset of four moments, now and 91, 182 and 273 days ahead. In Berlin these give
// 3600 or 7200 seconds, and the answer is 3600 in any month.
std::chrono::seconds BaseUtcOffset() {
    // Daylight saving only ever adds, and is off in at least one of the four seasons.
    constexpr std::time_t Season = 91L * 24 * 60 * 60;
    // `localtime_r` need not read the time zone setting by itself.
    tzset();
    const auto offsetAt = [](std::time_t moment) {
        std::tm local{};
        localtime_r(&moment, &local);
        return local.tm_gmtoff;
    };
    const std::time_t now = std::time(nullptr);
    return std::chrono::seconds(
        std::min({offsetAt(now), offsetAt(now + Season), offsetAt(now + 2 * Season), offsetAt(now + 3 * Season)}));
}

bool IsIpAddress(const std::string& text) {
    // Large enough for either kind of address; what is written to it is not used.
    in6_addr address{};
    // `inet_pton` stops at the first zero byte, so without this check an address followed by one
    // and more text would pass.
    return text.find('\0') == std::string::npos &&
           (inet_pton(AF_INET, text.c_str(), &address) == 1 || inet_pton(AF_INET6, text.c_str(), &address) == 1);
}

}  // namespace Morwick::Platform

#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Morwick {

/// The operator's settings, from "config.json". Members that the file lacks keep these values.
struct AppConfig {
    /// The settings of this run. A test or a tool changes them in place; there the probe's address starts out empty.
    static AppConfig& Current();

    /// Throws `FormatError`, also for an unknown member.
    static AppConfig FromJson(std::string_view text);
    /// The defaults when there is no such file. Throws `FormatError` naming the file when it is malformed, and
    /// `Platform::FileError` when it can't be read.
    static AppConfig FromFile(const std::string& path);

    /// The link with this name, or `fallback` when the file doesn't set it.
    std::string Link(const std::string& name, std::string_view fallback) const;

    std::string connectivityCheckUrl = "http://connectivitycheck.gstatic.com/generate_204";
    std::map<std::string, std::string> links;  ///< What the parents' zone opens, by the name of its constant.
    std::string serverBaseUrl;                 ///< While it is empty nothing is sent.
    std::string ipEchoUrl;
    std::string appId = "com.morwick.pimbleacademy";
    std::string analyticsKey;
};

}  // namespace Morwick

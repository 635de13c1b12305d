/*
 * Reads the settings from JSON over the built-in defaults and holds the run's own copy. FromFile
 * calls FromJson, which calls ReadMember for each member, and a FormatError gains the member's
 * name and then the file's on its way out. Neither reader touches Current; the caller has to
 * assign the result.
 */
#include "runtime/services/app_config.h"

#include <fmt/core.h>

#include "platform/files.h"
#include "platform/log.h"
#include "runtime/core/data.h"
#include "runtime/core/errors.h"
#include "runtime/core/per_run.h"

namespace Morwick {

namespace {

struct RunConfig {
    /// Only the app, which replaces all of this, may reach for a host outside.
    RunConfig() { config.connectivityCheckUrl.clear(); }

    AppConfig config;
};

// A new text setting needs an entry in this table, or a file that contains it is rejected. Links
// are merged one by one, so a name that is already there is overwritten and the others stay.
void ReadMember(AppConfig& config, const std::string& name, const Data& value) {
    static const std::map<std::string, std::string AppConfig::*> texts{
        {"connectivityCheckUrl", &AppConfig::connectivityCheckUrl},
        {"serverBaseUrl", &AppConfig::serverBaseUrl},
        {"ipEchoUrl", &AppConfig::ipEchoUrl},
        {"appId", &AppConfig::appId},
        {"analyticsKey", &AppConfig::analyticsKey},
    };
    if (name == "links") {
        for (const auto& [link, address] : value.AsMap()) config.links[link] = address.AsString();
    } else if (texts.contains(name)) {
        config.*texts.at(name) = value.AsString();
    } else {
        // The name is left out here because FromJson puts it in front.
        throw FormatError("there is no such setting");
    }
}

}  // namespace

AppConfig& AppConfig::Current() { return PerRun<RunConfig>().config; }

AppConfig AppConfig::FromJson(std::string_view text) {
    AppConfig config;
    const Data document = Data::FromJson(text);
    for (const auto& [name, value] : document.AsMap()) {
        try {
            ReadMember(config, name, value);
        } catch (const FormatError& error) {
            throw FormatError(fmt::format("{}: {}", Log::Quoted(name), error.what()));
        }
    }
    return config;
}

AppConfig AppConfig::FromFile(const std::string& path) {
    const auto text = Platform::ReadFile(path);
    try {
        // Only a file that doesn't exist gives the defaults; an empty one is still parsed.
        return text ? FromJson(*text) : AppConfig();
    } catch (const FormatError& error) {
        throw FormatError(fmt::format("The settings in {} are malformed: {}", path, error.what()));
    }
}

// A link that the file sets to an empty text counts as set, so the fallback isn't used.
std::string AppConfig::Link(const std::string& name, std::string_view fallback) const {
    const auto found = links.find(name);
    return found == links.end() ? std::string(fallback) : found->second;
}

}  // namespace Morwick

#pragma once

#include <string>
#include <utility>

#include "foundation/limit_collections.h"
#include "runtime/scene/component.h"

namespace Morwick {

/// Starts analytics when the first of its kind is created, and logs the category taps that are bound to it.
class LogEvents final : public Component {
public:
    static void Describe(Type<LogEvents>& type) { type.Method("IconClick", &LogEvents::IconClick); }

    static void IconClick(const std::string& nameOfCategory);

private:
    void OnCreated() override;
};

struct ILogger {
    virtual ~ILogger() = default;
    virtual void Log(const std::string& eventID, const std::string& eventState) = 0;
};

/// Logs the analytics event that is named by an id and a state.
class AnalyticsLogger final : public ILogger {
public:
    static constexpr const char* Separator = ".";

    explicit AnalyticsLogger(int cacheLimit = 10) : _cachedEventLogs(cacheLimit) {}

    void Log(const std::string& eventID, const std::string& eventState) override;

private:
    LimitDictionary<std::pair<std::string, std::string>, std::string> _cachedEventLogs;
};

namespace LoggerFactory {
inline ILogger& GetInstance() { return PerRun<AnalyticsLogger>(); }
}  // namespace LoggerFactory

}  // namespace Morwick

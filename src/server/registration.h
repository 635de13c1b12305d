#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/scene/component.h"

namespace Morwick {

/// What registers a device.
struct DeviceModel {
    static void Describe(Type<DeviceModel>& type);

    /// The first that is completed serves for the run.
    static Task<DeviceModel> Create();

    std::string deviceId;
    std::string appId;
    std::string os;
    std::string version;
    std::string lang;
    std::string country;  ///< The public address, whatever the name says.
    std::string customId;
};

struct SurveyModel {
    static void Describe(Type<SurveyModel>& type);

    std::optional<std::string> question;
    std::optional<std::vector<std::string>> answers;
};

/// What the server could be told about the child. The app asks for none of it, and sends it all as null.
struct MetaModel {
    static void Describe(Type<MetaModel>& type);

    std::optional<std::string> childId;
    std::optional<std::string> childName;
    std::optional<std::string> character;
    std::optional<std::string> dob;
    std::optional<std::vector<SurveyModel>> surveys;
};

struct ChildModel {
    static void Describe(Type<ChildModel>& type);

    std::string appId;
    std::string language;  ///< The app's, not the system's.
    MetaModel meta;
};

/// Registers the device at every start until the server has once answered 200.
class DeviceInfoSender final : public Component {
private:
    void OnStart() override;
};

/// The same for the child's record, with the bearer token.
class ChildDataSender final : public Component {
private:
    void OnStart() override;
};

}  // namespace Morwick

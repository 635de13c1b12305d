/*
 * Registers the device and the child's record with the server when their components start. Each
 * sender looks at its own flag in `CustomPrefs` and, if that isn't set, starts a background task
 * that looks up the address, builds the model and posts it through `SendAndRecord`. The flag is
 * set only after a successful answer, so a failure needs no handling beyond the log: the next
 * start tries again.
 */
#include "server/registration.h"

#include "foundation/constants.h"
#include "runtime/services/localization.h"
#include "server/device_info.h"
#include "server/server_request.h"
#include "server/urls.h"
#include "storage/custom_prefs.h"

namespace Morwick {

namespace {

struct RunDevice {
    std::optional<DeviceModel> model;
};

template <class Model>
Task<> SendAndRecord(Model model, std::string url, ServerRequestType type, const char* flag) {
    // `flag` is a bare pointer that is used after the wait, so it must point to text that lasts,
    // as the callers' constants do.
    const Task<Response> request =
        ServerRequestFactory::Create<Model>(type)->SendPostRequestAsync(model, std::move(url));
    const Response response = co_await request;
    // A refused status, or the local 400 for a missing token, leaves the flag unset. So does a 200
    // whose body can't be read as the model, because the await above then throws.
    if (response.IsSuccess()) CustomPrefs::SetBool(flag, true);
}

Task<> RegisterDevice() {
    // Without a server to tell it to, the address isn't even looked up.
    std::string url = UrlGetterExtension::GetUrl(UrlType::UserAdd);
    const DeviceModel model = co_await DeviceModel::Create();
    co_await SendAndRecord(model, std::move(url), ServerRequestType::Default, Constants::deviceInfoSend);
}

Task<> SendChild(ChildModel child) {
    std::string url = UrlGetterExtension::GetUrl(UrlType::UserUpdate);
    co_await SendAndRecord(std::move(child), std::move(url), ServerRequestType::UseToken,
                           Constants::childDataSendStatus);
}

}  // namespace

void DeviceModel::Describe(Type<DeviceModel>& type) {
    type.Field("deviceId", &DeviceModel::deviceId)
        .Field("appId", &DeviceModel::appId)
        .Field("os", &DeviceModel::os)
        .Field("version", &DeviceModel::version)
        .Field("lang", &DeviceModel::lang)
        .Field("country", &DeviceModel::country)
        .Field("customId", &DeviceModel::customId);
}

Task<DeviceModel> DeviceModel::Create() {
    std::optional<DeviceModel>& cached = PerRun<RunDevice>().model;
    if (cached) co_return *cached;
    // `country` is left out here, since it has to be waited for.
    DeviceModel model{.deviceId = DeviceInfo::DeviceId(),
                      .appId = DeviceInfo::AppId(),
                      .os = DeviceInfo::OS,
                      .version = DeviceInfo::OSVersion(),
                      .lang = DeviceInfo::Language(),
                      .customId = CustomUserId::GetCustomUserId()};
    model.country = co_await DeviceInfo::GetIPAddressAsync();
    // Stored only when complete: if the lookup throws, the cache stays empty and the next call
    // starts afresh. Calls that overlap before this point each do their own lookup.
    cached = model;
    co_return model;
}

void SurveyModel::Describe(Type<SurveyModel>& type) {
    type.Field("question", &SurveyModel::question).Field("answers", &SurveyModel::answers);
}

void MetaModel::Describe(Type<MetaModel>& type) {
    type.Field("childId", &MetaModel::childId)
        .Field("childName", &MetaModel::childName)
        .Field("character", &MetaModel::character)
        .Field("dob", &MetaModel::dob)
        .Field("surveys", &MetaModel::surveys);
}

void ChildModel::Describe(Type<ChildModel>& type) {
    type.Field("appId", &ChildModel::appId).Field("language", &ChildModel::language).Field("meta", &ChildModel::meta);
}

void DeviceInfoSender::OnStart() {
    if (!CustomPrefs::GetBool(Constants::deviceInfoSend)) SendInBackground(RegisterDevice());
}

void ChildDataSender::OnStart() {
    if (CustomPrefs::GetBool(Constants::childDataSendStatus)) return;
    // The braces fill `appId` and `language`; `meta` keeps its default, with its optionals empty.
    SendInBackground(SendChild({DeviceInfo::AppId(), Localization::CurrentLanguage()}));
}

}  // namespace Morwick

/*
 * Starts the asset platform, brings its catalogs up to date and downloads content. Each wait in
 * the catalog update goes through `Logged`, so a failed step is logged and `Completed` is still
 * raised. A download reports its end through a callback instead.
 */
#include "assets/content_update.h"

#include "assets/asset_platform.h"

namespace Morwick {
namespace {

/// Waits for a task, and logs its error instead of passing it on.
Task<> Logged(Task<> task, std::string what) {
    try {
        co_await task;
    } catch (...) {
        LogCurrentException(what);
    }
}

}  // namespace

void AssetSystemInitializer::OnCreated() { AssetPlatform::Delivery().Initialize(); }

Step CatalogUpdater::UpdateCatalogs() const {
    co_await Logged(AssetPlatform::Delivery().Initialize(), "the start of the asset platform");
    const auto check = AssetPlatform::Delivery().CheckForCatalogUpdates();
    co_await Logged(WithoutResult(check), "the check for catalog updates");
    // A failed check has no result to read, so success is tested first.
    if (check.IsSucceeded() && !check.Result().empty()) {
        co_await Logged(AssetPlatform::Delivery().UpdateCatalogs(check.Result()), "the update of the catalogs");
    }
    Completed.Raise();
}

void UpdatesDownloader::Download(std::vector<std::string> keys, std::function<void()> onComplete) {
    const Task<> download = AssetPlatform::Delivery().DownloadDependencies(std::move(keys));
    _progressStep = FollowProgress(download);
    // `onComplete` runs even when this component is gone, and the handle is tested after it
    // because the callback may destroy the component.
    download.WhenCompleted([self = Handle(*this), onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        if (self) self->StopProgress();
    });
}

Step UpdatesDownloader::FollowProgress(Task<> download) {
    while (!download.IsCompleted()) co_await EndOfFrame();
}

}  // namespace Morwick

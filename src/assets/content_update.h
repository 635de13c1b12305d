#pragma once

#include <functional>
#include <string>
#include <vector>

#include "assets/asset_reference.h"
#include "runtime/scene/component.h"

namespace Morwick {

/// Starts the asset platform, without waiting for it. The start-up scene has one.
class AssetSystemInitializer final : public Component {
    void OnCreated() override;
};

/// Brings the content's catalogs up to date.
class CatalogUpdater final : public Component {
public:
    Step UpdateCatalogs() const;

    /// Raised at the end, also when there was nothing to update or the update failed.
    Event<> Completed;
};

/// Downloads everything that a set of keys or labels needs.
class UpdatesDownloader final : public Component {
public:
    /// `onComplete` may be empty. It is called when the download has ended in any way.
    void Download(std::vector<std::string> keys, std::function<void()> onComplete);

private:
    Step FollowProgress(Task<> download);
    void StopProgress() { _progressStep.Stop(); }

    Step _progressStep;
};

/// Marks the object that carries the updaters.
class UpdateWrapper final : public Component {};

/// The labels of the content to download.
class AssetLabelData final : public Resource {
public:
    static void Describe(Type<AssetLabelData>& type) { type.Field("_assetLabels", &AssetLabelData::_assetLabels); }

    const std::vector<LabelReference>& AssetLabels() const { return _assetLabels; }

private:
    std::vector<LabelReference> _assetLabels;
};

struct InitialDownloadCompletedSignal : Signal<> {};

}  // namespace Morwick

/*
 * Switches scenes one at a time by way of the transition scene. A request becomes an entry, and
 * Switch announces it, loads the transition scene, runs the entry's pre-loading and then loads the
 * target. Success with a new scene adds the entry to the history; failure clears the arguments and
 * makes one attempt to return. The history, the target lifetime and the loading flag are shared by
 * these steps.
 */
#include "shell/scenes/scene_loader.h"

#include "foundation/limit_collections.h"
#include "platform/log.h"
#include "runtime/scene/content.h"
#include "shell/scenes/scene_info.h"
#include "shell/scenes/scene_lifetime.h"
#include "shell/scenes/scene_tasks.h"
#include "shell/signals.h"

namespace Morwick {

namespace {

class SceneLoader final : public ISceneLoader, public Tracked {
public:
    SceneLoader();

    bool IsLoading() const override { return _isLoading; }
    Lifetime TargetSceneLifetime() const override { return _targetSceneLifetime; }
    void LoadPreviousScene() override;
    void Load(SceneType scene) override;
    void ReloadCurrentScene() override;

private:
    /// A scene, and what starts its pre-loading work.
    struct Entry {
        SceneType scene;
        std::function<std::optional<Task<>>()> preload;
    };

    // A requested switch uses GoBack; the return itself uses Stay, so a second failure doesn't
    // start another attempt.
    enum class OnFailure { GoBack, Stay };

    Entry EntryFor(SceneType scene);
    Task<> Switch(Entry target, OnFailure onFailure = OnFailure::GoBack);
    void OnSceneLoadingBegin(SceneType scene);
    void OnSceneLoadingEnd(const Entry& target);
    void GoBackAfterFailure();

    // The order matters: members are initialised as declared, and the task getter takes
    // _arguments, the transition scene _sceneInfo.
    const ISceneInfoRepository& _sceneInfo = SceneInfoFactory::GetInstance();
    ISceneLoadingArguments& _arguments = SceneLoadingArgumentsSingleton::GetInstance();
    SceneLoadingTaskGetter _sceneLoadingTaskGetter;
    CustomAssetReference& _transitionScene = _sceneInfo.GetSceneAsset(SceneType::Transition);
    LimitLinkedList<Entry> _sceneHistory{2};  ///< The last entry is the scene shown now.
    Lifetime _targetSceneLifetime;
    bool _isLoading = false;
};

SceneLoader::SceneLoader()
    : _sceneLoadingTaskGetter(Content::Load<SceneGroupListConfig>("Scene Group List Config"),
                              Content::Load<ScenesAndTaskPairConfig>("Scene And Task Pair Config"),
                              *Content::Load<SceneLoadingTaskConfig>("Scene Loading Task Config"), _arguments) {
    const SceneType scene = SceneSessionState::GetCurrentSceneType();
    // The pre-loading starts here once; later visits through this entry get the same task instead
    // of new work.
    _sceneHistory.Add({scene, [task = EntryFor(scene).preload()] { return task; }});
}

void SceneLoader::LoadPreviousScene() {
    // After A then B this opens A, and the history then ends with B, A, so a second call returns
    // to B.
    if (!_isLoading) Switch(_sceneHistory.GetFromEnd(1));
}

void SceneLoader::Load(SceneType scene) {
    if (!_isLoading) Switch(EntryFor(scene));
}

void SceneLoader::ReloadCurrentScene() {
    if (!_isLoading) Switch(_sceneHistory.GetLast());
}

SceneLoader::Entry SceneLoader::EntryFor(SceneType scene) {
    // _targetSceneLifetime is read when the pre-loading starts, after OnSceneLoadingBegin has set
    // it for a new target.
    return {scene,
            [this, scene] { return _sceneLoadingTaskGetter.GetSceneAssetLoadingTask(scene, _targetSceneLifetime); }};
}

Task<> SceneLoader::Switch(Entry target, OnFailure onFailure) {
    _isLoading = true;
    try {
        OnSceneLoadingBegin(target.scene);
        CustomAssetReference& sceneAsset = _sceneInfo.GetSceneAsset(target.scene);
        co_await _transitionScene.LoadSceneAsync();

        const std::optional<Task<>> preloading = target.preload();
        // Only a task that has already failed is passed over; one that fails while awaited throws
        // and ends the switch.
        if (preloading && preloading->IsFaulted()) {
            Log::Warning("Opening {} without its pre-loading: {}", EnumName(target.scene),
                         MessageOf(preloading->Error()));
        } else if (preloading) {
            co_await *preloading;
        }

        co_await sceneAsset.LoadSceneAsync();
        OnSceneLoadingEnd(target);
        // Cleared last, so a Load called while OnSceneLoadedSignal is dispatched is ignored.
        _isLoading = false;
    } catch (const std::exception& error) {
        Log::Error("Could not open the scene {}: {}", EnumName(target.scene), error.what());
        _arguments.Clear();
        Dispatch<OnSwitchScenesFailedSignal>();
        _isLoading = false;
        if (onFailure == OnFailure::GoBack) GoBackAfterFailure();
    }
}

void SceneLoader::OnSceneLoadingBegin(SceneType scene) {
    Dispatch<OnSwitchScenesStartedSignal>();
    const SceneType shown = _sceneHistory.GetLast().scene;
    // A reload keeps the target lifetime and the previous scene.
    if (scene == shown) return;
    _targetSceneLifetime = SceneLifetime::Create(scene);
    SceneSessionState::SetPreviousScene(_sceneInfo.GetSceneName(shown));
}

void SceneLoader::OnSceneLoadingEnd(const Entry& target) {
    Dispatch<OnSceneLoadedSignal>(target.scene);
    if (target.scene == _sceneHistory.GetLast().scene) return;
    _sceneHistory.Add(target);
    _arguments.Clear();
}

// The failed target was not added to the history, so the last entry is still the scene to return
// to.
void SceneLoader::GoBackAfterFailure() {
    // Running the start-up scene again would count another start of the app.
    const Entry last = _sceneHistory.GetLast();
    Switch(last.scene == SceneType::Splash ? EntryFor(SceneType::MainMenu) : last, OnFailure::Stay);
}

}  // namespace

ISceneLoader& SceneLoaderFactory::GetInstance() { return PerRun<SceneLoader>(); }

}  // namespace Morwick

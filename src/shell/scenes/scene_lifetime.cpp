/*
 * Ties lifetimes to events of the scene assets. A scene's lifetime depends on the transition
 * lifetime, so it ends with that or with its own unload event, whichever comes first. The
 * transition and current lifetimes are kept per run.
 */
#include "shell/scenes/scene_lifetime.h"

#include "shell/scenes/scene_info.h"

namespace Morwick {

namespace {

Lifetime EndingOn(Event<>& event, const Lifetime& outerLifetime) {
    const auto definition = LifetimeDefinition::DefineDependant(outerLifetime);
    // Ending cancels the subscription that holds the definition, so the call holds it too.
    const Subscription subscription = event.Add([definition] { std::shared_ptr(definition)->Terminate(); });
    // If the outer lifetime ends first, this takes the listener off the event, which would
    // otherwise keep holding the definition.
    definition->Add([subscription] { subscription.Cancel(); });
    return definition;
}

CustomAssetReference& AssetOf(SceneType scene) { return SceneInfoFactory::GetInstance().GetSceneAsset(scene); }

struct TransitionSlot {
    Lifetime lifetime = EndingOn(AssetOf(SceneType::Transition).OnAssetLoaded, Lifetime::Eternal());
};

struct CurrentSlot {
    std::optional<SceneType> scene;
    Lifetime lifetime;
};

}  // namespace

Lifetime SceneLifetime::Create(SceneType scene) {
    return EndingOn(AssetOf(scene).OnAssetUnloaded, TransitionSceneLifetime());
}

Lifetime SceneLifetime::CurrentSceneLifetime() {
    auto& current = PerRun<CurrentSlot>();
    const SceneType scene = SceneSessionState::GetCurrentSceneType();
    // The scene is unset at first and so differs from any type, which makes the first call create
    // a lifetime.
    if (current.scene != scene) current = {scene, Create(scene)};
    return current.lifetime;
}

Lifetime TransitionSceneLifetime() { return PerRun<TransitionSlot>().lifetime; }

}  // namespace Morwick

#pragma once

#include <functional>

#include "runtime/core/event.h"
#include "runtime/core/resource.h"
#include "shell/scenes/scene_type.h"

// What the shell and the games tell each other. `UISoundPlaySignal` is in shell/audio/ui_sounds.h.

namespace Morwick {

struct IGame;

/// A scene switch was accepted. Dispatched inside the request.
struct OnSwitchScenesStartedSignal : Signal<> {};
/// The target of a switch is up. The loader is still busy, so a request made from here is dropped.
struct OnSceneLoadedSignal : Signal<SceneType> {};
/// A switch ended without reaching its target.
struct OnSwitchScenesFailedSignal : Signal<> {};
/// The scene is being left through its back control.
struct BackSignal : Signal<> {};

/// A game was picked from a list.
struct OnGameSelectedSignal : Signal<const Asset<IGame>&> {};

/// Slides a game's item panel in.
struct OnPopupStartedToShowSignal : Signal<> {};
/// Slides a game's item panel out.
struct OnPopupStartedToHideSignal : Signal<> {};
/// The item panel has finished sliding in.
struct OnPopupShowedSignal : Signal<> {};
/// A puzzle has handed out its last item, so the item panel stays out from now on.
struct LastElementForPlasterSignal : Signal<> {};
/// An item was dropped on its outline. The item panel slides out.
struct ItemTruelyPlacedSignal : Signal<> {};

/// Opens the parental gate, and runs the action if an adult passes it.
struct ActivateParentalGateSignal : Signal<const std::function<void()>&> {};

}  // namespace Morwick

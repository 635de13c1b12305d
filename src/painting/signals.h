#pragma once

#include "runtime/core/event.h"
#include "runtime/core/resource.h"

namespace Morwick {
class RenderTexture;
}

namespace Morwick::Tintora {

/// The painting is finished: the canvas saves it, and the scene closes.
struct GameAutomaticEndingSignal : Signal<> {};
/// The back layer is to show this texture from now on.
struct WaterColoringEndingSignal : Signal<const Asset<RenderTexture>&> {};
/// `CanvasController::ClearCanvas` was called.
struct CanvasClearedSignal : Signal<> {};

}  // namespace Morwick::Tintora

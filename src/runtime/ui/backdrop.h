#pragma once

#include "runtime/scene/component.h"

namespace Morwick {

/// Grows a backdrop, keeping its shape, until it covers all of the canvas that it is on or, for a sprite renderer,
/// the view of every camera that shows it. Backdrops are painted large enough for screens from 4:3 to 20:9, so it
/// leaves them alone on those and enlarges them only on a wider or taller screen; it never shrinks one.
class Backdrop final : public Component {
public:
    /// Scales the object about its pivot, from the scale that it was created with. It runs when the object starts,
    /// which suffices on a screen whose size is fixed; call it again after a view or the picture has changed.
    void Fit();

private:
    void OnCreated() override { _authoredScale = Object().LocalScale(); }
    void OnStart() override { Fit(); }

    Vec3 _authoredScale{1};
};

}  // namespace Morwick

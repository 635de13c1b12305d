#pragma once

#include "games/picture_fill/groups.h"
#include "games/picture_fill/plaster.h"

namespace Morwick::PictureFill {

/// Moves the side panel to the mirrored side of the screen. It is on the object that holds the panel.
class BasePlasterFlipper : public Component {
public:
    static void Describe(Type<BasePlasterFlipper>& type);

    /// Leaves the panel hidden on its new side, where it stays: a second flip does nothing.
    void FlipPlaster();

private:
    Handle<SceneObject> _image;
    Handle<PlasterPopup> _plaster;

    bool _isFlipped = false;
};

/// Flips when its group is exhausted.
class PlasterFlipperViaItemGroup final : public BasePlasterFlipper {
public:
    static void Describe(Type<PlasterFlipperViaItemGroup>& type);

private:
    void OnEnabled() override;

    Handle<PuzzleItemGroup> _itemGroup;
};

/// Flips when the slots of a large group reach the panel's side.
class PlasterFlipperViaItemGroupChild final : public BasePlasterFlipper {
public:
    static void Describe(Type<PlasterFlipperViaItemGroupChild>& type) { type.Base<BasePlasterFlipper>(); }

private:
    void OnEnabled() override;

    void OnItemShown(int capacity, int remaining);
};

}  // namespace Morwick::PictureFill

/*
 * Mirrors the side panel to the other side of the screen, at most once per flipper, when a group
 * closes or when a large one nears its last slot.
 */
#include "games/picture_fill/flippers.h"

#include "games/picture_fill/signals.h"

namespace Morwick::PictureFill {

void BasePlasterFlipper::Describe(Type<BasePlasterFlipper>& type) {
    type.Field("_image", &BasePlasterFlipper::_image)
        .Field("_plaster", &BasePlasterFlipper::_plaster)
        .Method("FlipPlaster", &BasePlasterFlipper::FlipPlaster);
}

void BasePlasterFlipper::FlipPlaster() {
    if (std::exchange(_isFlipped, true)) return;
    constexpr Vec3 Mirror(-1, 1, 1);
    // A tween still running would carry the panel on towards its old target.
    _plaster->KillTheMoving();
    Object().SetPosition(Object().Position() * Mirror);
    _image->SetLocalScale(_image->LocalScale() * Mirror);

    // A panel that hid at x = 400 now hides at -400, while showing still ends at 0.
    _plaster->startPosition = -_plaster->startPosition;
    SceneObject& panel = _plaster->Object();
    panel.SetLocalPosition({_plaster->startPosition, panel.LocalPosition().y, 0});
}

void PlasterFlipperViaItemGroup::Describe(Type<PlasterFlipperViaItemGroup>& type) {
    type.Base<BasePlasterFlipper>().Field("_itemGroup", &PlasterFlipperViaItemGroup::_itemGroup);
}

void PlasterFlipperViaItemGroup::OnEnabled() {
    ListenWhileEnabled(_itemGroup->onItemGroupRenderCompleted, [this](const std::string& /*name*/) { FlipPlaster(); });
}

void PlasterFlipperViaItemGroupChild::OnEnabled() {
    ListenWhileEnabled<TargetItemIsAchivedByDragSignal>(&PlasterFlipperViaItemGroupChild::OnItemShown);
}

void PlasterFlipperViaItemGroupChild::OnItemShown(int capacity, int remaining) {
    // Judged just after an item comes up: seven slots flip at the sixth, signalled as (7, 1), and
    // five at the fifth, (5, 0). Other sizes, nine among them, don't flip here.
    const bool atLast = (capacity == 5 || capacity == 10) && remaining == 0;
    const bool atLastButOne = capacity >= 6 && capacity <= 8 && remaining == 1;
    if (atLast || atLastButOne) FlipPlaster();
}

}  // namespace Morwick::PictureFill

/*
 * Slides the side panel between its hidden place and local x = 0, and signals once it has fully
 * come into view.
 */
#include "games/picture_fill/plaster.h"

#include "games/framework/signals.h"
#include "shell/signals.h"

namespace Morwick::PictureFill {

void PlasterPopup::Describe(Type<PlasterPopup>& type) {
    type.Base<BasePopUp>().Method("KillTheMoving", &PlasterPopup::KillTheMoving);
}

void PlasterPopup::OnCreated() {
    // Read before `ShowPopUp`, whose tween changes x and would lose the hidden place.
    startPosition = Object().LocalPosition().x;
    ShowPopUp();
}

void PlasterPopup::ShowPopUp() {
    KillTheMoving();
    moveTweener = Tweens::LocalMoveX(Object(), 0, duration).OnComplete(*this, [] {
        Dispatch<OnPopupShowedSignal>();
        Dispatch<CanvasOverrideEnablerSignal>();
    });
}

void PlasterPopup::HidePopUp() {
    KillTheMoving();
    moveTweener = Tweens::LocalMoveX(Object(), startPosition, duration);
}

}  // namespace Morwick::PictureFill

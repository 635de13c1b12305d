/*
 * Some of these components change a global input setting once, on creation or start; the others
 * decide whether an image takes the pointer.
 */
#include "foundation/ui/touch.h"

#include "runtime/input/input.h"
#include "runtime/ui/image.h"

namespace Morwick {

void DisableSimulateMouseAsTouch::OnStart() { Input::SetMouseSimulated(false); }

void MultiTouch::OnCreated() { Input::SetMultiTouchEnabled(false); }

void ImageTouchSwitcher::OnCreated() { _imageRayCasting = Find<Image>(); }
// The sense is inverted: touch is enabled for what lies behind by taking the image out of the
// ray's way.
void ImageTouchSwitcher::EnableTouch() { _imageRayCasting->SetRayTarget(false); }
void ImageTouchSwitcher::DisableTouch() { _imageRayCasting->SetRayTarget(true); }

void PointerHoverHandler::OnUpdate() {
    if (_onHover) OnPointerHovered.Raise();
}

void BaseObstacle::Describe(Type<BaseObstacle>& type) {
    type.Method("Activate", &BaseObstacle::Activate).Method("Deactivate", &BaseObstacle::Deactivate);
}

void RaycastObstacle::Describe(Type<RaycastObstacle>& type) {
    type.Base<BaseObstacle>().Field("_image", &RaycastObstacle::_image);
}

void RaycastObstacle::Switch(bool on) {
    _image->SetRayTarget(on);
    _image->SetEnabled(on);
}

}  // namespace Morwick

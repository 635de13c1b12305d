/*
 * Keeps a thumb and a scroll view in step both ways. Each late update places the thumb from the
 * view's normalized position, and a drag turns the finger's place on the track into a new
 * position. Both use ThumbShare, so they agree on the thumb's length.
 */
#include "runtime/widgets/scroll_bar.h"

#include "runtime/ui/canvas.h"

namespace Morwick {

void ScrollBar::Describe(Type<ScrollBar>& type) {
    type.Field("view", &ScrollBar::_view).Field("track", &ScrollBar::_track).Field("thumb", &ScrollBar::_thumb);
}

void ScrollBar::OnLateUpdate() {
    const float share = ThumbShare();
    _track->Object().SetActive(share < 1);
    const float bottom = Clamp01(_view->NormalizedPosition().y) * (1 - share);
    _thumb->SetAnchors({0, bottom}, {1, bottom + share});
}

void ScrollBar::OnDrag(PointerEvent& event) {
    const auto point = Canvases::ScreenToLocal(*_track, event.position);
    if (!point) return;
    const Rect track = _track->LocalRect();
    // The thumb's middle travels only between half a thumb from either end: on a track of 200 with
    // a share of 0.25, 25 maps to 0 and 175 to 1.
    const float halfThumb = track.height * ThumbShare() / 2;
    _view->StopMovement();
    _view->SetVerticalNormalizedPosition(InverseLerp(track.y + halfThumb, track.Max().y - halfThumb, point->y));
}

float ScrollBar::ThumbShare() const {
    constexpr float SmallestShare = 0.15F;
    const float shown = _view->Viewport().Size().y;
    const float whole = _view->GetContent().Size().y;
    return whole > shown ? std::max(shown / whole, SmallestShare) : 1;
}

}  // namespace Morwick

#pragma once

#include "runtime/widgets/scroll_view.h"

namespace Morwick {

/// Shows which part of a vertical scroll view's content is in view, and scrolls it when dragged. The track is hidden
/// while all of the content fits.
class ScrollBar final : public Component, public IDragReceiver {
public:
    /// Fields: `view`, `track` (a descendant), `thumb` (a child of the track, whose vertical anchors are set here).
    static void Describe(Type<ScrollBar>& type);

    void OnDrag(PointerEvent& event) override;

private:
    void OnLateUpdate() override;

    /// The thumb's share of the track.
    float ThumbShare() const;

    Handle<ScrollView> _view;
    Handle<RectTransform> _track;
    Handle<RectTransform> _thumb;
};

}  // namespace Morwick

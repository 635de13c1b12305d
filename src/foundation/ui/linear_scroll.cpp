/*
 * Works wholly in world coordinates along one axis: a drag, glide or snap moves the root, and the
 * items are expected to move with it. The move behaviour sets the root during a drag and measures
 * each frame's shift, which the glide and the direction snap read after the release. Wrapping and
 * resizing only look at where the items stand now, so they belong after the move in the list of
 * scrolling behaviours.
 */
#include "foundation/ui/linear_scroll.h"

#include <algorithm>

namespace Morwick {

void ScrollConfiguration::Describe(Type<ScrollConfiguration>& type) {
    type.Base<BaseScrollConfiguration>().Field("_contentLength", &ScrollConfiguration::_contentLength);
}

void ScrollContentsPlacer::Init(const ScrollContents& contents) {
    // The base must store the contents first, because the loop and an overriding `FirstPlace` read
    // them. Four items 5 apart start at place (1 - 4) / 2 = -1.5 with the centred version, and so
    // stand at -7.5, -2.5, 2.5 and 7.5.
    ScrollBehaviour::Init(contents);
    const float length = Configuration<ScrollConfiguration>().ContentLength();
    float place = FirstPlace();
    for (const auto& item : Contents()) SetAlong(*item, length * place++);
}

void ScrollMoveBehaviour::Describe(Type<ScrollMoveBehaviour>& type) {
    type.Base<ScrollBehaviour>().Field("_moveSpeed", &ScrollMoveBehaviour::_moveSpeed);
}

void ScrollMoveBehaviour::ScrollBegin(Vec2 pointer) {
    _scrollStartPosition = Along(pointer);
    _contentScrollStartPosition = Along(*Root());
    // Starting from the present position keeps movement from before the grab out of the next
    // measurement.
    _previousPosition = _contentScrollStartPosition;
    _velocity = 0;
}

void ScrollMoveBehaviour::Scrolling(Vec2 pointer) {
    // Computed from the two start positions rather than added up event by event, so no error
    // builds up. At speed 2, a finger 1.5 past its start puts the strip 3 past its own.
    SetAlong(*Root(), _contentScrollStartPosition + (Along(pointer) - _scrollStartPosition) * _moveSpeed);
}

void ScrollMoveBehaviour::OnLateUpdate() {
    if (!Root()) return;
    const float position = Along(*Root());
    // `std::exchange` hands back the old position while it stores the new one: from 3 to 3.4 gives
    // 0.4. The result is per frame, not per second, which is what `Glide` expects.
    _velocity = position - std::exchange(_previousPosition, position);
}

void ScrollInertiaBehaviour::Describe(Type<ScrollInertiaBehaviour>& type) {
    type.Base<ScrollGlideBehaviour>().Field("_scrollMoveBehaviour", &ScrollInertiaBehaviour::_scrollMoveBehaviour);
}

void ScrollSnapBehaviour::Describe(Type<ScrollSnapBehaviour>& type) {
    type.Base<ScrollTweenBehaviour>()
        .Field("_snapSpeed", &ScrollSnapBehaviour::_snapSpeed)
        .Field("_maxSnapDuration", &ScrollSnapBehaviour::_maxSnapDuration)
        .Field("_onSnapping", &ScrollSnapBehaviour::_onSnapping)
        .Method("SnapToNextContent", &ScrollSnapBehaviour::SnapToNextContent);
}

// On the last item the minimum picks that item again. Without items it is min(1, -1) = -1, which
// `SnapMove` turns away.
void ScrollSnapBehaviour::SnapToNextContent() { SnapMove(std::min(GetCenterContentId() + 1, ContentCount() - 1), {}); }

int ScrollSnapBehaviour::GetCenterContentId() const {
    // `min_element` keeps the first of equal distances, and returns the end, here also the
    // beginning, for an empty list. Items at -7, -2 and 3 give index 1.
    const auto isNearer = [this](const auto& a, const auto& b) { return std::abs(Along(*a)) < std::abs(Along(*b)); };
    return static_cast<int>(std::min_element(Contents().begin(), Contents().end(), isNearer) - Contents().begin());
}

void ScrollSnapBehaviour::SnapMove(int id, Tween::Callback onComplete) {
    if (id < 0 || id >= ContentCount()) return;
    // Stored before the tween starts, so a snap that is cut short still counts as the last one for
    // `LastSnapContentId`.
    _snapContentId = id;
    const float offset = Along(*Contents()[id]);
    // With the default values an offset of 2 takes 0.4 seconds, and one of 4 is cut from 0.8 to
    // 0.5. An item already on the centre skips the division.
    const float duration = offset == 0 ? 0 : std::min(std::abs(offset) / _snapSpeed, _maxSnapDuration);
    // The caller's callback comes first, so a sequence step already counts as completed when the
    // listeners of `Snapped` run.
    const auto arrive = [this, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        Snapped.Raise(_snapContentId);
    };
    const auto report = [this] { _onSnapping.Raise(); };
    // The root goes the opposite way by the item's offset: with the item at 3 and the root at -10,
    // the root moves to -13 and carries the item to 0.
    Play(TransformExtension::DOMove(*Root(), Axis(), Along(*Root()) - offset, duration), report, arrive);
}

void ScrollDirectionSnapBehaviour::Describe(Type<ScrollDirectionSnapBehaviour>& type) {
    type.Base<ScrollSnapBehaviour>().Field("_scrollMoveBehaviour", &ScrollDirectionSnapBehaviour::_scrollMoveBehaviour);
}

int ScrollDirectionSnapBehaviour::GetSnapContentId() const {
    const int centre = GetCenterContentId();
    // If the drag alone brought another item to the centre, the page has already turned and the
    // speed is ignored. Otherwise its sign decides: with items 0 to 4 and item 2 still central,
    // -0.3 picks 3 and 0.3 picks 1. Before the first snap the last index is -1, so the central
    // item is taken.
    if (centre != LastSnapContentId()) return centre;
    const float velocity = _scrollMoveBehaviour->Velocity();
    if (velocity < 0 && centre + 1 < ContentCount()) return centre + 1;
    if (velocity > 0 && centre > 0) return centre - 1;
    return centre;
}

void ScrollInfiniteBehaviour::Describe(Type<ScrollInfiniteBehaviour>& type) {
    type.Base<ScrollBehaviour>().Field("_border", &ScrollInfiniteBehaviour::_border);
}

void ScrollInfiniteBehaviour::Scrolling(Vec2 /*pointer*/) {
    const float stripLength = Configuration<ScrollConfiguration>().ContentLength() * static_cast<float>(ContentCount());
    for (const auto& item : Contents()) {
        float position = Along(*item);
        // Four items 5 apart make a strip of 20, so an item at 10.5 jumps to -9.5. Shifting by
        // exactly one strip length keeps the spacing to its neighbours.
        if (std::abs(position) >= stripLength / 2) {
            position += position < 0 ? stripLength : -stripLength;
            SetAlong(*item, position);
        }
        // Judged by the position after a jump, so an item that has just wrapped is shown or hidden
        // by where it landed.
        item->SetActive(std::abs(position) < _border);
    }
}

void ScrollResizeBehaviour::Describe(Type<ScrollResizeBehaviour>& type) {
    type.Base<ScrollBehaviour>()
        .Field("_minContentSize", &ScrollResizeBehaviour::_minContentSize)
        .Field("_maxContentSize", &ScrollResizeBehaviour::_maxContentSize)
        .Field("_scaleMultiplier", &ScrollResizeBehaviour::_scaleMultiplier);
}

void ScrollResizeBehaviour::Init(const ScrollContents& contents) {
    // The first sizes come from the items' positions, so whatever places the items must be
    // initialized before this.
    ScrollBehaviour::Init(contents);
    Resize();
}

void ScrollResizeBehaviour::Resize() {
    for (const auto& item : Contents()) {
        // Size falls in proportion to distance until it meets the minimum. With the default
        // values, an item 2 away gets 1 - 0.2 * 2 = 0.6, and from 2.5 onwards it stays at 0.5.
        const float shrunk = _maxContentSize - _maxContentSize * _scaleMultiplier * std::abs(Along(*item));
        const float size = std::max(_minContentSize, std::min(shrunk, _maxContentSize));
        item->SetLocalScale({size, size, 0});
    }
}

void ScrollContentFollower::Describe(Type<ScrollContentFollower>& type) {
    type.Base<ScrollBehaviour>()
        .Field("_rootTransform", &ScrollContentFollower::_rootTransform)
        .Field("_followSpeed", &ScrollContentFollower::_followSpeed);
}

}  // namespace Morwick

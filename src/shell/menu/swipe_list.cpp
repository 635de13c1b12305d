/*
 * Slides a row of boxes over a longer sequence of contents. Drags, the wheel and unit moves start
 * or change a glide; OnUpdate takes one step from it per frame and hands that step to each box,
 * which moves, wraps, bends onto the curve and scales itself. The list's OnCreated gives the boxes
 * their list and a ring of neighbours, so it has to run before their OnStart. A wrapping box
 * derives its content from a neighbour's and, in a finite list, updates the counts of hidden boxes
 * that tell the list when an end is reached.
 */
#include "shell/menu/swipe_list.h"

#include <cmath>
#include <numbers>

#include "runtime/ui/canvas.h"
#include "runtime/widgets/button.h"

namespace Morwick {

void MenuComponentsContainer::Describe(Type<MenuComponentsContainer>& type) {
    type.Field("_contents", &MenuComponentsContainer::_contents);
}

void BaseSwipeSimulation::Describe(Type<BaseSwipeSimulation>& type) {
    type.Field("useAlignMiddle", &BaseSwipeSimulation::_useAlignMiddle)
        .Field("listType", &BaseSwipeSimulation::_listType)
        .Field("swipeMode", &BaseSwipeSimulation::_swipeMode)
        .Field("centeredContentID", &BaseSwipeSimulation::_centeredContentID)
        .Field("menuComponents", &BaseSwipeSimulation::_menuComponents)
        .Field("container", &BaseSwipeSimulation::_container)
        .Field("componentsMovementButtons", &BaseSwipeSimulation::_componentsMovementButtons)
        .Field("componentGapFactor", &BaseSwipeSimulation::_componentGapFactor)
        .Field("componentSlidingFrames", &BaseSwipeSimulation::_componentSlidingFrames)
        .Field("componentSlidingSpeedFactor", &BaseSwipeSimulation::_componentSlidingSpeedFactor)
        .Field("listCurvature", &BaseSwipeSimulation::_listCurvature)
        .Field("positionAdjust", &BaseSwipeSimulation::_positionAdjust)
        .Field("centerComponentScaleRatio", &BaseSwipeSimulation::_centerComponentScaleRatio)
        .Field("onComponentClick", &BaseSwipeSimulation::onComponentClick)
        .Method("MoveOneUnitUp", &BaseSwipeSimulation::MoveOneUnitUp)
        .Method("MoveOneUnitDown", &BaseSwipeSimulation::MoveOneUnitDown)
        .Method("SetUnitMove", &BaseSwipeSimulation::SetUnitMove)
        .Method("SetSlidingToCenter", &BaseSwipeSimulation::SetSlidingToCenter);
}

void BaseSwipeSimulation::OnCreated() {
    // Without contents the boxes get no list from here, so their OnStart returns before any modulo
    // by a length of 0.
    if (!_container || _container->GetListLength() == 0) {
        Log::Warning("{}: the list has no contents", Object().Path());
        SetEnabled(false);
        return;
    }
    _canvas = Object().FindInParents<Canvas>();
    _canvasCenter = _canvas->Object().GetRect().Size() / 2.0F;
    Object().GetRect().SetSizeDelta({4 * _canvasCenter.x, _canvasCenter.y});

    const int count = static_cast<int>(_menuComponents.size());
    const bool even = count % 2 == 0;
    // A larger gap factor brings the boxes closer: half a canvas width of 390 with the factor
    // 0.624 gives a spacing of 625. Five boxes then have their bound at 3 units, or 1875, and four
    // at 2.5 units.
    _unit = _canvasCenter / _componentGapFactor;
    _upperBound = _unit * (static_cast<float>(CenterIndex()) + (even ? 0.5F : 1));

    if (_swipeMode == SwipeMode::Drag) {
        for (const auto& button : _componentsMovementButtons) button->Object().SetActive(false);
    }
    for (int index = 0; index < count; ++index) {
        BaseMenuComponent& box = *_menuComponents[index];
        box._list = this;
        box._listBoxID = index;
        box._lastComponent = _menuComponents[(index + count - 1) % count];
        box._nextComponent = _menuComponents[(index + 1) % count];
    }
}

void BaseSwipeSimulation::OnUpdate() {
    if (!_glide.IsRunning()) return;
    if (_listType == MenuComponentsListType::Finite) StopListWhenReachEnd();
    const Vec2 step = _glide.Advance(_componentSlidingSpeedFactor, _componentSlidingFrames,
                                     [this] { return FindDeltaPositionToCenter(); });
    for (const auto& box : _menuComponents) box->UpdateState(step);
}

void BaseSwipeSimulation::OnBeginDrag(PointerEvent& event) {
    if (_swipeMode != SwipeMode::Drag) return;
    _numberOfInputFrames = 0;
    _startInputPosition = ScreenToCanvasSpace(event.position);
    _glide.Stop();
}

void BaseSwipeSimulation::OnDrag(PointerEvent& event) {
    if (_swipeMode != SwipeMode::Drag) return;
    ++_numberOfInputFrames;
    _deltaInputPosition = ScreenToCanvasSpace(event.delta);
    _glide.Start(_deltaInputPosition, 1);
}

void BaseSwipeSimulation::OnEndDrag(PointerEvent& event) {
    if (_swipeMode != SwipeMode::Drag) return;
    Release(IsFastSliding(_numberOfInputFrames, ScreenToCanvasSpace(event.position) - _startInputPosition));
}

void BaseSwipeSimulation::Release(bool fast) {
    // With the default 35 frames, a fast release glides for 17, and a slow one for 8 if the list
    // aligns afterwards or for 35 if not.
    const int slowFrames = _useAlignMiddle ? _componentSlidingFrames / 4 : _componentSlidingFrames;
    _glide.Start(_deltaInputPosition * (fast ? Glide::FastSliderFactor : 1),
                 fast ? _componentSlidingFrames / 2 : slowFrames);
    if (_useAlignMiddle) _glide.CenterAfterwards();
}

void BaseSwipeSimulation::SetUnitMove(int unit) {
    _glide.Extend(_unit * static_cast<float>(unit), _componentSlidingFrames);
}

void BaseSwipeSimulation::SetSlidingToCenter() { _glide.Start(FindDeltaPositionToCenter(), _componentSlidingFrames); }

Vec2 BaseSwipeSimulation::ScreenToCanvasSpace(Vec2 screen) const { return screen / _canvas->ScaleFactor(); }

void HorizontalSwipeSimulation::HandleScrollDelta(float notches) {
    if (notches != 0) SetUnitMove(notches > 0 ? -1 : 1);
}

bool HorizontalSwipeSimulation::IsFastSliding(int frames, Vec2 distance) const {
    // With a half width of 540, a drag is fast if it covered more than 360 units in at most 14
    // drag events.
    return frames < MaxNumberOfSlideFrameDuration && std::abs(distance.x) > CanvasCenterPointPosition().x * 2 / 3;
}

// Hidden boxes are passed over, so that the list doesn't settle on an empty place. Boxes at -40
// and 585 give a step of 40; with no active box the step is 0.
Vec2 HorizontalSwipeSimulation::FindDeltaPositionToCenter() const {
    std::optional<float> nearest;
    for (const auto& box : _menuComponents) {
        const float x = box->Object().LocalPosition().x;
        if (box->Object().IsActiveSelf() && (!nearest || std::abs(x) < std::abs(*nearest))) nearest = x;
    }
    return {-nearest.value_or(0), 0};
}

void HorizontalSwipeSimulation::StopListWhenReachEnd() {
    const float distance = _glide.DistanceLeft().x;
    // With five boxes, two hidden ones before the first content mean that it has reached the
    // centre, and gliding on to the right would pull it away. The distance left is then replaced
    // by the one that centres the nearest box.
    if ((_numberOfUpperDisabledBoxes >= CenterIndex() && distance > 0) ||
        (_numberOfLowerDisabledBoxes >= CenterIndex() && distance < 0)) {
        _glide.SetDistanceLeft({FindDeltaPositionToCenter().x, _glide.DistanceLeft().y});
    }
}

void BaseMenuComponent::OnStart() {
    if (!_list) return;
    // Stored first, because InitialPosition already scales the box through UpdateState.
    _initialLocalScale = Object().LocalScale();
    InitialPosition();
    InitialContent();
    if (auto* button = Find<Button>()) {
        button->OnClick.Add(*this, [this] { _list->onComponentClick.Raise(_contentID); });
    }
}

void BaseMenuComponent::InitialPosition() {
    // The middle box, or the later of the two middle boxes of an even count, stands in the centre, as it shows the
    // centred content. An even count so has one box more on the earlier side, which its bounds still hold.
    const auto place = static_cast<float>(_listBoxID - _list->CenterIndex());
    Vec3 position{0};
    position[_axis] = _direction * place * _list->_unit[_axis];
    Object().SetLocalPosition(position);
    UpdateState({0, 0});
}

void BaseMenuComponent::InitialContent() {
    const int count = _list->_container->GetListLength();
    const int content = _list->_centeredContentID + _listBoxID - _list->CenterIndex();
    if (_list->_listType == MenuComponentsListType::Finite && (content < 0 || content >= count)) {
        ++(content < 0 ? _list->_numberOfUpperDisabledBoxes : _list->_numberOfLowerDisabledBoxes);
        Object().SetActive(false);
    }
    // C++ keeps the sign in a remainder, so the length is added. With five boxes, ten contents and
    // content 0 centred, box 0 gets -2, which becomes 8. A finite list hides that box, but its
    // neighbours can still count on from the 8.
    _contentID = (content % count + count) % count;
}

void BaseMenuComponent::UpdateState(Vec2 delta) {
    Vec3 position = Object().LocalPosition();
    position[_axis] += delta[_axis];
    Object().SetLocalPosition(position);
    // The wrap comes first, since the curve and the scale follow from the final place along the
    // axis.
    CheckOneDimensionBoundary();
    CalculateOneDimensionPosition();
    UpdateSize(GetPositionRelativeToCenterCoefficent(_list->_upperBound[_axis], Object().LocalPosition()[_axis]));
}

void BaseMenuComponent::CheckOneDimensionBoundary() {
    const float unit = _list->_unit[_axis];
    const float bound = _list->_upperBound[_axis];
    Vec3 position = Object().LocalPosition();
    const float along = position[_axis];
    if (std::abs(along) <= bound - 0.3F * unit) return;

    // The shift is as long as the whole row, so the spacing survives. Of five boxes, with the
    // bound at 3 units, one that reaches 2.75 moves by 5 units to -2.25.
    position[_axis] -= std::copysign(2 * bound - unit, along);
    Object().SetLocalPosition(position);
    // This needs the side from before the shift. In a vertical list, with the direction -1, a box
    // that left at the top takes the next content at the bottom.
    if (along * _direction < 0) {
        UpdateToNextContent();
    } else {
        UpdateToLastContent();
    }
}

void BaseMenuComponent::CalculateOneDimensionPosition() const {
    const int across = 1 - _axis;
    Vec3 position = Object().LocalPosition();
    // The cosine is 1 in the centre and 0 at either bound. With the default curvature and
    // adjustment and a half canvas of 500 across, the box stands at 45 in the centre and at -105
    // at a bound.
    const float arc = std::cos(position[_axis] / _list->_upperBound[_axis] * std::numbers::pi_v<float> / 2);
    position[across] = _list->_canvasCenter[across] * _list->_listCurvature * (_list->_positionAdjust + arc);
    Object().SetLocalPosition(position);
}

float BaseMenuComponent::GetPositionRelativeToCenterCoefficent(float smallestAt, float targetValue) const {
    const float closeness = Closeness(smallestAt, targetValue);
    OnClosestCoefficientChange.Raise(closeness);
    return closeness;
}

void BaseMenuComponent::UpdateSize(float closeness) const {
    // Starting from the initial scale keeps repeated calls from adding up: with the ratio 0.32,
    // closeness 1 gives 1.32 times that scale, and 0 gives the scale itself.
    Object().SetLocalScale(_initialLocalScale * (_list->_centerComponentScaleRatio * closeness + 1));
}

void BaseMenuComponent::UpdateToNextContent() {
    _contentID = (_lastComponent->_contentID + 1) % _list->_container->GetListLength();
    // Content 0 here means that the count ran past the last content. A hidden neighbour already
    // lies beyond the end, so this box is hidden too.
    Reenter(_contentID != 0 && _lastComponent->Object().IsActiveSelf(), _list->_numberOfUpperDisabledBoxes,
            _list->_numberOfLowerDisabledBoxes);
}

void BaseMenuComponent::UpdateToLastContent() {
    const int count = _list->_container->GetListLength();
    // Adding the length avoids a negative result: of ten contents, 0 is preceded by 9, which a
    // finite list takes as lying before its first.
    _contentID = (_nextComponent->_contentID + count - 1) % count;
    Reenter(_contentID != count - 1 && _nextComponent->Object().IsActiveSelf(), _list->_numberOfLowerDisabledBoxes,
            _list->_numberOfUpperDisabledBoxes);
}

void BaseMenuComponent::Reenter(bool shown, int& hiddenWhereItLeft, int& hiddenWhereItEnters) {
    if (_list->_listType != MenuComponentsListType::Finite) return;
    // The old state has to be read before SetActive replaces it, as only a hidden box was counted
    // on the side it left.
    if (!Object().IsActiveSelf()) --hiddenWhereItLeft;
    if (!shown) ++hiddenWhereItEnters;
    Object().SetActive(shown);
}

}  // namespace Morwick

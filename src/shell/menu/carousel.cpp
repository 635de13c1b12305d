/*
 * Runs a ring of category tiles that slides sideways and settles with one tile in the centre. At
 * the start the area measures the canvas and stores the gap between tiles in the shared
 * `ScrollData`; the list can place its tiles only after that. Drags and swipes do not move tiles
 * themselves but feed a glide, whose step is applied on each update. Moving a tile also sets its
 * height and scale, and the scaling raises the event that turns its caption. A click on a side
 * tile becomes a swipe, while one on the centre tile chooses its category.
 */
#include "shell/menu/carousel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/utility.h"
#include "runtime/core/screen.h"
#include "runtime/ui/canvas.h"
#include "runtime/widgets/button.h"
#include "shell/menu/captions.h"

namespace Morwick {

namespace {

// The second tile starts in the centre, so that the first one stands to its left.
constexpr int FirstCenterIndex = 1;

float Gap() { return static_cast<float>(ScrollData::Instance().gap); }

}  // namespace

void ScrollComponentState::SetPosition(float x) const {
    GetRect().SetAnchoredPosition({x, GetRect().AnchoredPosition().y});
}

void ScrollComponentState::UpdatePosition(float delta) const {
    Object().SetLocalPosition(Object().LocalPosition() + Vec3(delta, 0, 0));
}

void ScrollComponentState::CalculateOneDimensionPosition(float maxCurvePosition, float cosValue) const {
    Vec3 position = Object().LocalPosition();
    // A tile follows a cosine. In the centre the height is the curve's maximum times (1 +
    // `cosValue`), one gap away it is the maximum times `cosValue`, and the same on both sides.
    position.y = maxCurvePosition * (std::cos(position.x / Gap() * std::numbers::pi_v<float> / 2) + cosValue);
    Object().SetLocalPosition(position);
}

void ScrollComponentState::UpdateScale(float distance) const {
    const ScrollData& ring = ScrollData::Instance();
    // Closeness 1 gives `initialScale` plus `deltaScale`, and closeness 0 gives `initialScale`
    // alone.
    const float scale =
        ring.initialScale + GetPercentageOfPositionRelativeToCenter(distance, Position()) * ring.deltaScale;
    Object().SetLocalScale({scale, scale, 0});
}

float ScrollComponentState::GetPercentageOfPositionRelativeToCenter(float distance, float position) const {
    const float closeness = Closeness(distance, position);
    // Besides answering, this tells the listeners, among them the tile's caption. Each change of
    // scale therefore turns and fades the caption too.
    OnPercentageOfPositionRelativeToCenterChange.Raise(closeness);
    return closeness;
}

void ScrollList::Describe(Type<ScrollList>& type) {
    type.Field("_components", &ScrollList::_components)
        .Field("_deltaScaleValue", &ScrollList::_deltaScaleValue)
        .Field("_initialScale", &ScrollList::_initialScale)
        .Field("_edgeComponentsHeight", &ScrollList::_edgeComponentsHeight)
        .Field("_\u0441urvature", &ScrollList::_curvature)  // The stored name begins with a Cyrillic letter.
        .Field("_positionAdjust", &ScrollList::_positionAdjust);
}

void ScrollList::InitializeComponentsState() {
    const int count = static_cast<int>(_components.size());
    // With fewer tiles none would stand at the centre index. The early return also leaves out
    // `OnSceneStart`.
    if (count <= FirstCenterIndex) {
        Log::Error("{}: the ring needs at least two tiles", Object().Path());
        return;
    }
    // Five tiles with a gap of 500 make a ring 2500 long, with its border at 1250 on either side
    // of the centre.
    _distanceOfTransition = count * ScrollData::Instance().gap;
    _borderOfList = _distanceOfTransition / 2;

    // The wider the screen, the less height there is for the centre tile; but it is never the smallest.
    _deltaScaleValue = std::max(4 - (2 * Screen::Aspect() - 1.6F), 0.0F);

    for (int index = 0; index < count; ++index) {
        // Tiles 0, 1 and 2 get places -1, 0 and 1, so their positions are minus one gap, 0 and one
        // gap.
        const int place = index - FirstCenterIndex;
        _components[index]->SetStartPosition(
            {static_cast<float>(place) * Gap(), place == 0 ? 0 : _edgeComponentsHeight});
    }
    // The scales must be in `ScrollData` before the next call, which reads them for each tile.
    InitScale();
    // Here all tiles are scaled, also those outside the visible area, which later moves leave out.
    UpdateScale(_components);
    Dispatch<OnSceneStart>();
}

void ScrollList::InitScale() const {
    ScrollData::Instance().deltaScale = _deltaScaleValue;
    ScrollData::Instance().initialScale = _initialScale;
}

void ScrollList::UpdateStateForEachComponent(float deltaPosition) const {
    // Wrapping comes before the move, so a tile that crosses the border in this step is brought
    // round on the next one.
    WrapOneTile();
    for (const auto& tile : _components) {
        tile->UpdatePosition(deltaPosition);
        // The height depends on the new x, so it is computed after the move.
        tile->CalculateOneDimensionPosition(_curvature * 10, _positionAdjust);
    }
    UpdateScale(GetComponentsInArea());
}

void ScrollList::WrapOneTile() const {
    for (const auto& tile : _components) {
        const float x = tile->Position();
        if (std::abs(x) > static_cast<float>(_borderOfList)) {
            // The tile jumps by the whole length of the ring towards the other side. With a length
            // of 2500 and a border of 1250, a tile at 1300 goes to -1200, which keeps the gaps
            // even.
            tile->SetPosition(x - std::copysign(static_cast<float>(_distanceOfTransition), x));
            // One tile at most is wrapped in a call; another one past the border waits for the
            // next step.
            return;
        }
    }
}

Vec2 ScrollList::FindDeltaPositionToCenter() const {
    std::optional<float> nearest;
    for (const auto& tile : _components) {
        const float x = tile->Object().LocalPosition().x;
        // Of two tiles equally far away, the earlier in the list wins.
        if (!nearest || std::abs(x) < std::abs(*nearest)) nearest = x;
    }
    // The sign is reversed because this is the way the ring must move: a nearest tile at -30 gives
    // 30. An empty list gives 0.
    return {-nearest.value_or(0), 0};
}

ScrollList::Tiles ScrollList::GetComponentsInArea(float offset) const {
    Tiles tiles = _components;
    // Without an offset, a tile exactly one gap away is already outside, so at rest just the
    // centre tile remains.
    std::erase_if(tiles, [&](const auto& tile) { return std::abs(tile->Position()) >= Gap() + offset; });
    return tiles;
}

void ScrollList::UpdateScale(const Tiles& tiles) {
    for (const auto& tile : tiles) tile->UpdateScale(Gap());
}

void ScrollArea::Describe(Type<ScrollArea>& type) {
    type.Field("_canvas", &ScrollArea::_canvas)
        .Field("_componentsList", &ScrollArea::_componentsList)
        .Field("_occupiedSpaceByTextPercentage", &ScrollArea::_occupiedSpaceByTextPercentage);
}

void ScrollArea::OnStart() {
    const Vec2 canvas = _canvas->Object().GetRect().Size();
    // With a share of 0.2 and a scale factor of 1, a canvas 1080 high gives 1080 / 1.8 = 600.
    const float height = canvas.y / (2 - _occupiedSpaceByTextPercentage * _canvas->ScaleFactor());
    RectTransform& area = Object().GetRect();
    area.SetSizeDelta({canvas.x, height});
    area.SetAnchoredPosition(
        {0, -0.5F * height * _occupiedSpaceByTextPercentage - 0.03F * static_cast<float>(Screen::Height())});

    // The gap is half the canvas width in whole units, so a width of 1081 gives 540. It must be
    // set before the list is initialized, which derives the length of the ring and the tiles'
    // places from it.
    ScrollData::Instance().gap = static_cast<int>(canvas.x) / 2;
    _componentsList->InitializeComponentsState();
}

void Scroll::Describe(Type<Scroll>& type) {
    type.Field("_canvas", &Scroll::_canvas)
        .Field("_componentSlidingFrames", &Scroll::_componentSlidingFrames)
        .Field("_componentSlidingSpeedFactor", &Scroll::_componentSlidingSpeedFactor)
        .Field("_distanceOfFastSlidingPercentage", &Scroll::_distanceOfFastSlidingPercentage)
        .Field("_componentsList", &Scroll::_componentsList)
        .Method("SetUnitMove", &Scroll::SetUnitMove)
        .Method("SetSlidingToCenter", &Scroll::SetSlidingToCenter);
}

void Scroll::OnEnabled() { ListenWhileEnabled<ScrollComponentClickHandler::OnSwipe>(&Scroll::SetUnitMove); }

void Scroll::OnStart() {
    // The threshold is in canvas units, as are the swipe positions that are compared with it.
    _distanceOfFastSliding = _canvas->Object().GetRect().Size().x * _distanceOfFastSlidingPercentage;
}

void Scroll::OnUpdate() {
    if (!_glide.IsRunning()) return;
    // The way to the centre is passed as a function, so it can be measured when the glide asks for
    // it, with the tiles where they then are.
    const Vec2 step = _glide.Advance(_componentSlidingSpeedFactor, _componentSlidingFrames,
                                     [this] { return _componentsList->FindDeltaPositionToCenter(); });
    UpdateStateForEachComponent(step.x);
}

void Scroll::OnBeginDrag(PointerEvent& event) {
    _startSwipePosition = ScreenToCanvasSpace(event.position);
    // Touching the ring stops a glide in progress, so that it doesn't pull against the finger.
    _glide.Stop();
}

void Scroll::OnDrag(PointerEvent& event) {
    _deltaInputPosition = ScreenToCanvasSpace(event.delta);
    // The movement of the pointer is spent in a single frame, so the ring keeps up with the
    // finger.
    _glide.Start(_deltaInputPosition, 1);
}

void Scroll::OnEndDrag(PointerEvent& event) {
    _endSwipePosition = ScreenToCanvasSpace(event.position);
    SetSlidingEffect();
}

void Scroll::SetSlidingEffect() {
    const bool fast = IsFastSliding(_endSwipePosition - _startSwipePosition);
    // The last movement of the drag sets the glide. A long swipe multiplies it by the factor and
    // spreads it over half the sliding frames, a short one over a quarter: with 20 frames, 10
    // against 5.
    _glide.Start(_deltaInputPosition * (fast ? Glide::FastSliderFactor : 1), _componentSlidingFrames / (fast ? 2 : 4));
    // The ring rarely stops with a tile exactly in the middle, so centring has to follow.
    _glide.CenterAfterwards();
}

// A unit is one tile: 1 moves the ring one gap to the right, -1 one gap to the left.
void Scroll::SetUnitMove(int unit) { _glide.Extend({static_cast<float>(unit) * Gap(), 0}, _componentSlidingFrames); }

void Scroll::SetSlidingToCenter() {
    _glide.Start(_componentsList->FindDeltaPositionToCenter(), _componentSlidingFrames);
}

// The distance is measured from the start of the drag to its end, in either direction. A drag that
// returns to its start is therefore slow.
bool Scroll::IsFastSliding(Vec2 distance) const { return std::abs(distance.x) > _distanceOfFastSliding; }

Vec2 Scroll::ScreenToCanvasSpace(Vec2 screen) const { return screen / _canvas->ScaleFactor(); }

void ScrollComponentClickHandler::Describe(Type<ScrollComponentClickHandler>& type) {
    type.Field("_categoryType", &ScrollComponentClickHandler::_categoryType)
        .Field("_pivotRotation", &ScrollComponentClickHandler::_pivotRotation)
        .Field("_onChosen", &ScrollComponentClickHandler::_onChosen);
}

void ScrollComponentClickHandler::OnEnabled() {
    ListenWhileEnabled(Get<Button>().OnClick, &ScrollComponentClickHandler::HandleClick);
}

ScrollComponentClickHandler::ComponentPosition ScrollComponentClickHandler::DeterminePosition() const {
    const float x = Get<ScrollComponentState>().Position();
    // Positions are sums of float steps, so they are compared with a tolerance.
    if (Utility::IsNearlyEqual(x, 0)) return ComponentPosition::Center;
    if (Utility::IsNearlyEqual(x, Gap())) return ComponentPosition::Right;
    if (Utility::IsNearlyEqual(x, -Gap())) return ComponentPosition::Left;
    // A tile between places, as while the ring moves, has no position, and a click on it does
    // nothing.
    return ComponentPosition::None;
}

void ScrollComponentClickHandler::HandleClick() {
    switch (DeterminePosition()) {
        // The left tile lies at minus one gap, so a move of +1 brings it to the centre; the right
        // one needs -1.
        case ComponentPosition::Left: Dispatch<OnSwipe>(1); break;
        case ComponentPosition::Right: Dispatch<OnSwipe>(-1); break;
        case ComponentPosition::Center:
            // The category is stored before the signals go out, so that their listeners already
            // find the new choice.
            CategoryData::Instance().categoryType = _categoryType;
            Dispatch<OnSceneTransition>();
            // The pivot is optional; without one the caption does not swing away.
            if (_pivotRotation) _pivotRotation->PerformRotationEffect();
            Dispatch<OnCentralIconClick>(EnumName(_categoryType));
            _onChosen.Raise(EnumName(_categoryType));
            break;
        case ComponentPosition::None: break;
    }
}

}  // namespace Morwick

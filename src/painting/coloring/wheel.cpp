/*
 * Scrolls a wheel of swatches until one lies at the pointer, then tells the rest of the program
 * which one it is. Drags, clicks and requested colours all end in LerpBy, which moves the content
 * by a distance and may announce the result once the move is over. Announcing goes through two
 * program-wide events, one with the colour's type and one with the swatch's properties. Scrolling
 * to a start item is silent. Two smaller components keep an object moving with the content and fit
 * a background to it.
 */
#include "painting/coloring/wheel.h"

#include "runtime/ui/canvas.h"
#include "runtime/widgets/button.h"

namespace Morwick::Coloring {
namespace {

struct ColorTypeChosenSignal : Signal<ColorType> {};
struct PropertyChosenSignal : Signal<const Handle<PropertyContainer>&> {};

constexpr float SnapSeconds = 0.2F;
/// How near to the pointer a swatch must be to count as chosen.
constexpr float PointerReach = 5;

}  // namespace

void CustomScrollRect::Describe(Type<CustomScrollRect>& type) {
    type.Base<ScrollView>()
        .Field("_canvas", &CustomScrollRect::_canvas)
        .Field("_pointer", &CustomScrollRect::_pointer)
        .Field("_startItem", &CustomScrollRect::_startItem)
        .Field("_elements", &CustomScrollRect::_elements);
}

Event<ColorType>& CustomScrollRect::OnScrolledThisColorType() { return SignalOf<ColorTypeChosenSignal>(); }

Event<const Handle<PropertyContainer>&>& CustomScrollRect::OnPropertyChanged() {
    return SignalOf<PropertyChosenSignal>();
}

void CustomScrollRect::OnStart() {
    const SceneObject& content = GetContent().Object();
    // Scaled by the canvas so that it can be compared with world positions: a swatch 100 high at a
    // scale of 1.5 counts as 150. The content needs at least one child here.
    _itemContentSize = content.Child(0).GetRect().Size().y * _canvas->ScaleFactor();
    // Integer division: 7 children give index 3, and 8 give index 4.
    _centralIndex = content.ChildCount() / 2;
}

void CustomScrollRect::OnBeginDrag(PointerEvent& event) {
    // A snap still under way would pull the content against the finger.
    _lerpTweener.Kill();
    ScrollView::OnBeginDrag(event);
}

void CustomScrollRect::OnEndDrag(PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    float distance = DistanceToPointer(_centralIndex);
    // Beyond half a swatch, the neighbour is nearer than the central child, so one swatch height
    // is taken off. With a height of 100, a distance of 70 becomes -30, and -70 becomes 30.
    if (std::abs(distance) > _itemContentSize / 2) distance -= std::copysign(_itemContentSize, distance);
    LerpBy(distance, true);
}

void CustomScrollRect::LerpByContentItemId(int id, bool changeProperty) {
    LerpBy(DistanceToPointer(id), changeProperty);
}

void CustomScrollRect::StartLerping(const Handle<SceneObject>& startItem) {
    // An empty handle keeps the earlier start item; if there has never been one, nothing scrolls.
    if (startItem) _startItem = startItem;
    LerpToStartItem();
}

Step CustomScrollRect::LerpToStartItem() {
    co_await EndOfFrame();
    // Read after the wait, so if StartLerping is called twice in a frame, both coroutines go to
    // the later item.
    if (_startItem) LerpByContentItemId(_startItem->SiblingIndex(), false);
}

void CustomScrollRect::LerpFree() { StopMovement(); }

// Falls back to the first element when none is within PointerReach. The comparison is strict: a
// swatch exactly 5 away doesn't count, and of two equally near the earlier wins. An empty list
// makes at() throw.
SceneObject& CustomScrollRect::CheckCenterElement() const {
    const Vec2 pointer = _pointer->Object().Position();
    SceneObject* nearest = &_elements.at(0)->Object();
    float shortest = PointerReach;
    for (const auto& element : _elements) {
        const float distance = glm::distance(pointer, Vec2(element->Object().Position()));
        if (distance >= shortest) continue;
        shortest = distance;
        nearest = &element->Object();
    }
    return *nearest;
}

float CustomScrollRect::DistanceToPointer(int child) const {
    // Positive when the child lies below the pointer, so adding the result to the content's y
    // brings the child level with it.
    return _pointer->Object().Position().y - GetContent().Object().Child(child).Position().y;
}

void CustomScrollRect::LerpBy(float distance, bool announce) {
    // Leftover scrolling speed and an earlier snap would both move the content away from the
    // target computed below.
    StopMovement();
    _lerpTweener.Kill();
    SceneObject& content = GetContent().Object();
    _lerpTweener = Tweens::MoveY(content, content.Position().y + distance, SnapSeconds);
    _lerpTweener.OnComplete(*this, [this, announce] {
        LerpFree();
        if (announce) Announce();
    });
}

void CustomScrollRect::Announce() const {
    // Found only now, after the move, because the choice depends on where the swatches have come
    // to rest.
    const SceneObject& swatch = CheckCenterElement();
    OnScrolledThisColorType().Raise(swatch.Get<ColortypeContainer>().GetColorType());
    OnPropertyChanged().Raise(swatch.Get<PropertyContainer>());
}

void PropertyClickHandler::OnEnabled() {
    ListenWhileEnabled(Get<Button>().OnClick, &PropertyClickHandler::SetScrollContentPosition);
}

void ScrollRectContainer::Describe(Type<ScrollRectContainer>& type) {
    type.Field("_scroll", &ScrollRectContainer::_scroll).Field("_colors", &ScrollRectContainer::_colors);
}

void ScrollRectContainer::ScrollLerpWithColorType(ColorType type) const {
    Handle<SceneObject> swatch;
    for (const auto& color : _colors) {
        // The search doesn't stop at a match, so the last swatch of a type wins; with no match the
        // handle stays empty.
        if (color->GetColorType() == type) swatch = color->Object();
    }
    _scroll->StartLerping(swatch);
}

void LockMovement::Describe(Type<LockMovement>& type) {
    type.Field("_content", &LockMovement::_content).Field("_attachItemContent", &LockMovement::_attachItemContent);
}

Step LockMovement::Attach() {
    co_await EndOfFrame();
    Object().SetPosition(_attachItemContent->Position());
}

void LockMovement::OnUpdate() {
    const float y = _content->Position().y;
    // The exchange stores the new height while giving back the old one, so each move is followed
    // once: from 40 to 52 shifts this object up by 12.
    const float shift = y - std::exchange(_currentContentPositionY, y);
    if (shift != 0) Object().SetPosition(Object().Position() + Vec3(0, shift, 0));
}

void BackgroundResolution::Describe(Type<BackgroundResolution>& type) {
    type.Field("_componentOfContent", &BackgroundResolution::_componentOfContent)
        .Field("_canvas", &BackgroundResolution::_canvas)
        .Field("_accuracy", &BackgroundResolution::_accuracy);
}

void BackgroundResolution::OnStart() {
    // The width follows the content and the height the canvas, with _accuracy added on top.
    const Vec2 size(_componentOfContent->Size().x, _canvas->Object().GetRect().Size().y);
    Object().GetRect().SetSizeDelta(size + _accuracy);
}

}  // namespace Morwick::Coloring

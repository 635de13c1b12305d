#pragma once

#include "painting/coloring/colors.h"
#include "runtime/tween/tween.h"
#include "runtime/widgets/scroll_view.h"

namespace Morwick {
class Canvas;
}

namespace Morwick::Coloring {

/// The colour wheel: an upright strip of swatches that snaps one of them to a fixed pointer. It measures in screen
/// pixels, so it belongs on an overlay canvas, and it counts on a `UI_InfiniteScroll` to keep its middle child near the
/// pointer. Further fields: `_canvas`, `_pointer`, `_startItem`, `_elements`.
class CustomScrollRect final : public ScrollView {
public:
    static void Describe(Type<CustomScrollRect>& type);

    /// For all wheels together: the swatch that the child has chosen, first by its type and then as it is.
    static Event<ColorType>& OnScrolledThisColorType();
    static Event<const Handle<PropertyContainer>&>& OnPropertyChanged();

    /// Snaps to a child of the content, and announces it if `changeProperty`.
    void LerpByContentItemId(int id, bool changeProperty);
    /// Snaps silently, at the end of the frame, to this swatch or else to the start item that it has.
    void StartLerping(const Handle<SceneObject>& startItem);
    void LerpToTop() { StopMovement(); }
    void LerpToBottom() { StopMovement(); }
    /// Ends a snap.
    void LerpFree();
    /// The swatch at the pointer, or the first when none is there.
    SceneObject& CheckCenterElement() const;

    void OnBeginDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

private:
    void OnStart() override;

    Step LerpToStartItem();
    float DistanceToPointer(int child) const;
    void LerpBy(float distance, bool announce);
    void Announce() const;

    Handle<Canvas> _canvas;
    Handle<RectTransform> _pointer;
    Handle<SceneObject> _startItem;
    std::vector<Handle<RectTransform>> _elements;

    float _itemContentSize = 0;  ///< The height of a swatch on the screen.
    int _centralIndex = 0;
    Tween _lerpTweener;
};

/// Chooses its swatch when the button on its object is tapped. Field: `_scroll`.
class PropertyClickHandler final : public Component {
public:
    static void Describe(Type<PropertyClickHandler>& type) { type.Field("_scroll", &PropertyClickHandler::_scroll); }

    void SetScrollContentPosition() const { _scroll->LerpByContentItemId(Object().SiblingIndex(), true); }

private:
    void OnEnabled() override;

    Handle<CustomScrollRect> _scroll;
};

/// Turns a wheel to a named colour. Fields: `_scroll`, `_colors`.
class ScrollRectContainer final : public Component {
public:
    static void Describe(Type<ScrollRectContainer>& type);

    const Handle<CustomScrollRect>& Scroll() const { return _scroll; }
    /// To the last swatch of this type, or else to the wheel's start item. Nothing is announced.
    void ScrollLerpWithColorType(ColorType type) const;

private:
    Handle<CustomScrollRect> _scroll;
    std::vector<Handle<ColortypeContainer>> _colors;
};

/// Starts on one swatch and rides along with the wheel. Fields: `_content`, `_attachItemContent`.
class LockMovement final : public Component {
public:
    static void Describe(Type<LockMovement>& type);

private:
    void OnStart() override { Attach(); }
    void OnUpdate() override;

    Step Attach();

    Handle<SceneObject> _content;
    Handle<SceneObject> _attachItemContent;
    float _currentContentPositionY = 0;
};

/// Makes a wheel's background a little wider than a swatch and a little higher than the canvas.
/// Fields: `_componentOfContent`, `_canvas`, `_accuracy`.
class BackgroundResolution final : public Component {
public:
    static void Describe(Type<BackgroundResolution>& type);

private:
    void OnStart() override;

    Handle<RectTransform> _componentOfContent;
    Handle<Canvas> _canvas;
    float _accuracy = 10;
};

}  // namespace Morwick::Coloring

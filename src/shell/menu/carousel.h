#pragma once

#include <string>
#include <vector>

#include "runtime/input/pointer_event.h"
#include "runtime/scene/rect_transform.h"
#include "shell/menu/category.h"
#include "shell/menu/glide.h"

// The main menu's endless ring of category tiles. Distances are canvas units, and glides count frames.

namespace Morwick {

class Canvas;
class PivotRotation;

/// The measures that all tiles of the ring share. They are set when the ring is laid out.
struct ScrollData {
    static ScrollData& Instance() { return PerRun<ScrollData>(); }

    int gap = 0;             ///< Between the centres of neighbouring tiles.
    float initialScale = 0;  ///< Of a tile a gap or more from the centre.
    float deltaScale = 0;    ///< What the centre tile adds.
};

/// A tile of the ring.
class ScrollComponentState final : public Component {
public:
    RectTransform& GetRect() const { return Object().GetRect(); }
    float Position() const { return GetRect().AnchoredPosition().x; }
    void SetPosition(float x) const;
    void SetStartPosition(Vec2 position) const { GetRect().SetAnchoredPosition(position); }
    void SetStartScale(Vec3 scale) const { Object().SetLocalScale(scale); }

    void UpdatePosition(float delta) const;
    /// Puts the tile at the arc's height.
    void CalculateOneDimensionPosition(float maxCurvePosition, float cosValue) const;
    void UpdateScale(float distance) const;
    /// The tile's closeness to the centre, which is also announced.
    float GetPercentageOfPositionRelativeToCenter(float distance, float position) const;

    Event<float> OnPercentageOfPositionRelativeToCenterChange;
};

/// Lays the tiles out, and moves them round the ring.
class ScrollList final : public Component {
public:
    using Tiles = std::vector<Handle<ScrollComponentState>>;

    /// The ring has been laid out.
    struct OnSceneStart : Signal<> {};

    static void Describe(Type<ScrollList>& type);

    /// Centres the second tile.
    void InitializeComponentsState();
    void InitScale() const;
    /// One step of motion.
    void UpdateStateForEachComponent(float deltaPosition) const;
    /// The move that would centre the nearest tile.
    Vec2 FindDeltaPositionToCenter() const;
    /// The tiles less than a gap and `offset` from the centre, in ring order.
    Tiles GetComponentsInArea(float offset = 10) const;
    static void UpdateScale(const Tiles& tiles);

private:
    void WrapOneTile() const;

    Tiles _components;
    float _deltaScaleValue = 2;
    float _initialScale = 2;
    float _edgeComponentsHeight = -150;  ///< Where the side tiles wait for the entrance.
    float _curvature = 0.3F;
    float _positionAdjust = -0.7F;
    int _distanceOfTransition = 0;  ///< The length of the whole ring.
    int _borderOfList = 0;
};

/// Fits the carousel to the canvas when the scene starts.
class ScrollArea final : public Component {
public:
    static void Describe(Type<ScrollArea>& type);

private:
    void OnStart() override;

    Handle<Canvas> _canvas;
    Handle<ScrollList> _componentsList;
    float _occupiedSpaceByTextPercentage = 0.2F;
};

/// Turns the ring with the finger, and lets it glide on until a tile is in the centre.
class Scroll final : public Component, public IDragReceiver {
public:
    static void Describe(Type<Scroll>& type);

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    /// Turns the ring by whole tiles; positive is to the right.
    void SetUnitMove(int unit);
    /// Glides on after a swipe, and then to the nearest tile.
    void SetSlidingEffect();
    void SetSlidingToCenter();
    void UpdateStateForEachComponent(float delta) const { _componentsList->UpdateStateForEachComponent(delta); }
    bool IsFastSliding(Vec2 distance) const;
    Vec2 ScreenToCanvasSpace(Vec2 screen) const;

private:
    void OnEnabled() override;
    void OnStart() override;
    void OnUpdate() override;

    Handle<Canvas> _canvas;
    int _componentSlidingFrames = 35;
    float _componentSlidingSpeedFactor = 0.2F;
    float _distanceOfFastSlidingPercentage = 0.125F;  ///< Of the canvas's width.
    Handle<ScrollList> _componentsList;

    Vec2 _startSwipePosition{0};
    Vec2 _endSwipePosition{0};
    Vec2 _deltaInputPosition{0};
    float _distanceOfFastSliding = 0;
    Glide _glide;
};

/// Answers a tap on its tile: a neighbour of the centre turns the ring, and the centre tile opens its category.
class ScrollComponentClickHandler final : public Component {
public:
    enum class ComponentPosition { None, Left, Center, Right };

    /// The ring should turn by this many tiles.
    struct OnSwipe : Signal<int> {};
    /// A category was chosen, and the menu is being left.
    struct OnSceneTransition : Signal<> {};
    /// Carries the chosen category's name.
    struct OnCentralIconClick : Signal<const std::string&> {};

    static void Describe(Type<ScrollComponentClickHandler>& type);

    /// `None` also for a tile that is between two places.
    ComponentPosition DeterminePosition() const;

private:
    void OnEnabled() override;
    void HandleClick();

    CategoryType _categoryType = CategoryType::LetterMatch;
    Handle<PivotRotation> _pivotRotation;
    Event<const std::string&> _onChosen;  ///< `OnCentralIconClick`, for the calls that the scene binds.
};

}  // namespace Morwick

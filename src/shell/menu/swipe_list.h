#pragma once

#include <string>
#include <vector>

#include "runtime/input/pointer_event.h"
#include "runtime/scene/component.h"
#include "shell/menu/glide.h"

// A fixed set of boxes on a curve that shows a longer or endless sequence of contents: a box that leaves one end
// comes in at the other with the next content. Distances are canvas units, and glides count frames.

namespace Morwick {

class BaseMenuComponent;
class Button;
class Canvas;

enum class SwipeMode { Drag, Button };
enum class MenuComponentsListType { Loop, Finite };

/// The contents that a swipe list shows.
class BaseMenuComponentsContainer : public Component {
public:
    virtual std::string GetListContent(int index) const = 0;
    virtual int GetListLength() const = 0;
};

/// Contents that are numbers.
class MenuComponentsContainer final : public BaseMenuComponentsContainer {
public:
    static void Describe(Type<MenuComponentsContainer>& type);

    std::string GetListContent(int index) const override { return std::to_string(_contents.at(index)); }
    int GetListLength() const override { return static_cast<int>(_contents.size()); }

private:
    std::vector<int> _contents{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
};

/// The list: it takes the input and slides the boxes.
class BaseSwipeSimulation : public Component, public IDragReceiver, public IWheelReceiver {
public:
    static void Describe(Type<BaseSwipeSimulation>& type);

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnWheel(PointerEvent& event) override { HandleScrollDelta(event.wheel); }

    void MoveOneUnitUp() { SetUnitMove(1); }
    void MoveOneUnitDown() { SetUnitMove(-1); }
    void SetUnitMove(int unit);
    void SetSlidingToCenter();
    Vec2 ScreenToCanvasSpace(Vec2 screen) const;

    Vec2 CanvasCenterPointPosition() const { return _canvasCenter; }
    /// The spacing of the boxes.
    Vec2 UnitPosition() const { return _unit; }
    Vec2 LowerBoundPosition() const { return -_upperBound; }
    Vec2 UpperBoundPosition() const { return _upperBound; }

    /// Carries the content of the box that was tapped.
    Event<int> onComponentClick;

protected:
    static constexpr int MaxNumberOfSlideFrameDuration = 15;

    virtual void HandleScrollDelta(float notches) = 0;
    virtual bool IsFastSliding(int frames, Vec2 distance) const = 0;
    virtual Vec2 FindDeltaPositionToCenter() const = 0;
    virtual void StopListWhenReachEnd() = 0;

    int CenterIndex() const { return static_cast<int>(_menuComponents.size()) / 2; }

    std::vector<Handle<BaseMenuComponent>> _menuComponents;
    Glide _glide;
    int _numberOfUpperDisabledBoxes = 0;  ///< Hidden before the first content of a finite list.
    int _numberOfLowerDisabledBoxes = 0;  ///< Hidden after its last.

private:
    friend class BaseMenuComponent;

    void OnCreated() override;
    void OnUpdate() override;

    void Release(bool fast);

    bool _useAlignMiddle = false;
    MenuComponentsListType _listType = MenuComponentsListType::Loop;
    SwipeMode _swipeMode = SwipeMode::Drag;
    int _centeredContentID = 0;
    Handle<BaseMenuComponentsContainer> _container;
    std::vector<Handle<Button>> _componentsMovementButtons;
    float _componentGapFactor = 0.624F;
    int _componentSlidingFrames = 35;
    float _componentSlidingSpeedFactor = 0.2F;
    float _listCurvature = 0.3F;
    float _positionAdjust = -0.7F;
    float _centerComponentScaleRatio = 0.32F;

    Handle<Canvas> _canvas;
    Vec2 _canvasCenter{0};
    Vec2 _unit{0};
    Vec2 _upperBound{0};
    Vec2 _startInputPosition{0};
    Vec2 _deltaInputPosition{0};
    int _numberOfInputFrames = 0;
};

/// A swipe list that runs from left to right.
class HorizontalSwipeSimulation final : public BaseSwipeSimulation {
    void HandleScrollDelta(float notches) override;
    bool IsFastSliding(int frames, Vec2 distance) const override;
    Vec2 FindDeltaPositionToCenter() const override;
    void StopListWhenReachEnd() override;
};

/// A box of a swipe list.
class BaseMenuComponent : public Component {
public:
    int GetCurrentContentID() const { return _contentID; }

    /// Moves the box, takes it round to the other end if it has left the list, and scales it.
    void UpdateState(Vec2 delta);
    /// These take the content that follows the previous box's, or precedes the next box's.
    void UpdateToNextContent();
    void UpdateToLastContent();

    /// The box's closeness to the centre, which is also announced.
    float GetPositionRelativeToCenterCoefficent(float smallestAt, float targetValue) const;
    void UpdateSize(float closeness) const;

    /// Carries the box's closeness to the centre, from 0 to 1.
    Event<float> OnClosestCoefficientChange;

protected:
    /// Contents follow each other along `axis` (0 is x, 1 is y), in the `direction` 1 or -1.
    BaseMenuComponent(int axis, float direction) : _axis(axis), _direction(direction) {}

private:
    friend class BaseSwipeSimulation;

    void OnStart() override;

    void InitialPosition();
    void InitialContent();
    /// Takes a box that has left one end round to the other.
    void CheckOneDimensionBoundary();
    /// Puts the box on the curve.
    void CalculateOneDimensionPosition() const;
    /// Shows the box, or hides it beyond an end of a finite list, and keeps the counts of hidden boxes.
    void Reenter(bool shown, int& hiddenWhereItLeft, int& hiddenWhereItEnters);

    int _axis;
    float _direction;
    Handle<BaseSwipeSimulation> _list;
    int _listBoxID = 0;
    Handle<BaseMenuComponent> _lastComponent;
    Handle<BaseMenuComponent> _nextComponent;
    int _contentID = 0;
    Vec3 _initialLocalScale{1};
};

class HorizontalMenuComponent final : public BaseMenuComponent {
public:
    HorizontalMenuComponent() : BaseMenuComponent(0, 1) {}
};

/// Its contents run from the top down.
class VerticalMenuComponent final : public BaseMenuComponent {
public:
    VerticalMenuComponent() : BaseMenuComponent(1, -1) {}
};

}  // namespace Morwick

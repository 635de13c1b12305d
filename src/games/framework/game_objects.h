#pragma once

#include "foundation/notifiers.h"
#include "foundation/screen_ratio.h"
#include "foundation/ui/drag.h"
#include "runtime/tween/tween.h"

// Small behaviours that the games' objects are built from.

namespace Morwick {

namespace GameConstants {

inline constexpr const char* SPACE = " ";
/// The tag of the spelling game's letter targets.
inline constexpr const char* LETTER = "letter";
/// The tag of the glow-coloring dots.
inline constexpr const char* DOT_TAG = "Dot";

}  // namespace GameConstants

/// A drag step that sounds when the item is picked up and when it is let go.
class SoundDrag final : public Component, public IBeginDrag, public IEndDrag {
public:
    void BeginDrag(PointerEvent& event) override;
    void EndDrag(PointerEvent& event) override;
};

/// A drag step that keeps the item under the pointer.
class PositionChangerOnDrag final : public Component, public IDragging {
public:
    void Dragging(PointerEvent& event) override;
};

/// Lets a scene bind calls to the clicks on its object.
class ClickHandler final : public Component, public IClickReceiver {
public:
    static void Describe(Type<ClickHandler>& type) { type.Field("_onClick", &ClickHandler::_onClick); }

    void OnPointerClick(PointerEvent& /*event*/) override { _onClick.Raise(); }

private:
    Event<> _onClick;
};

/// Gives its object the first scale that is listed for the screen's shape.
class ScalerByAspect final : public Component {
public:
    static void Describe(Type<ScalerByAspect>& type);

private:
    void OnStart() override;

    Handle<ScreenRatioType> _ratioType;
    std::vector<RatioTypeVectorData> _ratioTypeDatas;
};

/// Grows its object from nothing when it is created, and shrinks it away when asked.
class ObjectAppearWithScale final : public Component, public IAppearing {
public:
    static void Describe(Type<ObjectAppearWithScale>& type);

    SceneObject& GetObject() const override { return Object(); }
    void Appear(std::function<void()> onComplete = {}) override;
    void Disappear(std::function<void()> onComplete = {}) override;

private:
    void OnCreated() override;
    void OnDisabled() override { _tweener.Kill(); }

    Tween ScaleTo(Vec3 scale, std::function<void()> onComplete);

    float _duration = 0.5F;
    Curve _appearCurve;  ///< Without keys, the default ease.
    Tween _tweener;
    Vec3 _startScale{1};
};

}  // namespace Morwick

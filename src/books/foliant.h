#pragma once

#include <functional>
#include <vector>

#include "books/page_curl.h"
#include "runtime/input/pointer_event.h"
#include "runtime/ui/image.h"

namespace Morwick::Books {

/// One sheet. Each page has its pivot at the bottom left and a canvas group, and its second child holds shadows.
struct Paper {
    static void Describe(Type<Paper>& type) { type.Field("Front", &Paper::Front).Field("Back", &Paper::Back); }

    Handle<SceneObject> Front;  ///< On the right, until the sheet is turned.
    Handle<SceneObject> Back;   ///< On the left, afterwards.
};

namespace BookUtility {

void HidePage(SceneObject& page);
void ShowPage(SceneObject& page);
/// Copies the world position and rotation, and the local scale.
void CopyTransform(const SceneObject& from, SceneObject& to);

}  // namespace BookUtility

/// An open book whose sheets curl as they are turned. Points are in the space of `BookPanel`.
///
/// The two pages of a turning sheet are drawn under `ClippingPlane`, a mask whose edge lies along the fold.
class Foliant final : public Component {
public:
    static void Describe(Type<Foliant>& type);

    /// The sheet whose front lies on the right. A forward turn counts from its start, a backward one from its end.
    int CurrentPaper() const { return _currentPaper; }
    /// Clamps to the sheets that turning can reach.
    void SetCurrentPaper(int paper);
    int PaperCount() const { return static_cast<int>(papers.size()); }

    Vec2 EndBottomLeft() const { return -_size / 2.0F; }
    Vec2 EndBottomRight() const { return {_size.x / 2, -_size.y / 2}; }
    float Height() const { return _size.y; }
    /// Where the turning sheet's corner is.
    Vec2 Corner() const { return _corner; }
    Vec2 TransformPoint(Vec2 screenPoint) const;

    /// Whether a sheet is in the air: held, turned by code, or on its way down.
    bool IsTurning() const { return _pageDragging || _tweening; }

    void OnMouseDragRightPage() { TakeHold(FlipMode::RightToLeft); }
    void OnMouseDragLeftPage() { TakeHold(FlipMode::LeftToRight); }
    void OnMouseRelease();
    /// Takes a held sheet out of the child's hand, and lets it fall back.
    void DropHeldPage();

    /// These lift a sheet. They answer false, and do nothing, when none may be turned that way now.
    bool DragRightPageToPoint(Vec2 point);
    bool DragLeftPageToPoint(Vec2 point);
    /// Curls the lifted sheet.
    void UpdateBookToPoint(Vec2 point);
    /// Lays the lifted sheet down on its new side, and announces the turn.
    void Flip();
    void UpdatePages();

    Handle<RectTransform> BookPanel;
    Handle<Image> ClippingPlane;
    Handle<Image> Shadow;  ///< These two lie on the turning sheet, and darken towards their right and left edge.
    Handle<Image> ShadowLTR;
    Handle<Image> LeftPageShadow;  ///< These two lie on the resting pages.
    Handle<Image> RightPageShadow;
    Handle<SceneObject> LeftPageTransform;
    Handle<SceneObject> RightPageTransform;

    bool interactable = true;
    bool enableShadowEffect = true;
    bool hasTransparentPages = true;  ///< Shows whole stacks, rather than only the two facing pages.
    bool allPagesHaveText = false;
    bool hasSeparateEndPage = true;
    std::vector<Paper> papers;
    int StartFlippingPaper = 0;  ///< The first and the last sheet that may be turned.
    int EndFlippingPaper = 1;
    Event<> OnFlip;

private:
    void OnCreated() override;
    void OnUpdate() override;

    bool IsForward() const { return _mode == FlipMode::RightToLeft; }
    void TakeHold(FlipMode mode);
    void Lift(const Paper& paper, Vec2 point);
    void Release(bool completes);
    void FallBack();
    void LayDown();
    void PlaceOnPanel(SceneObject& object, Vec2 point, float angle) const;
    /// Along the page's inner edge; without a page the shadow is put away.
    void LayShadow(const Image& shadow, SceneObject* page) const;

    Vec2 _size;
    int _currentPaper = 0;
    FlipMode _mode = FlipMode::RightToLeft;
    Paper _lifted;
    Vec2 _followPoint;
    Vec2 _corner;
    bool _pageDragging = false;
    bool _held = false;  ///< The drag is the child's.
    bool _tweening = false;
};

/// Takes a point to another with a quadratic ease-out.
class BookPageTween final : public Component {
public:
    /// Starts the target's tween, in place of any that is running.
    static void ValueTo(SceneObject& target, Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> update,
                        std::function<void()> finish);

private:
    void OnUpdate() override;

    Vec2 _from;
    Vec2 _to;
    float _duration = 0;
    float _elapsedTime = 0;
    std::function<void(Vec2)> _update;
    std::function<void()> _finish;
};

/// A part of the book by which a sheet can be picked up. The template binds its events to the `Foliant`.
class PageDragArea final : public Component, public IPressReceiver {
public:
    static void Describe(Type<PageDragArea>& type);

    void OnPointerDown(PointerEvent& /*event*/) override { _onPress.Raise(); }
    void OnPointerUp(PointerEvent& /*event*/) override { _onRelease.Raise(); }

private:
    Event<> _onPress;
    Event<> _onRelease;
};

}  // namespace Morwick::Books

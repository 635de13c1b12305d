/*
 * Turns the sheets of a book, by hand or by code. A drag lifts a sheet under the clipping mask,
 * and `UpdateBookToPoint` then curls it towards a moving point. Letting go starts a
 * `BookPageTween` to one of the bottom corners, which ends in `Flip` or `FallBack`; both lay the
 * sheet down, and only `Flip` announces the turn. `_currentPaper` and `_pageDragging` together
 * decide which pages `UpdatePages` shows, so they must be set before it is called.
 */
#include "books/foliant.h"

#include <algorithm>

#include "books/signals.h"
#include "runtime/input/input.h"
#include "runtime/ui/canvas.h"

namespace Morwick::Books {

namespace {

constexpr float FollowSpeed = 10;
constexpr float LandingSeconds = 0.3F;
/// A released corner stops just short of the book's, where the fold would have no direction.
constexpr float LandingReach = 0.98F;
constexpr float MaskPivotHeight = 0.35F;

void SetShown(SceneObject& page, bool shown) {
    // The canvas group hides a page while its object stays active; a hidden page neither shows nor
    // catches the pointer.
    auto& group = page.Get<CanvasGroup>();
    group.SetAlpha(shown ? 1 : 0);
    group.SetInteractable(shown);
    group.SetBlocksRays(shown);
}

}  // namespace

void BookUtility::HidePage(SceneObject& page) {
    SetShown(page, false);
    page.SetAsFirstSibling();
}

void BookUtility::ShowPage(SceneObject& page) { SetShown(page, true); }

void BookUtility::CopyTransform(const SceneObject& from, SceneObject& to) {
    // Between siblings the local pose is the same thing, and it is still right while the book has scale 0.
    if (from.Parent() == to.Parent()) {
        to.SetLocalPosition(from.LocalPosition());
    } else {
        to.SetPosition(from.Position());
    }
    to.SetEuler(from.Euler());
    to.SetLocalScale(from.LocalScale());
}

void Foliant::Describe(Type<Foliant>& type) {
    type.Field("BookPanel", &Foliant::BookPanel)
        .Field("ClippingPlane", &Foliant::ClippingPlane)
        .Field("Shadow", &Foliant::Shadow)
        .Field("ShadowLTR", &Foliant::ShadowLTR)
        .Field("LeftPageShadow", &Foliant::LeftPageShadow)
        .Field("RightPageShadow", &Foliant::RightPageShadow)
        .Field("LeftPageTransform", &Foliant::LeftPageTransform)
        .Field("RightPageTransform", &Foliant::RightPageTransform)
        .Field("interactable", &Foliant::interactable)
        .Field("enableShadowEffect", &Foliant::enableShadowEffect)
        .Field("hasTransparentPages", &Foliant::hasTransparentPages)
        .Field("allPagesHaveText", &Foliant::allPagesHaveText)
        .Field("hasSeparateEndPage", &Foliant::hasSeparateEndPage)
        .Field("papers", &Foliant::papers)
        .Field("StartFlippingPaper", &Foliant::StartFlippingPaper)
        .Field("EndFlippingPaper", &Foliant::EndFlippingPaper)
        .Field("OnFlip", &Foliant::OnFlip)
        .Method("OnMouseDragRightPage", &Foliant::OnMouseDragRightPage)
        .Method("OnMouseDragLeftPage", &Foliant::OnMouseDragLeftPage)
        .Method("OnMouseRelease", &Foliant::OnMouseRelease);
}

void Foliant::OnCreated() {
    if (!Object().FindInParents<Canvas>()) Log::Error("Book Must be a child to canvas diectly or indirectly");
    _size = BookPanel->Size();
    UpdatePages();

    // The mask and the shadows must cover a page at any angle of the fold.
    const float pageWidth = _size.x / 2;
    // Half a page width below the pivot plus a page diagonal above it. For a book of 600 by 400
    // that is 150 + 500 = 650, with the pivot at 150 / 650 of the height.
    const float shadowHeight = pageWidth / 2 + glm::length(Vec2(pageWidth, _size.y));
    ClippingPlane->Object().GetRect().SetSize({_size.x + _size.y, 3 * _size.y});
    for (const auto& [shadow, darkEdge] :
         {std::pair{Shadow, 1.0F}, {LeftPageShadow, 1.0F}, {ShadowLTR, 0.0F}, {RightPageShadow, 0.0F}}) {
        RectTransform& rect = shadow->Object().GetRect();
        rect.SetAnchors({darkEdge, 0}, {darkEdge, 0});
        rect.SetSize({pageWidth, shadowHeight});
        rect.SetPivot({darkEdge, pageWidth / 2 / shadowHeight});
        rect.SetAnchoredPosition({0, 0});
    }
}

void Foliant::SetCurrentPaper(int paper) {
    if (paper == _currentPaper) return;
    // The upper bound is one past the last sheet, since that value means the last sheet has been
    // turned. With a range of 1 to 7, 12 becomes 8 and 0 becomes 1.
    _currentPaper = std::max(std::min(paper, EndFlippingPaper + 1), StartFlippingPaper);
    UpdatePages();
}

Vec2 Foliant::TransformPoint(Vec2 screenPoint) const {
    const Canvas* canvas = Object().FindInParents<Canvas>();
    // Without a canvas the screen point is used as it is, and a point that cannot be mapped
    // becomes the panel's origin.
    return BookPanel->ToLocal(canvas ? canvas->ScreenToWorld(screenPoint) : screenPoint).value_or(Vec2(0));
}

void Foliant::UpdatePages() {
    for (const Paper& paper : papers) {
        for (const auto& page : {paper.Front, paper.Back}) {
            // Also takes the pages of a lifted sheet back out of the mask, so `Lift` has to move
            // them there after this call.
            page->SetParent(&BookPanel->Object(), Keep::LocalPose);
            BookUtility::HidePage(*page);
        }
    }

    int siblingIndex = 0;
    const auto show = [&](SceneObject& page, const SceneObject& place) {
        BookUtility::ShowPage(page);
        page.SetSiblingIndex(siblingIndex++);
        BookUtility::CopyTransform(place, page);
    };
    // The lifted sheet belongs to neither stack. At rest with 4 current, sheet 3 is the last on
    // the left. Lifting 4 forward makes the count 5, and 5 - 2 is still 3; lifting 3 backward
    // leaves the count at 4, and 4 - 2 gives 2.
    const int lastTurned = std::min(_currentPaper - (_pageDragging ? 2 : 1), PaperCount() - 1);
    for (int index = 0; index <= lastTurned; ++index) {
        if (hasTransparentPages || index == lastTurned) show(*papers[index].Back, *LeftPageTransform);
    }
    // Runs from the back so that the current sheet gets the highest sibling index and is drawn on
    // top of the right stack.
    for (int index = PaperCount() - 1; index >= _currentPaper; --index) {
        if (hasTransparentPages || index == _currentPaper) show(*papers.at(index).Front, *RightPageTransform);
    }

    LayShadow(*LeftPageShadow, lastTurned >= 0 ? papers[lastTurned].Back.Get() : nullptr);
    LayShadow(*RightPageShadow, _currentPaper < PaperCount() ? papers[_currentPaper].Front.Get() : nullptr);
}

void Foliant::LayShadow(const Image& shadow, SceneObject* page) const {
    const bool shown = page != nullptr && enableShadowEffect;
    SceneObject& object = shadow.Object();
    object.SetActive(shown);
    // A shadow that is put away returns to the panel, so it does not stay attached to a page that
    // moves on.
    object.SetParent(shown ? &page->Child(1) : &BookPanel->Object(), Keep::LocalPose);
    object.GetRect().SetAnchoredPosition({0, 0});
    object.SetLocalEuler({0, 0, 0});
}

void Foliant::TakeHold(FlipMode mode) {
    if (!interactable || IsTurning()) return;
    const Vec2 point = TransformPoint(Input::MousePosition());
    // Stays false when the lift is refused, so a later move or release of the pointer does
    // nothing.
    _held = mode == FlipMode::RightToLeft ? DragRightPageToPoint(point) : DragLeftPageToPoint(point);
}

bool Foliant::DragRightPageToPoint(Vec2 point) {
    if (IsTurning() || _currentPaper > EndFlippingPaper || _currentPaper >= PaperCount()) return false;
    _mode = FlipMode::RightToLeft;
    // The count goes up before `Lift` runs, as `UpdatePages` expects of a forward turn; `FallBack`
    // takes it back.
    Lift(papers.at(_currentPaper++), point);
    return true;
}

bool Foliant::DragLeftPageToPoint(Vec2 point) {
    if (IsTurning() || _currentPaper <= StartFlippingPaper || _currentPaper < 1) return false;
    _mode = FlipMode::LeftToRight;
    // The count stays as it is during a backward turn, and only `Flip` lowers it.
    Lift(papers.at(_currentPaper - 1), point);
    return true;
}

void Foliant::Lift(const Paper& paper, Vec2 point) {
    _pageDragging = true;
    _lifted = paper;
    UpdatePages();

    SceneObject& mask = ClippingPlane->Object();
    mask.SetActive(true);
    mask.GetRect().SetPivot({IsForward() ? 1 : 0, MaskPivotHeight});
    // The side that still lies flat goes first, beneath the side that is folded over it.
    for (const auto& page : IsForward() ? std::array{paper.Front, paper.Back} : std::array{paper.Back, paper.Front}) {
        BookUtility::ShowPage(*page);
        page->SetParent(&mask, Keep::LocalPose);
    }
    // The front is the folded side in a backward turn and then hangs from its bottom right corner.
    // `LayDown` restores the usual pivot.
    paper.Front->GetRect().SetPivot({IsForward() ? 0 : 1, 0});
    LayShadow(*Shadow, paper.Back.Get());
    LayShadow(*ShadowLTR, paper.Front.Get());
    UpdateBookToPoint(point);
}

void Foliant::UpdateBookToPoint(Vec2 point) {
    const PageCurl curl = PageCurl::Towards(point, _size, _mode);
    // The requested point is kept apart from the curl's corner: following and landing continue
    // from the former, while `OnMouseRelease` judges by the latter.
    _followPoint = point;
    _corner = curl.corner;

    SceneObject& flat = IsForward() ? *_lifted.Front : *_lifted.Back;
    SceneObject& folded = IsForward() ? *_lifted.Back : *_lifted.Front;
    const SceneObject& restingPlace = IsForward() ? *RightPageTransform : *LeftPageTransform;
    // The mask moves first because both pages are its children and would be carried along if they
    // were placed before it.
    PlaceOnPanel(ClippingPlane->Object(), curl.foot, curl.foldAngle);
    PlaceOnPanel(flat, BookPanel->Object().ToLocal(restingPlace.Position()), 0);
    PlaceOnPanel(folded, curl.corner, curl.sheetAngle);

    // One shadow rounds the folded side off, and one falls on the page that is being uncovered.
    PlaceOnPanel((IsForward() ? Shadow : ShadowLTR)->Object(), curl.foot, curl.foldAngle);
    PlaceOnPanel((IsForward() ? RightPageShadow : LeftPageShadow)->Object(), curl.foot, curl.foldAngle);
}

void Foliant::PlaceOnPanel(SceneObject& object, Vec2 point, float angle) const {
    const SceneObject& panel = BookPanel->Object();
    object.SetPosition(panel.ToWorld({point, 0}));
    object.SetEuler(panel.Euler() + Vec3(0, 0, angle));
}

void Foliant::OnUpdate() {
    if (!_held || !interactable) return;
    // Covers a share of the remaining distance: a frame of 0.02 s moves the point a fifth of the
    // way to the pointer.
    UpdateBookToPoint(Lerp(_followPoint, TransformPoint(Input::MousePosition()), FollowSpeed * Time::Delta()));
}

void Foliant::OnMouseRelease() {
    // The spine is at x = 0, so a turn completes once the corner has reached or crossed it.
    if (_held && interactable) Release(IsForward() ? _corner.x <= 0 : _corner.x >= 0);
}

void Foliant::DropHeldPage() {
    // Works even when `interactable` is false, unlike `OnMouseRelease`, so callers may lock the
    // book first.
    if (_held) Release(false);
}

void Foliant::Release(bool completes) {
    // `_tweening` takes over from `_pageDragging`, which keeps `IsTurning` true until the sheet
    // has landed.
    _held = _pageDragging = false;
    _tweening = true;
    // A completed forward turn and a failed backward one both end on the left, the other two on
    // the right. For a book of 600 by 400 the left end is (-294, -196).
    const Vec2 end = LandingReach * (completes == IsForward() ? EndBottomLeft() : EndBottomRight());
    BookPageTween::ValueTo(
        Object(), _followPoint, end, LandingSeconds, [this](Vec2 point) { UpdateBookToPoint(point); },
        [this, completes] { completes ? Flip() : FallBack(); });
}

void Foliant::FallBack() {
    if (IsForward()) --_currentPaper;
    LayDown();
}

void Foliant::Flip() {
    if (!IsForward()) --_currentPaper;
    // The sheet is down and `IsTurning` is false before listeners hear of the turn, so they can
    // start another one at once.
    LayDown();
    OnFlip.Raise();
    Dispatch<BookPageFlipSignal>(_currentPaper);
}

void Foliant::LayDown() {
    _held = _pageDragging = _tweening = false;
    _lifted.Front->GetRect().SetPivot({0, 0});
    LayShadow(*Shadow, nullptr);
    LayShadow(*ShadowLTR, nullptr);
    UpdatePages();
    // Switched off last, after `UpdatePages` has moved the pages back to the panel.
    ClippingPlane->Object().SetActive(false);
}

void BookPageTween::ValueTo(SceneObject& target, Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> update,
                            std::function<void()> finish) {
    // One tween component is reused per object. Replacing a running tween drops its `finish`
    // without calling it.
    BookPageTween& tween = target.Find<BookPageTween>() ? target.Get<BookPageTween>() : target.Add<BookPageTween>();
    tween._from = from;
    tween._to = to;
    tween._duration = duration;
    tween._elapsedTime = 0;
    tween._update = std::move(update);
    tween._finish = std::move(finish);
    tween.SetEnabled(true);
}

void BookPageTween::OnUpdate() {
    if (!_update) return;
    _elapsedTime += Time::Delta();
    if (_elapsedTime < _duration) {
        const float progress = _elapsedTime / _duration;
        // Fast at first, then slowing: half of the time covers 0.5 * 1.5 = 0.75 of the way.
        return _update(Lerp(_from, _to, progress * (2 - progress)));
    }
    std::exchange(_update, nullptr)(_to);
    // Has to come before `finish`, or it would switch off a tween started there.
    SetEnabled(false);
    // The callback may start the next tween.
    if (const auto finish = std::exchange(_finish, nullptr)) finish();
}

void PageDragArea::Describe(Type<PageDragArea>& type) {
    type.Field("_onPress", &PageDragArea::_onPress).Field("_onRelease", &PageDragArea::_onRelease);
}

}  // namespace Morwick::Books

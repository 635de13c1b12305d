/*
 * Animates the menu's entrance and the ways out of a scene, with signals as the links between the
 * steps. The ring's OnSceneStart sets off the entrance, whose end is announced by
 * OnStartSceneCompleted and turns touches on. Choosing a category sends OnSceneTransition, which
 * turns touches off and starts the exit, and the next scene loads when that sequence completes.
 * Both sequences find their three tiles through FindShownTiles, and can do without them.
 */
#include "shell/menu/menu_effects.h"

#include <algorithm>

#include "runtime/ui/image.h"
#include "shell/menu/captions.h"
#include "shell/menu/carousel.h"
#include "shell/scenes/scene_loader.h"

namespace Morwick {

namespace {

/// The centre tile and its neighbours.
struct ShownTiles {
    RectTransform& left;
    RectTransform& center;
    RectTransform& right;
};

/// None for a ring of fewer than three.
std::optional<ShownTiles> FindShownTiles(const ScrollList& list) {
    // The default offset of 10 lets in the neighbours, which rest exactly one gap away. With a gap
    // of 300 the limit is 310, so tiles at -300, 0 and 300 are found and one at 600 is not.
    ScrollList::Tiles tiles = list.GetComponentsInArea();
    if (tiles.size() < 3) return std::nullopt;
    // Ring order need not be screen order: tiles at 0, 300 and -300 have to become -300, 0 and 300
    // before they can be named left, centre and right.
    std::ranges::sort(tiles, {}, [](const auto& tile) { return tile->Position(); });
    // The references lead to the tiles' own rectangles, so they stay good after this local list is
    // gone.
    return ShownTiles{tiles[0]->GetRect(), tiles[1]->GetRect(), tiles[2]->GetRect()};
}

}  // namespace

void SceneStartEffect::Describe(Type<SceneStartEffect>& type) {
    type.Field("_scrollList", &SceneStartEffect::_scrollList)
        .Field("durationTransitionEffect", &SceneStartEffect::_duration);
}

void SceneStartEffect::OnEnabled() {
    ListenWhileEnabled<ScrollList::OnSceneStart>(&SceneStartEffect::MakeTransitionEffect);
}

void SceneStartEffect::MakeTransitionEffect() {
    const Sequence sequence(*this);
    // Set before the early return, so that a ring with too few tiles also has EndEffect hooked up.
    // The menu's touches wait for the signal it sends.
    sequence.OnComplete(*this, [this] { EndEffect(); });
    const auto tiles = FindShownTiles(*_scrollList);
    if (!tiles) return;

    if (const auto* caption = tiles->center.Object().FindInChildren<PivotRotation>()) {
        // The rotation is relative because -60 degrees reads back as 300, from where 0 is the long way round.
        caption->Object().SetEuler({0, 0, -60});
        // An earlier rotation must not go on turning the same caption beside the new one.
        _rotationTweener.Kill();
        _rotationTweener =
            Tweens::Rotate(caption->Object(), {0, 0, 60}, _duration, Tweens::Turn::Relative).SetEase(Ease::OutBack);
    }

    const auto gap = static_cast<float>(ScrollData::Instance().gap);
    // The centre tile is lifted one gap above its place, while the side tiles set out from
    // wherever they are now.
    tiles->center.SetAnchoredPosition({0, gap});
    sequence.Append(Tweens::AnchoredMove(tiles->left, {-gap, 0}, _duration).SetEase(Ease::OutBack))
        .Join(Tweens::AnchoredMove(tiles->right, {gap, 0}, _duration).SetEase(Ease::OutBack))
        .Join(Tweens::AnchoredMove(tiles->center, {0, 0}, _duration).SetEase(Ease::OutBack));
}

void SceneStartEffect::EndEffect() {
    Dispatch<OnStartSceneCompleted>();
    // Disabling also ends the listening begun in OnEnabled, so a later OnSceneStart doesn't replay
    // the entrance.
    SetEnabled(false);
}

void EffectSceneTransitionToSubMenu::Describe(Type<EffectSceneTransitionToSubMenu>& type) {
    type.Field("_scrollList", &EffectSceneTransitionToSubMenu::_scrollList)
        .Field("_parentButton", &EffectSceneTransitionToSubMenu::_parentButton)
        .Field("_splashImage", &EffectSceneTransitionToSubMenu::_splashImage)
        .Field("durationTransitionEffect", &EffectSceneTransitionToSubMenu::_duration)
        .Field("_loadSceneType", &EffectSceneTransitionToSubMenu::_loadSceneType);
}

void EffectSceneTransitionToSubMenu::OnEnabled() {
    ListenWhileEnabled<ScrollComponentClickHandler::OnSceneTransition>(
        &EffectSceneTransitionToSubMenu::MakeTransitionEffect);
}

void EffectSceneTransitionToSubMenu::MakeTransitionEffect() {
    const Sequence sequence(*this);
    // The fade and the button's move don't depend on the tiles, so the scene still loads when
    // fewer than three are found.
    sequence.Append(Tweens::Fade(*_splashImage, 1, _duration).SetEase(Ease::InCubic))
        .Join(Tweens::AnchoredMoveY(*_parentButton, ParentButtonTargetPosition, _duration).SetEase(Ease::Linear))
        .OnComplete(*this, [this] { LoadScene(); });

    if (const auto tiles = FindShownTiles(*_scrollList)) {
        // Two gaps take a side tile one gap beyond its resting place: with a gap of 300, the left
        // one goes from -300 to -600. The centre tile leaves upwards by the full 600.
        const auto away = static_cast<float>(2 * ScrollData::Instance().gap);
        sequence.Join(Tweens::AnchoredMove(tiles->left, {-away, 0}, _duration).SetEase(Ease::InBack))
            .Join(Tweens::AnchoredMove(tiles->right, {away, 0}, _duration).SetEase(Ease::InBack))
            .Join(Tweens::AnchoredMove(tiles->center, {0, away}, _duration).SetEase(Ease::InBack));
    }
}

void EffectSceneTransitionToSubMenu::LoadScene() const { SceneLoaderFactory::GetInstance().Load(_loadSceneType); }

void MainMenuImageTouchSwitcher::AddListener() {
    ListenWhileEnabled<SceneStartEffect::OnStartSceneCompleted>(&ImageTouchSwitcher::EnableTouch);
    ListenWhileEnabled<ScrollComponentClickHandler::OnSceneTransition>(&ImageTouchSwitcher::DisableTouch);
}

void SceneTransitionEffect::Describe(Type<SceneTransitionEffect>& type) {
    type.Field("_splashImage", &SceneTransitionEffect::_splashImage)
        .Field("_duration", &SceneTransitionEffect::_duration)
        .Field("_loadSceneType", &SceneTransitionEffect::_loadSceneType)
        .Method("MakeTransition", &SceneTransitionEffect::MakeTransition);
}

void SceneTransitionEffect::MakeTransition() {
    // An inactive picture would not be drawn, however far its fade had come.
    _splashImage->Object().SetActive(true);
    _splashImageTweener.Kill();
    _splashImageTweener = Tweens::Fade(*_splashImage, 1, _duration).SetEase(Ease::OutQuart).OnComplete(*this, [this] {
        // A virtual call, so a derived class can change what is loaded and keep the fade.
        InvokeLoadingPreviousScene();
    });
}

void SceneTransitionEffect::InvokeLoadingPreviousScene() { SceneLoaderFactory::GetInstance().Load(_loadSceneType); }

}  // namespace Morwick

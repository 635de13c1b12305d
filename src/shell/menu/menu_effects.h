#pragma once

#include "foundation/ui/touch.h"
#include "runtime/scene/rect_transform.h"
#include "runtime/tween/tween.h"
#include "shell/scenes/scene_type.h"

namespace Morwick {

class Image;
class ScrollList;

/// The menu's entrance: the centre tile drops into place while its neighbours rise into line.
class SceneStartEffect final : public Component {
public:
    struct OnStartSceneCompleted : Signal<> {};

    static void Describe(Type<SceneStartEffect>& type);

    void MakeTransitionEffect();
    /// Announces the end, and disables this component: a scene has one entrance.
    void EndEffect();

private:
    void OnEnabled() override;

    Handle<ScrollList> _scrollList;
    float _duration = 0;
    Tween _rotationTweener;
};

/// Leaves the menu once a category is chosen: the tiles fly out, a picture fades in, and the next scene loads.
class EffectSceneTransitionToSubMenu final : public Component {
public:
    static void Describe(Type<EffectSceneTransitionToSubMenu>& type);

    void MakeTransitionEffect();
    void LoadScene() const;

private:
    static constexpr float ParentButtonTargetPosition = 250;

    void OnEnabled() override;

    Handle<ScrollList> _scrollList;
    Handle<RectTransform> _parentButton;
    Handle<Image> _splashImage;
    float _duration = 0;
    SceneType _loadSceneType = SceneType::None;
};

/// Blocks the menu's touches from the choice of a category until the next entrance is over.
class MainMenuImageTouchSwitcher final : public ImageTouchSwitcher {
    void AddListener() override;
};

/// The game list's way back: a picture fades in, then a fixed scene loads.
class SceneTransitionEffect : public Component {
public:
    static void Describe(Type<SceneTransitionEffect>& type);

    virtual void MakeTransition();

protected:
    virtual void InvokeLoadingPreviousScene();

private:
    Handle<Image> _splashImage;
    float _duration = 0;
    SceneType _loadSceneType = SceneType::None;
    Tween _splashImageTweener;
};

}  // namespace Morwick

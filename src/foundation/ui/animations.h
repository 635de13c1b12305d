#pragma once

#include "runtime/scene/component.h"
#include "runtime/tween/tween.h"

namespace Morwick {

class Image;
class SpriteRenderer;

/// Fades a sprite between two alphas.
class SpriteFader final : public Component {
public:
    static void Describe(Type<SpriteFader>& type);

    void FadeIn() { Fade(_maxAlpha); }
    void FadeOut() { Fade(_minAlpha); }
    void Fade(float alpha);

private:
    Handle<SpriteRenderer> _spriteRenderer;
    float _minAlpha = 0;
    float _maxAlpha = 0.4F;
    float _fadeDuration = 0.4F;
    Tween _fadeTweener;
};

/// Makes an object pulse without end, between the scale that it has and another.
class LoopScaler final : public Component {
public:
    static void Describe(Type<LoopScaler>& type);

private:
    void OnStart() override;

    Handle<SceneObject> _scaleTransform;
    float _scale = 1.25F;
    float _scaleDuration = 0.5F;  ///< Each way.
    Ease _easeType = Ease::Linear;
};

/// Waiting dots: the brightest of a row of images walks along it.
class PendingAnimation final : public Component {
public:
    static void Describe(Type<PendingAnimation>& type);

    void StartPending();
    void StopPending();

private:
    void OnDisabled() override { StopPending(); }

    Step Animate();

    Handle<SceneObject> _pendingObject;
    std::vector<Handle<Image>> _pendingImages;
    float _waitInterval = 0.1F;
    Step _pendingStep;
};

/// The two places between which an `Appearance` moves.
class ShowHidePosition final : public Component {
public:
    static void Describe(Type<ShowHidePosition>& type);

    Vec2 GetShowPosition() const { return _showPosition->Position(); }
    Vec2 GetHidePosition() const { return _hidePosition->Position(); }

private:
    Handle<SceneObject> _showPosition;
    Handle<SceneObject> _hidePosition;
};

/// The end of a move. A listener hears only of the moves that begin after it was added.
class ArrivalEvent {
public:
    Subscription Add(const Tracked& owner, Tween::Callback handler);
    /// Answers what to call at the end of that move.
    Tween::Callback BeginMove();

private:
    Event<int> _arrived;
    int _moves = 0;
};

/// Slides an object into view and out of it. A new move, or disabling it, ends the last one without its event.
class Appearance : public Component {
public:
    static void Describe(Type<Appearance>& type);

    /// Changes when a move begins.
    bool IsVisible() const { return _isVisible; }

    Tween DOShow() { return Show(_hideOrShowDuration); }
    Tween DOHide() { return Hide(_hideOrShowDuration); }
    void Show() { DOShow(); }
    void Hide() { DOHide(); }
    Tween Show(float duration);
    Tween Hide(float duration);

    ArrivalEvent OnShowed;
    ArrivalEvent OnHidden;

protected:
    virtual Tween MoveTo(SceneObject& target, Vec2 position, float duration);

private:
    void OnDisabled() override { _moveTween.Kill(); }

    Tween Move(Vec2 position, float duration, ArrivalEvent& arrival);

    Handle<SceneObject> _targetTransform;
    Handle<ShowHidePosition> _showHidePosition;
    float _hideOrShowDuration = 1;
    bool _isVisible = false;
    Tween _moveTween;
};

/// Slides up and down only.
class AppearanceY final : public Appearance {
protected:
    Tween MoveTo(SceneObject& target, Vec2 position, float duration) override;
};

}  // namespace Morwick

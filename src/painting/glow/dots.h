#pragma once

#include "runtime/physics/collider.h"
#include "runtime/tween/tween.h"

namespace Morwick {
class Camera;
class LineRenderer;
class Template;
}  // namespace Morwick

namespace Morwick::Glowing {

/// A picture has been built with this many dots.
struct DotPointsCreatedSignal : Signal<int> {};

/// A picture to trace: puts a dot on each point of its lines, and lets a highlight run along them. It is built anew
/// whenever the canvas is cleared.
/// Fields: `_lines`, `_dotTemplate`, `_loopDelay`, `_showScale`, `_scale`, `_scaleDuration`, `_createOnStart`.
class DotsAnimator final : public Component {
public:
    static void Describe(Type<DotsAnimator>& type);

    int Quantity() const { return static_cast<int>(_linePoints.size()); }

    void CreateDots();
    /// Replaces the dots with a full set.
    void DeleteAllDots();

private:
    void OnEnabled() override;
    void OnStart() override;

    std::vector<Handle<LineRenderer>> _lines;
    Asset<Template> _dotTemplate;
    float _loopDelay = 1;
    float _showScale = 1.5F;
    float _scale = 1;
    float _scaleDuration = 0.5F;
    bool _createOnStart = true;

    std::vector<Vec3> _linePoints;
    std::vector<Handle<SceneObject>> _usedPoints;
    Sequence _dotsAnimationSequence;
};

/// Takes away each dot that its collider touches, and wins the round with the last. Field: `_collider`.
class DotsRemover final : public Component, public ITriggerReceiver {
public:
    static void Describe(Type<DotsRemover>& type);

    /// Counts from the picture's full number again.
    void SetQuantityMax() { _quantity = _quantityCache; }

    void OnTriggerEnter(Collider& other) override;

private:
    void OnCreated() override;
    void OnDisabled() override { StopListening<DotPointsCreatedSignal>(); }

    Handle<Collider> _collider;
    int _quantity = 0;
    int _quantityCache = 0;
};

/// Keeps an object under the moving finger. Fields: `_object`, `_mainCamera`.
class FingerPositionMover final : public Component {
public:
    static void Describe(Type<FingerPositionMover>& type);

    void OnFingerDown(Vec2 screenPosition) const { OnFingerDrag(screenPosition); }
    void OnFingerDrag(Vec2 screenPosition) const;

private:
    void OnUpdate() override;

    Handle<SceneObject> _follower;
    Handle<Camera> _mainCamera;
};

}  // namespace Morwick::Glowing

#pragma once

#include "runtime/physics/collider.h"
#include "runtime/tween/tween.h"

namespace Morwick {
class LineRenderer;
}

namespace Morwick::TraceSymbol {

/// A guide dot, which the drawer erases by passing over it.
class PathPoint final : public Component, public ITriggerReceiver {
public:
    static void Describe(Type<PathPoint>& type) { type.Field("_spriteTransform", &PathPoint::_spriteTransform); }

    SceneObject& SpriteTransform() const { return *_spriteTransform; }
    void Hide() const { _spriteTransform->SetLocalScale(Vec3(0)); }
    void Activate(bool active) const { Object().SetActive(active); }

    void OnTriggerEnter(Collider& other) override;

private:
    Handle<SceneObject> _spriteTransform;
};

/// Shows the way along a stroke: its dots pulse in a wave from the first to the last, and each is turned to the next.
class DotsAnimation final : public Component {
public:
    static void Describe(Type<DotsAnimation>& type);

    /// The pool grows by copies of its first dot when it is too small.
    void ShowDots(const std::vector<Vec3>& positions);
    void HideDots();

private:
    void OnDisabled() override { _sequence.Kill(); }

    void AddPulses() const;
    void Loop();

    std::vector<Handle<PathPoint>> _pathPoints;
    float _showScale = 1.5F;
    float _scale = 1;
    float _scaleDuration = 0.5F;
    float _loopDelay = 1;

    std::vector<Handle<PathPoint>> _usedPoints;
    Sequence _sequence;
};

/// A guide line whose texture runs along it, by one repeat a second.
class MaterialAnimation final : public Component {
public:
    static void Describe(Type<MaterialAnimation>& type);

private:
    void OnStart() override;
    void OnUpdate() override;

    Handle<SceneObject> _startPosition;
    Handle<SceneObject> _endPosition;
    bool _isRight = false;  ///< Whether the line is laid straight between the two.

    Handle<LineRenderer> _lineRenderer;
    int _positionZ = 0;
};

}  // namespace Morwick::TraceSymbol

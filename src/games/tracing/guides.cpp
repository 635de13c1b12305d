/*
 * Draws the guides that show how a stroke runs: pulsing dots and a line with a moving texture.
 * ShowDots takes dots from a pool, places and turns them, and plays one wave, whose completion
 * starts the endless loop. A dot disappears when the object tagged as the animal touches it, or
 * with all the others in HideDots.
 */
#include "games/tracing/guides.h"

#include "games/tracing/strokes.h"
#include "runtime/graphics/mesh_renderer.h"
#include "runtime/scene/template.h"

namespace Morwick::TraceSymbol {

namespace {

/// In degrees, towards the next position; the last goes on as the one before it.
float HeadingAt(const std::vector<Vec3>& positions, std::size_t index) {
    // A single position has no direction. It would also make the unsigned size() - 2 below wrap
    // around to a huge number.
    if (positions.size() < 2) return 0;
    // With three positions, index 2 is brought down to 1, so the last dot takes the heading from
    // the second to the third. A step of (1, 1) gives 45 degrees.
    const std::size_t from = std::min(index, positions.size() - 2);
    const Vec3 step = positions[from + 1] - positions[from];
    return glm::degrees(std::atan2(step.y, step.x));
}

}  // namespace

void PathPoint::OnTriggerEnter(Collider& other) {
    if (other.Object().GetTag() != TraceConstants::animal) return;
    Hide();
    // The running sequence still holds tweens for this dot's sprite, so a scale of zero alone
    // wouldn't last.
    Activate(false);
}

void DotsAnimation::Describe(Type<DotsAnimation>& type) {
    type.Field("_pathPoints", &DotsAnimation::_pathPoints)
        .Field("_showScale", &DotsAnimation::_showScale)
        .Field("_scale", &DotsAnimation::_scale)
        .Field("_scaleDuration", &DotsAnimation::_scaleDuration)
        .Field("_loopDelay", &DotsAnimation::_loopDelay);
}

void DotsAnimation::ShowDots(const std::vector<Vec3>& positions) {
    // Stops the old sequence and empties _usedPoints, so that the pulses below are built from the
    // new dots only. The pool needs at least one dot to copy, or at(0) throws.
    HideDots();
    while (_pathPoints.size() < positions.size()) _pathPoints.emplace_back(Instantiate(*_pathPoints.at(0), Object()));
    for (std::size_t i = 0; i < positions.size(); ++i) {
        PathPoint& dot = *_pathPoints[i];
        dot.Hide();
        dot.Object().SetPosition(positions[i]);
        dot.Object().SetEuler({0, 0, HeadingAt(positions, i)});
        dot.Activate(true);
        _usedPoints.emplace_back(dot);
    }
    _sequence = Sequence(*this);
    AddPulses();
    _sequence.OnComplete(*this, [this] { Loop(); });
}

void DotsAnimation::HideDots() {
    _sequence.Kill();
    for (const auto& dot : std::exchange(_usedPoints, {})) {
        dot->Hide();
        dot->Activate(false);
    }
}

void DotsAnimation::AddPulses() const {
    for (const auto& dot : _usedPoints) {
        // The growth joins the tween before it, which from the second dot on is the previous dot's
        // return to _scale. That overlap makes the wave.
        _sequence.Join(Tweens::Scale(dot->SpriteTransform(), _showScale, _scaleDuration));
        _sequence.Append(Tweens::Scale(dot->SpriteTransform(), _scale, _scaleDuration));
    }
}

void DotsAnimation::Loop() {
    // Only the looping sequence holds the delay; the first wave, which also brings the dots up
    // from zero, has none.
    _sequence = Sequence(*this).AppendInterval(_loopDelay);
    AddPulses();
    _sequence.SetLoops(Tween::Endless);
}

void MaterialAnimation::Describe(Type<MaterialAnimation>& type) {
    type.Field("_startPosition", &MaterialAnimation::_startPosition)
        .Field("_endPosition", &MaterialAnimation::_endPosition)
        .Field("_isRight", &MaterialAnimation::_isRight);
}

void MaterialAnimation::OnStart() {
    _lineRenderer = Get<LineRenderer>();
    // The content's material is shared with other lines.
    const Asset<Material> shared = _lineRenderer->GetMaterial();
    // OnUpdate writes the texture offset into this material, so each line needs its own. A line
    // without one gets a new material, which gives OnUpdate something to write to.
    _lineRenderer->SetMaterial(shared ? shared->Copy() : std::make_shared<Material>());

    // Lines under later siblings get a lower z: a parent at index 0 gives 1, and one at index 3
    // gives -2. Without a parent it is 1.
    _positionZ = 1 - (Object().Parent() ? Object().Parent()->SiblingIndex() : 0);
    if (!_isRight) return;
    const auto placeOf = [this](const SceneObject& end) {
        const Vec3 place(Vec2(end.Position()), static_cast<float>(_positionZ));
        return _lineRenderer->UsesWorldSpace() ? place : Object().ToLocal(place);
    };
    _lineRenderer->SetPositions({placeOf(*_startPosition), placeOf(*_endPosition)});
}

void MaterialAnimation::OnUpdate() {
    _lineRenderer->GetMaterial()->SetTextureOffset(Material::MainTexture, {static_cast<float>(-Time::Now()), 0});
}

}  // namespace Morwick::TraceSymbol

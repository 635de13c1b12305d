/*
 * Turns, fades and bends the captions of the menu's tiles. A turning caption listens to its tile's
 * closeness to the centre, derives an angle from it, and fades by that same angle. Bending works
 * on single characters: `Bend` lays the text out and moves each visible one to the pose that a
 * circle or a curve computes for it. One bender checks for changes on each update, the other in a
 * coroutine of its own.
 */
#include "shell/menu/captions.h"

#include <cmath>

#include "foundation/geometry.h"
#include "runtime/text/label.h"
#include "shell/menu/carousel.h"

namespace Morwick {

namespace {

/// Lays the text out afresh and gives each visible character the pose that `poseOf(glyph, midBaseline, bounds)` asks.
template <class PoseOf>
void Bend(Label& label, PoseOf poseOf) {
    // The corners are rewritten in place below, so bending must start from a fresh layout, or each
    // pass would add to the one before.
    std::vector<Glyph>& glyphs = label.Rebuild();
    const Rect bounds = label.Bounds();
    // The poses divide by this width, so text without any is left alone.
    if (bounds.width <= 0) return;

    for (Glyph& glyph : glyphs) {
        if (!glyph.visible) continue;
        const Vec2 midBaseline{(glyph.quad[0].x + glyph.quad[2].x) / 2, glyph.baseline};
        const GlyphPose pose = poseOf(glyph, midBaseline, bounds);
        const Quat turn = FromEuler({0, 0, pose.angle});
        // The corner is taken relative to the middle of the baseline, turned there, and then moved
        // to the pose, so the character turns about its own foot and keeps its shape.
        for (Vec3& corner : glyph.quad) corner = turn * (corner - Vec3(midBaseline, 0)) + Vec3(pose.position, 0);
    }
}

}  // namespace

void TurningCaption::Describe(Type<TurningCaption>& type) {
    type.Field("_durationRotationOnSceneTransition", &TurningCaption::_durationRotationOnSceneTransition)
        .Field("_text", &TurningCaption::_text)
        .Field("_component", &TurningCaption::_component);
}

void TurningCaption::OnCreated() {
    if (!_component) _component = Object().FindInParents<ScrollComponentState>();
}

void TurningCaption::OnEnabled() {
    ListenWhileEnabled(_component->OnPercentageOfPositionRelativeToCenterChange, &TurningCaption::UpdateState);
}

void TurningCaption::UpdateState(float closeToCenterCoefficient) {
    PerformTextTransparent(PerformRotation(closeToCenterCoefficient));
}

float TurningCaption::PerformRotation(float closeness) const {
    // Closeness 1 gives 0 degrees. At 0.9 the result is -36 on the right and 36 on the left, so
    // captions on the two sides turn in opposite ways.
    const float angle = (360 * closeness - 360) * (Object().Position().x < 0 ? -1.0F : 1.0F);
    // The closeness is also the weight of the blend. The angle returned is the target, not the
    // rotation reached, and the fade goes by the target.
    Object().SetRotation(QuaternionExtension::Slerp(Object().Rotation(), FromEuler({0, 0, angle}), closeness, true));
    return angle;
}

void TurningCaption::PerformRotationEffect() {
    _rotationTweener.Kill();
    _rotationTweener = Tweens::Rotate(Object(), {0, 0, 180}, _durationRotationOnSceneTransition, Tweens::Turn::Literal)
                           .SetEase(Ease::InBack);
}

void PivotRotation::SetTextAlpha(float alpha) { _text->CrossFadeAlpha(alpha, 0.1F); }

void TextRotation::OnCreated() {
    TurningCaption::OnCreated();
    _text = Get<Label>();
}

void TextRotation::UpdateState(float closeToCenterCoefficient) {
    TurningCaption::UpdateState(closeToCenterCoefficient);
    // The exchange answers false on the first call alone, so the bending is switched on once and a
    // later switching off is respected.
    if (!std::exchange(_isCurvedTextInitialized, true)) Get<TextOnACurve>().SetEnabled(true);
}

void TextRotation::SetTextAlpha(float alpha) { _text->SetAlpha(alpha); }

void TextOnACurve::OnUpdate() {
    auto& label = Get<Label>();
    // The parameters are compared last, and that comparison also stores them. When an earlier
    // condition already asks for a bend, the stored ones stay old, so the text may be bent once
    // more on the next update.
    if (!_forceUpdate && !label.HasChanged() && !ParametersHaveChanged()) return;
    _forceUpdate = false;
    Bend(label, [&](const Glyph& glyph, Vec2 midBaseline, Rect bounds) {
        return ComputePose(glyph, (midBaseline.x - bounds.x) / bounds.width, label.Lines().front().extents.Max().y);
    });
}

void TextOnACircle::Describe(Type<TextOnACircle>& type) {
    type.Field("_radius", &TextOnACircle::_radius)
        .Field("_arcDegrees", &TextOnACircle::_arcDegrees)
        .Field("_angularOffset", &TextOnACircle::_angularOffset);
}

bool TextOnACircle::ParametersHaveChanged() {
    const Vec3 parameters{_radius, _arcDegrees, _angularOffset};
    // Before the first comparison the optional is empty, which counts as a change.
    return std::exchange(_oldParameters, parameters) != parameters;
}

GlyphPose TextOnACircle::ComputePose(const Glyph& glyph, float zeroToOnePos, float lineHeight) const {
    // With the defaults, places 0, 0.5 and 1 give -135, -90 and -45 degrees.
    const float degrees = (zeroToOnePos - 0.5F) * _arcDegrees + _angularOffset;
    const float radius = _radius - lineHeight * static_cast<float>(glyph.line);
    const float radians = glm::radians(degrees);
    // The sine is negated because the degrees run clockwise. At -90 the position is (0, radius)
    // and the turn is 0, so the character stands upright at the top; at -45 it leans 45 degrees
    // clockwise.
    return {Vec2(std::cos(radians), -std::sin(radians)) * radius, -degrees - 90};
}

void TextWarping::Describe(Type<TextWarping>& type) {
    type.Field("_vertexCurve", &TextWarping::_vertexCurve).Field("_curveScale", &TextWarping::_curveScale);
}

Step TextWarping::WarpText() {
    auto& label = Get<Label>();
    // `applied` starts out equal to the watched values, so this mark is what brings about the
    // first warp.
    label.MarkChanged();
    // A scale set before this point is multiplied; one set afterwards is used as it stands.
    _curveScale *= 10;

    for (Vec2 applied = WatchedValues();;) {
        if (!label.HasChanged() && applied == WatchedValues()) {
            co_await NextFrame();
            continue;
        }
        applied = WatchedValues();
        Warp(label);
        // After a warp the next check waits, which limits the work to about 40 warps a second
        // while the values keep changing.
        co_await Seconds(0.025F);
    }
}

Vec2 TextWarping::WatchedValues() const {
    // A curve with fewer than two keys is watched as 0, which avoids reading past its end.
    return {_curveScale, _vertexCurve.keys.size() > 1 ? _vertexCurve.keys[1].value : 0};
}

void TextWarping::Warp(Label& label) const {
    Bend(label,
         [this](const Glyph& /*glyph*/, Vec2 midBaseline, Rect bounds) { return ComputePose(midBaseline, bounds); });
}

GlyphPose TextWarping::ComputePose(Vec2 midBaseline, Rect bounds) const {
    constexpr float Ahead = 0.0001F;
    const float along = (midBaseline.x - bounds.x) / bounds.width;
    const float height = _vertexCurve.Evaluate(along) * _curveScale;
    const float rise = _vertexCurve.Evaluate(along + Ahead) * _curveScale - height;
    // The tilt is the curve's slope, taken over a tiny step. The step is scaled by the width so
    // that both sides are in the label's units: at a width of 100 it is 0.01 long, and a rise of
    // 0.01 gives 45 degrees.
    return {midBaseline + Vec2(0, height), glm::degrees(std::atan2(rise, Ahead * bounds.width))};
}

}  // namespace Morwick

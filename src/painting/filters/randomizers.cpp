/*
 * Filters that vary a stroke by chance. Some draw anew for each point they visit, for colour,
 * rotation, scale or offset; the last two draw once when a stroke begins and keep the value in a
 * member for its later runs. Some replace what the point holds and others add to it or multiply
 * it, which decides where they can stand in a chain.
 */
#include "painting/filters/randomizers.h"

#include "painting/swatches.h"
#include "runtime/core/random.h"

namespace Morwick::Tintora {
namespace {

/// In lengths of the texture a second.
constexpr float GrainDrift = 0.01F;

Vec2 AnyTextureOffset() { return Vec2{Random::Value(), Random::Value()} * 100.0F; }

/// Folding the sum of two draws spreads the points evenly over the area.
Vec2 AnywhereInUnitDisc() {
    const float angle = Random::Value() * 360;
    // Draws of 0.7 and 0.6 sum to 1.3, which folds back to 0.7. A single draw as the radius would
    // crowd the points round the centre.
    const float sum = Random::Value() + Random::Value();
    return Turned({sum > 1 ? 2 - sum : sum, 0}, angle);
}

}  // namespace

void RandomColor::Visit(Point& point, const BrushContext& /*context*/) {
    point.color.SetColor({Random::Value(), Random::Value(), Random::Value()});
}

void RandomHue::Visit(Point& point, const BrushContext& /*context*/) { point.color.SetH(Random::Value()); }

void RandomRotation::Describe(Type<RandomRotation>& type) {
    type.Base<PointFilter>()
        .Field("MinAngle", &RandomRotation::_minAngle)
        .Field("MaxAngle", &RandomRotation::_maxAngle);
}

void RandomRotation::Visit(Point& point, const BrushContext& /*context*/) {
    point.rotation = Random::Range(_minAngle, _maxAngle);
}

void RandomScale::Describe(Type<RandomScale>& type) {
    type.Base<PointFilter>().Field("ScaleMax", &RandomScale::_scaleMax).Field("ScaleMin", &RandomScale::_scaleMin);
}

void RandomScale::Visit(Point& point, const BrushContext& context) {
    // Replaces the point's scale, so the line's scale has to be multiplied in here.
    point.scale = Random::Range(_scaleMin, _scaleMax) * context.GetLineConfig().Scale();
}

void JitterScale::Describe(Type<JitterScale>& type) {
    type.Base<PointFilter>().Field("ScaleMax", &JitterScale::_scaleMax).Field("ScaleMin", &JitterScale::_scaleMin);
}

void JitterScale::Visit(Point& point, const BrushContext& /*context*/) {
    // Works on the scale the point already has, so that must be set earlier, and a second visit
    // would multiply it again.
    point.scale *= Random::Range(_scaleMin, _scaleMax);
}

void JitterPosition::Describe(Type<JitterPosition>& type) {
    type.Base<PointFilter>().Field("Offset", &JitterPosition::_offset);
}

void JitterPosition::Visit(Point& point, const BrushContext& /*context*/) {
    // Replaces any earlier offset, whereas MoveToRandomOffset adds to it; of the two, this one has
    // to come first for both to count.
    point.offset = AnywhereInUnitDisc() * _offset;
}

void MoveToRandomOffset::Describe(Type<MoveToRandomOffset>& type) {
    type.Base<PointFilter>()
        .Field("Radius", &MoveToRandomOffset::_radius)
        .Field("MultiplyToBrushSize", &MoveToRandomOffset::_multiplyToBrushSize);
}

void MoveToRandomOffset::Visit(Point& point, const BrushContext& context) {
    // With radius 5 and a line scale of 2 the point moves by up to 10, or by up to 5 when the flag
    // is off.
    point.offset += AnywhereInUnitDisc() * _radius * (_multiplyToBrushSize ? context.GetLineConfig().Scale() : 1);
}

bool RandomClippingMaskOnBegining::FilterBody(BrushContext& context) {
    if (context.IsFirstPointInLine()) {
        _baseVector = AnyTextureOffset();
    } else {
        // Later runs only let the mask drift slowly from where the stroke began: half a second
        // adds 0.005. A new draw each run would make the grain jump.
        _baseVector.y += Time::Delta() * GrainDrift;
    }
    context.clippingMaskOffset = _baseVector;
    return true;
}

bool RandomTileTexOffsetOnBegining::BeginRun(BrushContext& context) {
    // One draw serves the whole stroke, so the pattern lines up from point to point.
    if (context.IsFirstPointInLine()) _offset = AnyTextureOffset();
    return context.IsFirstPointInLine();
}

void RandomTileTexOffsetOnBegining::Visit(Point& point, const BrushContext& /*context*/) {
    // The offset belongs to the material, so points without one are passed over and those that
    // share one show the same shift.
    if (point.material) point.material->SetTextureOffset(SwatchProperty::Tile, _offset);
}

}  // namespace Morwick::Tintora

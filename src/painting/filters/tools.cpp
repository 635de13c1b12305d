/*
 * Carries out what a touch does besides painting plain strokes: it fills areas, moves the camera,
 * or hands over to one of two filter chains. Each step works on the line's `BrushContext`. The
 * fill appends finished swatches to the context's points once the line ends, while the camera step
 * leaves the points alone and acts on the input handler behind the context. Only the camera step
 * keeps state between calls: the touch positions and view size at which the gesture was anchored,
 * against which later calls are measured.
 */
#include "painting/filters/tools.h"

#include <algorithm>

#include "painting/regions.h"

namespace Morwick::Tintora {

void IsDefaultColorOpaque::Describe(Type<IsDefaultColorOpaque>& type) {
    type.Field("Yes", &IsDefaultColorOpaque::_yes).Field("No", &IsDefaultColorOpaque::_no);
}

void IsDefaultColorOpaque::Apply(BrushContext& context) {
    // Only an alpha of exactly 1 counts as opaque. If the chosen chain is unset, nothing is
    // applied, and the other isn't tried instead.
    if (const auto& chain = context.GetCanvas().DefaultBGColor().a == 1 ? _yes : _no) chain->Apply(context);
}

bool FloodFillFilter::FilterBody(BrushContext& context) {
    const CanvasController& canvas = context.GetCanvas();
    // Asking early gives the map time to be read before the finger lifts.
    const RegionMap* regions = RegionMaps::Of(canvas.RegionTexture());
    // This comes before the early return, so it is done for a line still in progress as well.
    context.RemoveAllBasePointsExceptLast(0);
    if (!context.IsLastPointInLine()) return false;

    const Rect page = canvas.WorldRect();
    const PointColor color = context.GetLineConfig().GetColor();
    // Without a map, or where it gives no pieces, the list is empty and one swatch covers the
    // page.
    auto pieces = regions ? regions->AreaAround(context.FirstPointUVPosition()) : std::vector<RegionMap::Piece>();
    if (pieces.empty()) {
        PointPool::Append(
            context.points,
            {.position = page.Center(), .size = page.Size(), .status = PointStatus::ReadyToApply, .color = color});
    }
    // The pieces don't overlap, so their order doesn't show: those drawn alike go together, in one draw each.
    std::ranges::stable_partition(pieces, &RegionMap::Piece::whole);
    for (const RegionMap::Piece& piece : pieces) {
        // Whole pixels, so that neighbours meet without a gap or an overlap.
        constexpr float Nudge = 0.01F;
        // On a page 1000 wide, an edge at 0.3 should fall on 300, but rounding may yield 299.9999,
        // which `floor` alone would turn into 299.
        const Rect area = Rect::Between(page.Min() + glm::floor(piece.uv.Min() * page.Size() + Nudge),
                                        page.Min() + glm::floor(piece.uv.Max() * page.Size() + Nudge));
        PointPool::Append(context.points, {.position = area.Center(),
                                           .size = area.Size(),
                                           .status = PointStatus::ReadyToApply,
                                           .withinArea = piece.whole,
                                           .color = color});
    }
    return true;
}

void CameraControllFilter::Describe(Type<CameraControllFilter>& type) {
    type.Base<FilterWithNextNode>().Field("ScreenMagnitudeToCameraStepRatio",
                                          &CameraControllFilter::_screenMagnitudeToCameraStepRatio);
}

bool CameraControllFilter::FilterBody(BrushContext& context) {
    auto* input = dynamic_cast<ScreenCameraController*>(&context.SourceInputHandler());
    // All touches are handled together below, so one call has to serve for the whole set.
    if (!input || !context.IsFinalAcrossAllTouches()) return false;
    const Camera& camera = input->GetCamera();
    Positions current;
    for (const auto& [id, stroke] : input->ContextByLineId()) {
        const Vec2 world = stroke->points.empty() ? stroke->LastSample() : stroke->points.back().position;
        // The screen position is worked out from the world position, so it must be taken before
        // `Zoom` and `Pan` change the camera.
        current[id] = {world, camera.WorldToScreen(world)};
    }

    // When a finger is added or lifted, the gesture is anchored afresh and the camera stays put
    // for this call. Measuring against the old set would make it jump.
    if (current.size() != _startPositions.size()) {
        _startPositions = current;
        _startCamSize = camera.View().Size() / 2.0F;
        input->CameraSize().ForceDisableMove();
    } else {
        Zoom(*input, current);
        Pan(*input, current);
    }
    if (context.IsLastPointInLine()) {
        // An empty map differs in size from any set of remaining touches, so the next call with
        // fingers down anchors anew.
        _startPositions.clear();
        input->CameraSize().CheckBounds();
    }
    return true;
}

void CameraControllFilter::Zoom(ScreenCameraController& input, const Positions& current) const {
    const auto hasPinch = [](const Positions& touches) { return touches.contains(0) && touches.contains(1); };
    if (!hasPinch(current) || !hasPinch(_startPositions)) return;
    const auto span = [](const Positions& touches) {
        return glm::abs(touches.at(1).screenPosition - touches.at(0).screenPosition);
    };
    const Vec2 delta = span(current) - span(_startPositions);
    if (delta == Vec2(0)) return;
    // Counted from the anchored half-size, so repeated calls don't add up. With a half-size of 960
    // by 540 and an aspect of 16:9, spreading the fingers by (100, 30) follows the width: 860 /
    // (16/9) = 483.75. Spreading by (30, 100) follows the height: 540 - 100 = 440.
    const Vec2 size = _startCamSize - delta;
    input.CameraSize().SetCameraNewOrthoSize(
        std::abs(delta.y) > std::abs(delta.x) ? size.y : size.x / input.GetCamera().Aspect());
}

void CameraControllFilter::Pan(ScreenCameraController& input, const Positions& current) const {
    Vec2 world(0), screen(0);
    float fingers = 0;
    for (const auto& [id, start] : _startPositions) {
        if (!current.contains(id)) continue;
        world += start.worldPosition;
        screen += current.at(id).screenPosition;
        ++fingers;
    }
    if (fingers == 0) return;
    // Keeps the mean of the anchored world points under the mean of the fingers: if that mean was
    // at x = 10 and the fingers now point at 7, the camera moves by 3.
    const Vec2 shift = world / fingers - input.GetCamera().ScreenToWorld(screen / fingers);
    input.Object().SetPosition(input.Object().Position() + Vec3(shift, 0));
}

}  // namespace Morwick::Tintora

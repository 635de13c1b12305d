/*
 * Turns a letter's strokes into cubic curves that can be followed by one progress from 0 to 1. The
 * scene supplies control points, which `Initialize` cuts into pieces and measures, so that each
 * piece owns a share of the progress in proportion to its length. Only one piece at a time is in
 * the shared `Bezier`, and `Share` keeps that curve and `_current` in step. `ProgressAt` depends
 * on the current piece, while `PointAt` finds its piece from the progress alone.
 */
#include "games/tracing/strokes.h"

#include "runtime/graphics/mesh_renderer.h"

namespace Morwick::TraceSymbol {

namespace {

constexpr int LengthSamples = 16;
/// Keeps a piece of no length, such as a dot, from having no share of its stroke.
constexpr float LeastLength = 0.001F;

}  // namespace

void TraceShape::Describe(Type<TraceShape>& type) {
    type.Field("_bezierPoints", &TraceShape::_bezierPoints)
        .Field("_pathLine", &TraceShape::_pathLine)
        .Field("_drawerStartPosition", &TraceShape::_drawerStartPosition)
        .Field("_completeWithClick", &TraceShape::_completeWithClick);
}

// The dots are read once here, so a later move of the line does not change `PathPoints`.
void TraceShape::OnCreated() { _pathPoints = _pathLine->WorldPositions(); }

// The cubic Bernstein form with the squares factored out. At time 0.5 the four points weigh 1/8,
// 3/8, 3/8 and 1/8.
Vec3 BezierInitializator::Piece::At(float time) const {
    const float rest = 1 - time;
    return rest * rest * (rest * points[0] + 3 * time * points[1]) +
           time * time * (3 * rest * points[2] + time * points[3]);
}

void BezierInitializator::Initialize(const std::vector<Handle<SceneObject>>& points) {
    // Neighbouring pieces share a control point, so 4 points make one piece and 7 make two, while
    // 5 or 6 are refused. The check comes before the clearing, so a refused call leaves the
    // previous stroke whole.
    if (points.size() < 4 || points.size() % 3 != 1) {
        throw ArgumentError(fmt::format("A stroke can't have {} control points", points.size()));
    }
    _pieces.clear();
    float length = 0;
    for (std::size_t first = 0; first + 1 < points.size(); first += 3) {
        Piece& piece = _pieces.emplace_back();
        for (std::size_t i = 0; i < piece.points.size(); ++i) piece.points[i] = points[first + i]->Position();
        piece.start = length;
        // The length is the sum of 16 chords, a close estimate rather than the exact arc.
        for (int sample = 0; sample < LengthSamples; ++sample) {
            const float time = static_cast<float>(sample) / LengthSamples;
            length += glm::distance(piece.At(time), piece.At(time + 1.0F / LengthSamples));
        }
        piece.end = length += LeastLength;
    }
    // Until here the bounds are lengths. Two pieces of lengths 1 and 3 get about 0 to 0.25 and
    // 0.25 to 1, and the last end is exactly 1.
    for (Piece& piece : _pieces) {
        piece.start /= length;
        piece.end /= length;
    }
    Share(0);
}

// `at` throws for an index past the last piece, before the shared curve is touched, so `NextPiece`
// needs `HasNextPiece` to be true.
void BezierInitializator::Share(std::size_t piece) {
    const auto& [p1, p2, p3, p4] = _pieces.at(piece).points;
    _bezier->SetPoints(p1, p2, p3, p4);
    _current = piece;
}

// The time must belong to the piece now shared. For a piece from 0.25 to 1, time 0.5 gives 0.625.
float BezierInitializator::ProgressAt(float time) const {
    const Piece& piece = _pieces.at(_current);
    return piece.start + (piece.end - piece.start) * time;
}

// The inverse of `ProgressAt`, over all pieces. A progress right on a joint stays with the earlier
// piece, at its time 1, and one outside 0 to 1 is held to the stroke's ends.
Vec2 BezierInitializator::PointAt(float progress) const {
    std::size_t index = 0;
    while (index + 1 < _pieces.size() && progress > _pieces[index].end) ++index;
    const Piece& piece = _pieces.at(index);
    return piece.At(Clamp01((progress - piece.start) / (piece.end - piece.start)));
}

}  // namespace Morwick::TraceSymbol

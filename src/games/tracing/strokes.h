#pragma once

#include <array>

#include "foundation/bezier.h"

namespace Morwick {
class LineRenderer;
}

namespace Morwick::TraceSymbol {

/// The tags of the game's colliders.
namespace TraceConstants {

/// Where the finger must stay to lead the drawer.
inline constexpr std::string_view traceArea = "TraceArea";
inline constexpr std::string_view drawerTag = "AnimalBody";
/// The part of the drawer that erases guide dots.
inline constexpr std::string_view animal = "animal";

}  // namespace TraceConstants

/// A stroke is ready to be traced. The argument is its `CompleteWithClick`.
struct StateSetupSignal : Signal<bool> {};

/// One stroke of a letter: what is drawn without lifting the finger.
class TraceShape final : public Component {
public:
    static void Describe(Type<TraceShape>& type);

    /// The four control points of a cubic curve, and three more for each curve that goes on from it.
    const std::vector<Handle<SceneObject>>& BezierPoints() const { return _bezierPoints; }
    /// Its guide dots, in the world.
    const std::vector<Vec3>& PathPoints() const { return _pathPoints; }
    /// Whether any release of the drawer completes it, as for the dot of an i.
    bool CompleteWithClick() const { return _completeWithClick; }
    Vec2 DrawerPosition() const { return _drawerStartPosition->Position(); }

private:
    void OnCreated() override;

    std::vector<Handle<SceneObject>> _bezierPoints;
    Handle<LineRenderer> _pathLine;
    Handle<SceneObject> _drawerStartPosition;
    bool _completeWithClick = false;

    std::vector<Vec3> _pathPoints;
};

/// Holds the curve that everything follows. One cubic can't make a round O or the corners of a Z, so a stroke may be
/// several pieces, of which the shared curve is one at a time.
///
/// A progress runs from 0 to 1 over the whole stroke; on a stroke of one piece it is the curve's own time.
class BezierInitializator final : public Component {
public:
    static void Describe(Type<BezierInitializator>& type) { type.Field("_bezier", &BezierInitializator::_bezier); }

    /// Begins a stroke, at its first piece. Throws `ArgumentError` unless the points make whole pieces.
    void Initialize(const std::vector<Handle<SceneObject>>& points);

    const Bezier& GetBezier() const { return *_bezier; }
    bool HasJoints() const { return _pieces.size() > 1; }
    bool HasNextPiece() const { return _current + 1 < _pieces.size(); }
    void NextPiece() { Share(_current + 1); }

    /// The progress at a time of the shared curve.
    float ProgressAt(float time) const;
    Vec2 PointAt(float progress) const;

private:
    struct Piece {
        Vec3 At(float time) const;

        std::array<Vec3, 4> points;
        float start = 0;  ///< These two are progresses.
        float end = 1;
    };

    void Share(std::size_t piece);

    Handle<Bezier> _bezier;

    std::vector<Piece> _pieces;
    std::size_t _current = 0;
};

}  // namespace Morwick::TraceSymbol

#pragma once

#include <list>

#include "painting/canvas.h"
#include "painting/line_config.h"

namespace Morwick::Tintora {

class InputController;

/// Points, oldest first.
using PointList = std::list<Point>;

/// The free list nodes that all strokes share, so that drawing soon allocates no more points.
namespace PointPool {

/// Adds a copy of `point` at the end, and answers it.
Point& Append(PointList& list, const Point& point = {});
/// The same, but the copy is no base point.
Point& AppendClone(PointList& list, const Point& point);
void Release(PointList& list, PointList::iterator first, PointList::iterator last);

}  // namespace PointPool

/// One stroke: its input samples, the points that the filters make of them, and what it is drawn on and with.
class BrushContext {
public:
    BrushContext(CanvasController& canvas, LineConfig& lineConfig, InputController& input);
    BrushContext(const BrushContext&) = delete;
    BrushContext& operator=(const BrushContext&) = delete;

    /// The input calls these three in this order, the last two for every sample.
    void ResetBrushContext();
    void AddPoint(Vec2 worldPosition);
    void ApplyFilters(bool isLast);

    CanvasController& GetCanvas() const { return *_canvas; }
    LineConfig& GetLineConfig() const { return *_lineConfig; }
    /// Throws `MissingObjectError` when the line settings have none.
    const Brush& GetBrush() const;
    InputController& SourceInputHandler() const { return *_input; }

    /// The first sample, from the canvas's centre and in its texture coordinates.
    Vec2 FirstPointPixelPosition() const { return _firstPointPixelPosition; }
    Vec2 FirstPointUVPosition() const { return _firstPointUVPosition; }
    Vec2 LastSample() const { return _previousPosition; }
    /// Whether the newest sample is the stroke's first, and whether this run of the filters is its last.
    bool IsFirstPointInLine() const { return _pointId == 1; }
    bool IsLastPointInLine() const { return _isLastPointInLine; }
    /// The id under which its input knows it; none for a single dot.
    std::optional<int> LineId() const;
    /// Whether it is the active stroke with the highest id.
    bool IsFinalAcrossAllTouches() const;

    /// Newest first. It walks `points` if the type has `InterpolatedPoint`, or else `basePoints`.
    void ForEachUncopiedToCanvasPoint(PointType type, const std::function<void(Point&)>& action);
    /// Calls `action` with each of the lists that the type names.
    void ForEachList(PointType type, const std::function<void(PointList&)>& action);

    void RemoveFirstNodePointAndReturnToPull();
    void RemoveFirstBaseNodePointAndReturnToPull();
    void RemoveLastNodePointAndReturnToPull();
    void RemoveLastBaseNodePointAndReturnToPull();
    /// The newest copied point stays, as the anchor of the next run.
    void RemoveAllAppliedToCanvasPointsExceptLast(PointType type = PointType::InterpolatedPoint);
    void RemoveAllTempPoints();
    void RemoveAllBasePointsExceptLast(std::size_t count);
    /// Always false while `points` has fewer than two.
    bool IsDistanceBetweenLastTwoBasePointLessThan(float distance) const;
    /// What it removes then is the newest of `points`.
    bool RemoveLastBasePointIfDistanceToPreviousBasePointLessThan(float distance);
    /// Empties both lists.
    void Reset();
    std::string ToString() const;

    PointList points;      ///< To be drawn.
    PointList basePoints;  ///< The input samples.
    Vec2 clippingMaskOffset{0};
    /// A stroke that only warms the renderer up for the brush; see `InputController::Rehearse`.
    bool rehearsal = false;

private:
    Handle<CanvasController> _canvas;
    Handle<LineConfig> _lineConfig;
    Handle<InputController> _input;
    Vec2 _firstPointPixelPosition{0};
    Vec2 _firstPointUVPosition{0};
    bool _isLastPointInLine = false;
    double _startTime = 0;
    float _previousTime = 0;
    Vec2 _previousPosition{0};
    int _pointId = 0;
};

}  // namespace Morwick::Tintora

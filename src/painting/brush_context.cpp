/*
 * Keeps the state of one line being painted: the input samples, the points made from them, and the
 * numbers that filters ask for. `AddPoint` records a sample with its time and velocity, and
 * `ApplyFilters` then runs the brush over the lists. Points leave through the removing methods,
 * which give their list nodes to a shared pool instead of freeing them. `ResetBrushContext`
 * empties both lists and restarts the ids and the clock for a new line.
 */
#include "painting/brush_context.h"

#include <algorithm>

#include "painting/drawing_input.h"

namespace Morwick::Tintora {
namespace {

// The bounds of the time step from which a velocity is worked out, in seconds.
constexpr float ShortestStep = 0.001F;
// A long pause counts as this much at most, so the first move after it does not look almost still.
constexpr float LongestStep = 0.05F;

// The spare nodes, shared by all contexts through `PerRun`.
struct FreePoints {
    PointList nodes;
};

void RemoveFirst(PointList& list) {
    if (!list.empty()) PointPool::Release(list, list.begin(), std::next(list.begin()));
}

// The list must not be empty, as there is no node before `end` then; callers check first.
void RemoveLast(PointList& list) { PointPool::Release(list, std::prev(list.end()), list.end()); }

}  // namespace

// Moves a spare node into the list if there is one, and allocates only when the pool is empty. The
// assignment overwrites all that the node held before. List nodes stay in place, so the reference
// lasts until the point is released.
Point& PointPool::Append(PointList& list, const Point& point) {
    PointList& nodes = PerRun<FreePoints>().nodes;
    if (nodes.empty()) return list.emplace_back(point);
    list.splice(list.end(), nodes, nodes.begin());
    return list.back() = point;
}

// The copy keeps its other fields, `basePointId` among them, and so still names the sample it came
// from.
Point& PointPool::AppendClone(PointList& list, const Point& point) {
    Point& clone = Append(list, point);
    clone.isBasePoint = false;
    return clone;
}

void PointPool::Release(PointList& list, PointList::iterator first, PointList::iterator last) {
    // A pooled node could otherwise hold on to its material for as long as it lies unused. The
    // other fields are left until `Append` overwrites them.
    for (auto point = first; point != last; ++point) point->material = nullptr;
    PointList& nodes = PerRun<FreePoints>().nodes;
    nodes.splice(nodes.end(), list, first, last);
}

BrushContext::BrushContext(CanvasController& canvas, LineConfig& lineConfig, InputController& input)
    : _canvas(canvas), _lineConfig(lineConfig), _input(input) {}

void BrushContext::ResetBrushContext() {
    Reset();
    _pointId = 0;
    _startTime = Time::UnscaledNow();
}

// The first point of a line has nothing to be measured against, so it sets the line's origin and
// keeps the default velocity.
void BrushContext::AddPoint(Vec2 worldPosition) {
    Point point{.position = worldPosition,
                .size = GetBrush().BaseSize(),
                .time = static_cast<float>(Time::UnscaledNow() - _startTime),
                .basePointId = _pointId++,
                .isBasePoint = true};
    if (IsFirstPointInLine()) {
        _firstPointPixelPosition = worldPosition - Vec2(_canvas->Object().Position());
        _firstPointUVPosition = _canvas->ToUv(worldPosition);
    } else {
        // Two samples at the same moment would divide by zero without the lower bound. A move of
        // 10 after 0.2 seconds counts as 10 / 0.05, a velocity of 200.
        const float step = std::clamp(point.time - _previousTime, ShortestStep, LongestStep);
        point.velocity = glm::distance(_previousPosition, worldPosition) / step;
    }
    PointPool::Append(basePoints, point);
    // These are written last, since the velocity above needs the values of the sample before.
    _previousPosition = worldPosition;
    _previousTime = point.time;
}

void BrushContext::ApplyFilters(bool isLast) {
    // The flag is set before the run, so the filters can tell whether this is the line's last
    // pass.
    _isLastPointInLine = isLast;
    // The local copy shares ownership, so the filter lives to the end of the run even if the brush
    // lets go of it.
    if (const Asset<IFilter> filter = GetBrush().StartFilter()) filter->Apply(*this);
}

const Brush& BrushContext::GetBrush() const {
    if (!_lineConfig->GetBrush()) throw MissingObjectError(_lineConfig->Object().Path() + " has no brush");
    return *_lineConfig->GetBrush();
}

// The context does not store its id but looks itself up among the input's lines, and gets none if
// it is not there.
std::optional<int> BrushContext::LineId() const {
    for (const auto& [id, context] : _input->ContextByLineId()) {
        if (context.get() == this) return id;
    }
    return std::nullopt;
}

// True for the last entry of the input's map only, so work done once for all touches can hang on
// it.
bool BrushContext::IsFinalAcrossAllTouches() const {
    const auto& contexts = _input->ContextByLineId();
    return !contexts.empty() && contexts.rbegin()->second.get() == this;
}

void BrushContext::ForEachUncopiedToCanvasPoint(PointType type, const std::function<void(Point&)>& action) {
    if (!HasFlag(type, PointType::Both)) return;
    PointList& list = HasFlag(type, PointType::InterpolatedPoint) ? points : basePoints;
    // Goes from the newest point back and stops at the first copied one. Uncopied points older
    // than that are not visited.
    for (auto point = list.rbegin(); point != list.rend() && !point->IsCopied(); ++point) action(*point);
}

void BrushContext::ForEachList(PointType type, const std::function<void(PointList&)>& action) {
    if (HasFlag(type, PointType::InterpolatedPoint)) action(points);
    if (HasFlag(type, PointType::BasePoint)) action(basePoints);
}

void BrushContext::RemoveFirstNodePointAndReturnToPull() { RemoveFirst(points); }

void BrushContext::RemoveFirstBaseNodePointAndReturnToPull() { RemoveFirst(basePoints); }

// An empty list here is reported, whereas removing the first point of an empty list passes in
// silence.
void BrushContext::RemoveLastNodePointAndReturnToPull() {
    if (points.empty()) return Log::Warning("points list is empty");
    RemoveLast(points);
}

void BrushContext::RemoveLastBaseNodePointAndReturnToPull() {
    if (basePoints.empty()) return Log::Warning("base points list is empty");
    RemoveLast(basePoints);
}

void BrushContext::RemoveAllAppliedToCanvasPointsExceptLast(PointType type) {
    // The front goes only while the point after it is copied too. Copied, copied, copied, new
    // becomes copied, new, so the new point still has its painted neighbour, and a list of copied
    // points keeps its last.
    ForEachList(type, [](PointList& list) {
        while (list.size() > 1 && list.front().IsCopied() && std::next(list.begin())->IsCopied()) RemoveFirst(list);
    });
}

// Works from the back and stops at the first point that is not temporary, so temporary points must
// lie together at the end to be removed.
void BrushContext::RemoveAllTempPoints() {
    while (!points.empty() && points.back().status == PointStatus::Temporary) RemoveLast(points);
}

// Drops the oldest samples until `count` are left. A shorter list stays as it is, and 0 empties
// it.
void BrushContext::RemoveAllBasePointsExceptLast(std::size_t count) {
    while (basePoints.size() > count) RemoveFirst(basePoints);
}

bool BrushContext::IsDistanceBetweenLastTwoBasePointLessThan(float distance) const {
    // Both lists need two points before the answer can be true, and a distance equal to the limit
    // is not less.
    return points.size() > 1 && basePoints.size() > 1 &&
           glm::distance(basePoints.back().position, std::prev(basePoints.end(), 2)->position) < distance;
}

bool BrushContext::RemoveLastBasePointIfDistanceToPreviousBasePointLessThan(float distance) {
    if (!IsDistanceBetweenLastTwoBasePointLessThan(distance)) return false;
    RemoveLast(points);
    return true;
}

void BrushContext::Reset() {
    // Whole lists are handed over, so the next line can reuse their nodes.
    ForEachList(PointType::Both, [](PointList& list) { PointPool::Release(list, list.begin(), list.end()); });
}

std::string BrushContext::ToString() const {
    std::string text = fmt::format(" ---- {} ----- \n", static_cast<float>(Time::Now()));
    for (const Point& point : points) text += point.ToString() + "\n";
    return text;
}

}  // namespace Morwick::Tintora

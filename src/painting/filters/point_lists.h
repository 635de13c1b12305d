#pragma once

#include "painting/brush_context.h"

namespace Morwick::Tintora {

/// The runs of a stroke, as bits.
enum class PointState { FirstPoint = 1, MiddlePoints = 2, LastPoint = 4, All = 7 };

/// Stops the chain and drops the newest point when the last two samples are close together. Field: `Spacing`.
class IgnorePositionsCloseThanSpacing final : public FilterWithNextNode {
public:
    static void Describe(Type<IgnorePositionsCloseThanSpacing>& type);

    bool FilterBody(BrushContext& context) override;

private:
    SpacingProperty _spacing;
};

/// Drops the temporary points at the end of the stroke.
class RemoveAllTempPoints final : public FilterWithNextNode {
public:
    bool FilterBody(BrushContext& context) override;
};

/// Drops the points that are on the canvas, but for the newest of them. Field: `PointType`.
class RemoveAppliedPointsExceptLast final : public FilterWithNextNode {
public:
    static void Describe(Type<RemoveAppliedPointsExceptLast>& type);

    bool FilterBody(BrushContext& context) override;

private:
    PointType _pointType = PointType::Both;
};

/// Drops a sample that lies where the one before it does.
class RemoveDuplicateLastInputPositions final : public FilterWithNextNode {
public:
    bool FilterBody(BrushContext& context) override;
};

/// Makes a point of each sample, with nothing in between.
class CloneLastBasePointToPoints final : public FilterWithNextNode {
public:
    bool FilterBody(BrushContext& context) override;
};

/// Makes the first sample temporary, and ready once there is a second.
class DrawFirstPoint final : public FilterWithNextNode {
public:
    bool FilterBody(BrushContext& context) override;
};

/// Gives all points one alpha. Field: `Alpha`.
class SetFixedAlpha final : public PointFilter {
public:
    static void Describe(Type<SetFixedAlpha>& type);

private:
    void Visit(Point& point, const BrushContext& context) override;

    float _alpha = 0;
};

/// Gives the newest sample a status in the chosen runs of the stroke. Fields: `PointStatus`, `PointState`.
class SetLastBasePointStatus final : public FilterWithNextNode {
public:
    static void Describe(Type<SetLastBasePointStatus>& type);

    bool FilterBody(BrushContext& context) override;

private:
    PointStatus _pointStatus = PointStatus::ReadyToApply;
    PointState _pointState = PointState::All;
};

/// Makes the newest sample ready. A linear brush needs it before its interpolator.
class SetLastPointReadyToApply final : public FilterWithNextNode {
public:
    bool FilterBody(BrushContext& context) override;
};

/// Makes every point that is not on the canvas ready, the newest too.
class SetReadyAllPointsExceptLast final : public FilterWithNextNode {
public:
    bool FilterBody(BrushContext& context) override;
};

/// Turns each point towards the next. Fields: `PointType`, `AngleAdd`.
class AlignAlongPath final : public FilterWithNextNode {
public:
    static void Describe(Type<AlignAlongPath>& type);

    bool FilterBody(BrushContext& context) override;

private:
    PointType _pointType = PointType::Both;
    float _angleAdd = 0;
};

}  // namespace Morwick::Tintora

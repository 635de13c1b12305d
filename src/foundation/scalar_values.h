#pragma once

#include "foundation/transform_extension.h"
#include "runtime/scene/rect_transform.h"

namespace Morwick {

namespace Scalar {
enum class Value : std::uint8_t { Min, Max };
}

/// The two ends between which a number moves, and the seconds that the move takes.
struct IValueConfig {
    virtual ~IValueConfig() = default;
    virtual float ChangingTimeDuration() const = 0;
    virtual float GetValue(Scalar::Value type) const = 0;
};

/// Ends that are plain numbers.
class ScalarValueConfig final : public IValueConfig {
public:
    static void Describe(Type<ScalarValueConfig>& type);

    float ChangingTimeDuration() const override { return _changingTimeDuration; }
    float GetValue(Scalar::Value type) const override;

private:
    float _changingTimeDuration = 0;
    float _minValue = 0;
    float _maxValue = 0;
};

/// Ends that are one world coordinate of two markers; the shown one is the maximum.
class TransformScalarValueConfig final : public IValueConfig {
public:
    static void Describe(Type<TransformScalarValueConfig>& type);

    float ChangingTimeDuration() const override { return _changingTimeDuration; }
    float GetValue(Scalar::Value type) const override;

private:
    float _changingTimeDuration = 0;
    Handle<SceneObject> _hideTrans;
    Handle<SceneObject> _showTrans;
    Dimension _dimension = Dimension::X;
};

/// The same with the anchored positions of two rectangles.
class UITransformScalarValueConfig final : public IValueConfig {
public:
    static void Describe(Type<UITransformScalarValueConfig>& type);

    float ChangingTimeDuration() const override { return _changingTimeDuration; }
    float GetValue(Scalar::Value type) const override;
    Dimension GetDimension() const { return _dimension; }

private:
    float _changingTimeDuration = 0;
    Handle<RectTransform> _hidePoint;
    Handle<RectTransform> _showPoint;
    Dimension _dimension = Dimension::X;
};

/// A number of a component that can be tweened.
struct IScalarChangable {
    virtual ~IScalarChangable() = default;
    virtual float Value() const = 0;
    virtual void ChangeValue(float newValue) = 0;
};

struct IScalarValueConfigChangable : IScalarChangable {
    virtual const IValueConfig& ValueConfig() const = 0;
};

/// Each call starts a tween of its own. When the value is at the target already nothing happens, not even the
/// completion.
namespace ScalarValueChangeExtension {

void ChangeValueSmoothly(IScalarValueConfigChangable& changable, Scalar::Value type);
void ChangeValueSmoothly(IScalarChangable& changable, float targetValue, float duration, Tween::Callback onComplete);
void ChangeValueSmoothly(IScalarChangable& changable, float targetValue, float duration, Tween::Callback onUpdate,
                         Tween::Callback onComplete);

}  // namespace ScalarValueChangeExtension

}  // namespace Morwick

#include "foundation/scalar_values.h"

namespace Morwick {

using TransformExtension::GetPositionByDimension;

void ScalarValueConfig::Describe(Type<ScalarValueConfig>& type) {
    type.Field("_changingTimeDuration", &ScalarValueConfig::_changingTimeDuration)
        .Field("_minValue", &ScalarValueConfig::_minValue)
        .Field("_maxValue", &ScalarValueConfig::_maxValue);
}

float ScalarValueConfig::GetValue(Scalar::Value type) const {
    if (type == Scalar::Value::Max) return _maxValue;
    return type == Scalar::Value::Min ? _minValue : 0;
}

void TransformScalarValueConfig::Describe(Type<TransformScalarValueConfig>& type) {
    type.Field("_changingTimeDuration", &TransformScalarValueConfig::_changingTimeDuration)
        .Field("_hideTrans", &TransformScalarValueConfig::_hideTrans)
        .Field("_showTrans", &TransformScalarValueConfig::_showTrans)
        .Field("_dimension", &TransformScalarValueConfig::_dimension);
}

float TransformScalarValueConfig::GetValue(Scalar::Value type) const {
    if (type == Scalar::Value::Max) return GetPositionByDimension(*_showTrans, _dimension);
    return type == Scalar::Value::Min ? GetPositionByDimension(*_hideTrans, _dimension) : 0;
}

void UITransformScalarValueConfig::Describe(Type<UITransformScalarValueConfig>& type) {
    type.Field("_changingTimeDuration", &UITransformScalarValueConfig::_changingTimeDuration)
        .Field("_hidePoint", &UITransformScalarValueConfig::_hidePoint)
        .Field("_showPoint", &UITransformScalarValueConfig::_showPoint)
        .Field("_dimension", &UITransformScalarValueConfig::_dimension);
}

float UITransformScalarValueConfig::GetValue(Scalar::Value type) const {
    if (type == Scalar::Value::Max) return GetPositionByDimension(*_showPoint, _dimension);
    return type == Scalar::Value::Min ? GetPositionByDimension(*_hidePoint, _dimension) : 0;
}

namespace ScalarValueChangeExtension {

void ChangeValueSmoothly(IScalarValueConfigChangable& changable, Scalar::Value type) {
    const IValueConfig& config = changable.ValueConfig();
    ChangeValueSmoothly(changable, config.GetValue(type), config.ChangingTimeDuration(), {});
}

void ChangeValueSmoothly(IScalarChangable& changable, float targetValue, float duration, Tween::Callback onComplete) {
    ChangeValueSmoothly(changable, targetValue, duration, {}, std::move(onComplete));
}

void ChangeValueSmoothly(IScalarChangable& changable, float targetValue, float duration, Tween::Callback onUpdate,
                         Tween::Callback onComplete) {
    const float start = changable.Value();
    if (start == targetValue) return;
    const auto& owner = dynamic_cast<Tracked&>(changable);
    const Tween tween =
        Tweens::Value(owner, start, targetValue, duration, [&changable](float value) { changable.ChangeValue(value); });
    if (onUpdate) tween.OnUpdate(owner, std::move(onUpdate));
    if (onComplete) tween.OnComplete(owner, std::move(onComplete));
}

}  // namespace ScalarValueChangeExtension

}  // namespace Morwick

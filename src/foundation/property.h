#pragma once

#include "foundation/lifetime.h"
#include "foundation/values.h"
#include "runtime/scene/component.h"

namespace Morwick {

template <class T>
struct IPropertyValue {
    virtual ~IPropertyValue() = default;
    virtual const T& Value() const = 0;
    virtual void SetValue(T value) = 0;
};

template <class T>
struct INotifyPropertyChanged {
    virtual ~INotifyPropertyChanged() = default;

    Event<const T&> OnPropertyChanged;
};

template <class T>
struct IProperty : IPropertyValue<T>, INotifyPropertyChanged<T> {};

/// A value that tells its listeners when it changes. Reading it before it has one throws `InvalidOperationError`.
template <class T>
class Property : public IProperty<T> {
public:
    Property() = default;
    explicit Property(T value) : _value(std::move(value)) {}

    /// An empty property that drops its listeners when `lifetime` ends.
    static std::shared_ptr<Property> Create(const Lifetime& lifetime) {
        auto property = std::make_shared<Property>();
        lifetime.Add([property] { property->OnPropertyChanged.Clear(); });
        return property;
    }

    const T& Value() const override { return _value.Value(); }
    operator const T&() const { return Value(); }

    void SetValue(T value) override {
        if (_value.HasValue() && _value.Value() == value) return;
        _value = value;
        this->OnPropertyChanged.Raise(value);
    }

private:
    Maybe<T> _value;
};

/// A property on a scene object.
template <class T>
class PropertyComponent : public Component, public Property<T> {};

/// Mirrors its object's world position, world rotation and local scale into properties, once a frame.
class TransformProperty final : public Component {
public:
    Vec3 CurrentPosition() { return PositionProperty().Value(); }
    Vec3 CurrentScale() { return ScaleProperty().Value(); }
    Quat CurrentRotation() { return RotationProperty().Value(); }

    INotifyPropertyChanged<Vec3>& PositionChangedNotifier() { return PositionProperty(); }
    INotifyPropertyChanged<Vec3>& ScaleChangedNotifier() { return ScaleProperty(); }
    INotifyPropertyChanged<Quat>& RotationChangedNotifier() { return RotationProperty(); }

private:
    void OnUpdate() override;

    // Each is made on first use, from the object's pose at that moment.
    Property<Vec3>& PositionProperty();
    Property<Vec3>& ScaleProperty();
    Property<Quat>& RotationProperty();

    std::optional<Property<Vec3>> _positionProperty;
    std::optional<Property<Vec3>> _scaleProperty;
    std::optional<Property<Quat>> _rotationProperty;
};

}  // namespace Morwick

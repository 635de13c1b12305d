#pragma once

#include <vector>

#include "runtime/widgets/control.h"

namespace Morwick {

class Toggle;

/// Keeps at most one of the toggles that name it on.
class ToggleGroup final : public Component {
public:
    /// Field: `allowSwitchOff`, whether the one that is on can be switched off.
    static void Describe(Type<ToggleGroup>& type);

    /// The member that is on, or null.
    Toggle* Current() const;
    void SwitchAllOff() const;

private:
    friend class Toggle;

    bool _allowSwitchOff = false;
    std::vector<Handle<Toggle>> _members;
};

/// A switch that a tap flips.
class Toggle : public Control, public IClickReceiver {
public:
    /// Fields: `isOn`, `group`, `mark` (an object that is active while it is on), `OnValueChanged`.
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return _isOn; }
    /// Raises `OnValueChanged` on a change, after that of the group's toggle that goes off.
    void SetOn(bool on) { Set(on, true); }
    void SetOnSilently(bool on) { Set(on, false); }

    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);

    /// A tap on the toggle that its group keeps on raises `OnValueChanged(true)` again.
    void OnPointerClick(PointerEvent& event) override;

    Event<bool> OnValueChanged;

protected:
    void OnCreated() override;

private:
    friend class ToggleGroup;

    void Set(bool on, bool notify);
    void Store(bool on, bool notify);

    bool _isOn = false;
    Handle<ToggleGroup> _group;
    Handle<SceneObject> _mark;
};

}  // namespace Morwick

/*
 * Switches a toggle on and off and keeps a group to one that is on. Taps and setters go through
 * Set, which applies the group's rules and switches the current one off first; Store only writes
 * the state, shows the mark and raises the event. The group keeps handles to its members, which
 * SetGroup maintains.
 */
#include "runtime/widgets/toggle.h"

#include <algorithm>

namespace Morwick {

void ToggleGroup::Describe(Type<ToggleGroup>& type) { type.Field("allowSwitchOff", &ToggleGroup::_allowSwitchOff); }

Toggle* ToggleGroup::Current() const {
    // Handles that no longer lead to a toggle are skipped.
    const auto found = std::ranges::find_if(_members, [](const auto& toggle) { return toggle && toggle->IsOn(); });
    return found == _members.end() ? nullptr : found->Get();
}

void ToggleGroup::SwitchAllOff() const {
    // Goes straight to Store, so it works even where _allowSwitchOff forbids a tap to do the same.
    if (Toggle* current = Current()) current->Store(false, true);
}

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Control>()
        .Field("isOn", &Toggle::_isOn)
        .Field("group", &Toggle::_group)
        .Field("mark", &Toggle::_mark)
        .Field("OnValueChanged", &Toggle::OnValueChanged)
        .Method("SetOn", &Toggle::SetOn);
}

void Toggle::SetGroup(ToggleGroup* group) {
    // Leaving first makes it harmless to join the same group again: there is no double entry, and
    // Current below cannot find this toggle itself.
    if (_group) std::erase(_group->_members, Handle(this));
    _group = group;
    if (!group) return;
    // A newcomer that is on yields silently to the member already on.
    if (_isOn && group->Current()) Store(false, false);
    group->_members.emplace_back(this);
}

void Toggle::OnPointerClick(PointerEvent& /*event*/) {
    if (!TakesInput()) return;
    if (_isOn && _group && !_group->_allowSwitchOff) {
        OnValueChanged.Raise(true);
    } else {
        SetOn(!_isOn);
    }
}

void Toggle::OnCreated() {
    Control::OnCreated();
    SetGroup(_group.Get());
    Store(_isOn, false);
}

void Toggle::Set(bool on, bool notify) {
    if (on == _isOn) return;
    if (_group) {
        if (!on && !_group->_allowSwitchOff) return;
        Toggle* current = _group->Current();
        if (on && current) current->Store(false, notify);
        // It may be switched before its object was ever active.
        SetGroup(_group.Get());
    }
    Store(on, notify);
}

void Toggle::Store(bool on, bool notify) {
    _isOn = on;
    if (_mark) _mark->SetActive(on);
    if (notify) OnValueChanged.Raise(on);
}

}  // namespace Morwick

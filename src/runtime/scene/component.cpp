/*
 * Drives a component through creation, enabling, disabling and destruction. `Refresh` compares the
 * state that the component should be in with `_running` and makes the callbacks that close the
 * gap. `SetEnabled` just records the flag and leaves the callbacks to it, and `Destroy` goes
 * through `SetEnabled` first, while the component is still on its object.
 */
#include "runtime/scene/component.h"

#include <utility>

#include "runtime/scene/rect_transform.h"
#include "runtime/scene/world.h"

namespace Morwick {

void Component::Describe(Type<Component>& type) {
    type.Field("enabled", &Component::_enabled).Method("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_created) Refresh();
}

void Component::Destroy() {
    if (IsDestroyed()) return;
    SetEnabled(false);
    if (IsDestroyed()) return;  // By its own `OnDisabled`.
    StopSteps();
    MarkDestroyed();
    std::erase(_object->_components, this);
    if (_object->_rect == this) _object->_rect = nullptr;
    World::Instance().FreeLater(*this);
}

void Component::StopSteps() { _stepScope.reset(); }

Liveness Component::StepScope() const {
    if (IsDestroyed() || !_object->IsActiveInHierarchy()) return {};
    if (!_stepScope) _stepScope.emplace();
    return _stepScope->Watch();
}

void Component::Refresh() {
    // `OnCreated` may call `SetEnabled`. The nested call stops here and the outer one then acts on
    // the final flag, so a component that disables itself there gets no `OnEnabled`.
    if (_creating) return;
    if (!_created && !IsDestroyed() && _object->IsActiveInHierarchy()) {
        _created = _creating = true;
        Call(&Component::OnCreated);
        _creating = false;
    }
    if (_running == IsActiveAndEnabled()) return;
    // Flipped before the callbacks, so that a nested `Refresh` compares with the new state.
    _running = !_running;
    if (_running) {
        World::Instance().Enlist(*this);
        Call(&Component::OnEnabled);
    } else {
        for (const Subscription& subscription : std::exchange(_whileEnabled, {})) subscription.Cancel();
        Call(&Component::OnDisabled);
    }
}

void Component::Call(void (Component::*callback)()) {
    try {
        (this->*callback)();
    } catch (...) {
        LogCurrentException(fmt::format("{} on {}", _type->ShortName(), _object->Path()));
    }
}

}  // namespace Morwick

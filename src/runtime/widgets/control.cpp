/*
 * Locks and dims controls, and squashes pressed ones while a frame is drawn. A press adds an entry
 * to a list kept per run; `PressSquash` scales the listed objects when it is constructed and puts
 * their scales back when it is destroyed.
 */
#include "runtime/widgets/control.h"

#include <algorithm>
#include <cmath>

#include "runtime/input/input.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/graphic.h"

namespace Morwick {

namespace {

constexpr double SquashSeconds = 0.06;
constexpr double RecoverSeconds = 0.14;

/// Even the quickest tap goes all the way down before it comes back.
struct Squash {
    /// From 0 at rest to 1 when held.
    float Depth() const {
        const double now = Time::UnscaledNow();
        // The extra frame makes a new press visible at once; at a depth of 0 it would be dropped
        // as finished.
        const double down = (now - pressTime + Time::FrameSeconds) / SquashSeconds;
        // Released early, a squash is held until 0.06 seconds after the press; at 0.13 it is back
        // to 1 - 0.07 / 0.14 = 0.5.
        return Clamp01(static_cast<float>(std::min(down, 1 - (now - holdUntil) / RecoverSeconds)));
    }

    Handle<SceneObject> object;
    float scale = 1;
    double pressTime = 0;
    double holdUntil = 0;
};

struct Squashes : std::vector<Squash> {};

}  // namespace

void Control::Describe(Type<Control>& type) {
    type.Field("interactable", &Control::_interactable)
        .Field("lockedAlpha", &Control::_lockedAlpha)
        .Field("pressScale", &Control::_pressScale)
        .Method("SetInteractable", &Control::SetInteractable);
}

void Control::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable) ShowLock();
}

bool Control::TakesInput() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::AllowInteraction(Object());
}

void Control::OnPointerDown(PointerEvent& /*event*/) {
    if (_pressScale == 1 || !TakesInput()) return;
    auto& squashes = PerRun<Squashes>();
    // A second entry for the same object would squash it twice.
    std::erase_if(squashes, [this](const Squash& squash) { return squash.object == &Object(); });
    squashes.push_back({Object(), _pressScale, Time::UnscaledNow(), Time::UnscaledNow() + SquashSeconds});
}

void Control::OnCreated() {
    if (!_interactable) ShowLock();
}

void Control::ShowLock() {
    if (_lockedAlpha == 1) return;
    // Inactive graphics are included, so that they look right when shown later. Unlocking sets the
    // tint's alpha to 1, whatever it was before.
    for (const auto& graphic : Object().FindAllInChildren<Graphic>(Search::IncludeInactive)) {
        graphic->SetTint(graphic->Tint().WithAlpha(_interactable ? 1 : _lockedAlpha));
    }
}

PressSquash::PressSquash() {
    auto& squashes = PerRun<Squashes>();
    std::erase_if(squashes, [](const Squash& squash) { return !squash.object || squash.Depth() == 0; });

    const PointerEvent& pointer = Input::Pointer();
    for (Squash& squash : squashes) {
        if (pointer.pressed == squash.object && !pointer.isDragging) {
            squash.holdUntil = std::max(squash.holdUntil, Time::UnscaledNow());
        }
        const Vec3 scale = squash.object->LocalScale();
        const float factor = std::lerp(1.0F, squash.scale, glm::smoothstep(0.0F, 1.0F, squash.Depth()));
        // Stored before scaling, so the destructor restores the exact value and no rounding builds
        // up over frames.
        _trueScales.emplace_back(squash.object, scale);
        squash.object->SetLocalScale(scale * Vec3(factor, factor, 1));
    }
}

PressSquash::~PressSquash() {
    for (const auto& [object, scale] : _trueScales) {
        // The object may have been destroyed in the meantime.
        if (object) object->SetLocalScale(scale);
    }
}

}  // namespace Morwick

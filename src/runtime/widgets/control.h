#pragma once

#include <utility>
#include <vector>

#include "runtime/input/pointer_event.h"
#include "runtime/scene/component.h"

namespace Morwick {

/// What buttons, toggles, sliders and text inputs share: they can be locked, which dims them, and they squash under
/// the finger. A control needs a ray target on or below its object.
class Control : public Component, public IPressReceiver {
public:
    /// Fields: `interactable`, `lockedAlpha` (1 for no dimming), `pressScale` (1 for no squash).
    static void Describe(Type<Control>& type);

    /// Its own switch.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Enabled, interactable, and not locked by a canvas group.
    bool TakesInput() const;

    void OnPointerDown(PointerEvent& event) override;

protected:
    explicit Control(float pressScale = 0.9F) : _pressScale(pressScale) {}

    /// A class that overrides this calls it too.
    void OnCreated() override;

private:
    void ShowLock();

    bool _interactable = true;
    float _lockedAlpha = 0.5F;
    float _pressScale;
};

/// Squashes the pressed controls for as long as it exists. The frame loop holds one only while it draws, so the squash
/// neither fights other changes of scale nor shrinks the target under the finger.
class PressSquash {
public:
    PressSquash();
    PressSquash(const PressSquash&) = delete;
    PressSquash& operator=(const PressSquash&) = delete;
    ~PressSquash();

private:
    std::vector<std::pair<Handle<SceneObject>, Vec3>> _trueScales;
};

}  // namespace Morwick

#pragma once

#include "runtime/input/pointer_event.h"
#include "runtime/scene/component.h"

namespace Morwick {

class Image;

/// Stops fingers from working the polled mouse button, for the rest of the run.
class DisableSimulateMouseAsTouch final : public Component {
private:
    void OnStart() override;
};

/// Lets only the first finger be seen, for the rest of the run.
class MultiTouch final : public Component {
private:
    void OnCreated() override;
};

/// An input blocker: the image on its object catches touches or lets them through, on a subclass's events.
class ImageTouchSwitcher : public Component {
public:
    /// Lets touches reach what lies behind the image.
    void EnableTouch();
    void DisableTouch();

protected:
    void OnCreated() override;
    void OnEnabled() override { AddListener(); }
    void OnDisabled() override { RemoveListener(); }

    virtual void AddListener() = 0;
    /// Needed only for what `ListenWhileEnabled` didn't add.
    virtual void RemoveListener() {}

private:
    Handle<Image> _imageRayCasting;
};

/// Reports every frame in which the pointer is over its object.
class PointerHoverHandler final : public Component, public IHoverReceiver {
public:
    void OnPointerEnter(PointerEvent& /*event*/) override { _onHover = true; }
    void OnPointerExit(PointerEvent& /*event*/) override { _onHover = false; }

    Event<> OnPointerHovered;

private:
    void OnUpdate() override;

    bool _onHover = false;
};

/// Something that can be put in the pointer's way.
class BaseObstacle : public Component {
public:
    static void Describe(Type<BaseObstacle>& type);

    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

/// An image that shows and catches touches only while it is activated.
class RaycastObstacle final : public BaseObstacle {
public:
    static void Describe(Type<RaycastObstacle>& type);

    void Activate() override { Switch(true); }
    void Deactivate() override { Switch(false); }

private:
    void Switch(bool on);

    Handle<Image> _image;
};

}  // namespace Morwick

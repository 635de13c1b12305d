#pragma once

#include <vector>

#include "foundation/singleton.h"
#include "runtime/tween/tween.h"

namespace Morwick {

class SceneInput;

/// A pop-up that grows when shown and shrinks when hidden, with the scene's input off while it moves. Shown pop-ups are
/// on the stack of the `PopupCollection`.
class BasePopup : public Component {
public:
    static void Describe(Type<BasePopup>& type);

    /// Showing it twice puts it on the stack twice.
    void Show();
    /// Takes the top entry off the stack, whichever pop-up that is.
    virtual void Hide();
    /// Hides it and leaves the stack alone.
    virtual void HideFromPopupCollection();
    static void HideAllPopups();

protected:
    // `OnShowed` and `OnHidden` run as the movement starts, not when it ends.
    virtual void PreShow() {}
    virtual void OnShowed() {}
    virtual void PreHide() {}
    virtual void OnHidden() {}

    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Shrink(bool leavesStack);
    void ScaleTo(Vec3 scale, bool staysOn);
    void SwitchPopup(bool on);
    void HoldInput(bool hold);

    Handle<SceneObject> _raycastObstacleObject;
    Vec3 _hidePosition{0};  ///< A scale.
    Vec3 _showPosition{1};  ///< A scale.
    float _scaleDuration = 0.4F;
    Handle<SceneInput> _eventSystem;
    Tween _scaleTweener;
    bool _holdsInput = false;
};

/// The pop-ups that were shown and not yet hidden. One that went with its scene no longer counts.
class PopupCollection final : public Singleton<PopupCollection> {
public:
    /// When the stack gets its first entry.
    struct OnPopupAppeared : Signal<> {};
    /// When a removal leaves the stack empty, even if it was empty before.
    struct OnAllPopupsClosed : Signal<> {};

    void AddPopup(BasePopup& popup);
    void RemoveLastPopup();
    /// From the top down.
    void HideAllPopups();

private:
    void OnDestroyed() override { HideAllPopups(); }

    std::vector<Handle<BasePopup>> _popUps;
};

}  // namespace Morwick

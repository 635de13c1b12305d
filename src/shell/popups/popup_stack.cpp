/*
 * Moves pop-ups by scaling them, blocks the scene's input meanwhile and keeps a stack of what is
 * shown. Showing adds an entry, hiding takes the top one off, and both then start a tween whose
 * completion gives the input back. Hiding everything runs the other way, from the collection to
 * each pop-up, so it uses the call that leaves the stack alone.
 */
#include "shell/popups/popup_stack.h"

#include "runtime/input/input.h"
#include "shell/audio/ui_sounds.h"

namespace Morwick {

void BasePopup::Describe(Type<BasePopup>& type) {
    type.Field("_raycastObstacleObject", &BasePopup::_raycastObstacleObject)
        .Field("_hidePosition", &BasePopup::_hidePosition)
        .Field("_showPosition", &BasePopup::_showPosition)
        .Field("_scaleDuration", &BasePopup::_scaleDuration)
        .Method("Show", &BasePopup::Show)
        .Method("Hide", &BasePopup::Hide)
        .Method("HideAllPopups", &BasePopup::HideAllPopups);
}

void BasePopup::Show() {
    PreShow();
    UISoundPlayerExtension::Play(SoundType::PopupOpen);
    // Switched on first, since a pop-up that was never active doesn't know the scene's input yet.
    SwitchPopup(true);
    HoldInput(true);
    Object().SetAsLastSibling();
    if (const auto collection = PopupCollection::Instance()) collection->AddPopup(*this);
    ScaleTo(_showPosition, true);
    OnShowed();
}

void BasePopup::Hide() { Shrink(true); }

void BasePopup::HideFromPopupCollection() { Shrink(false); }

void BasePopup::HideAllPopups() {
    if (const auto collection = PopupCollection::Instance()) collection->HideAllPopups();
}

void BasePopup::OnCreated() {
    _eventSystem = Scenes::Find<SceneInput>();
    Object().SetLocalScale(_hidePosition);
}

void BasePopup::OnDestroyed() {
    _scaleTweener.Kill();
    // A pop-up destroyed in mid-movement doesn't reach its completion callback, so the input is
    // given back here.
    if (_holdsInput) HoldInput(false);
}

void BasePopup::Shrink(bool leavesStack) {
    PreHide();
    UISoundPlayerExtension::Play(SoundType::Cancel);
    HoldInput(true);
    if (const auto collection = leavesStack ? PopupCollection::Instance() : nullptr) collection->RemoveLastPopup();
    ScaleTo(_hidePosition, false);
    OnHidden();
}

void BasePopup::ScaleTo(Vec3 scale, bool staysOn) {
    _scaleTweener.Kill();
    _scaleTweener = Tweens::Scale(Object(), scale, _scaleDuration).OnComplete(*this, [this, staysOn] {
        // The shrinking has to be seen to its end, so the object is switched off only now.
        if (!staysOn) SwitchPopup(false);
        HoldInput(false);
    });
}

void BasePopup::SwitchPopup(bool on) {
    if (_raycastObstacleObject) _raycastObstacleObject->SetActive(on);
    Object().SetActive(on);
    SetEnabled(on);
}

void BasePopup::HoldInput(bool hold) {
    _holdsInput = hold;
    if (_eventSystem) _eventSystem->SetEnabled(!hold);
}

void PopupCollection::AddPopup(BasePopup& popup) {
    // Dead entries go first: with one left over, a new pop-up would make the size 2 and
    // OnPopupAppeared would not be dispatched.
    std::erase(_popUps, nullptr);
    _popUps.emplace_back(popup);
    if (_popUps.size() == 1) Dispatch<OnPopupAppeared>();
}

void PopupCollection::RemoveLastPopup() {
    std::erase(_popUps, nullptr);
    if (!_popUps.empty()) _popUps.pop_back();
    if (_popUps.empty()) Dispatch<OnAllPopupsClosed>();
}

void PopupCollection::HideAllPopups() {
    while (!_popUps.empty()) {
        // The entry is copied and popped before the call, so each round shortens the stack by one,
        // even when the pop-up is already gone.
        const Handle<BasePopup> top = _popUps.back();
        _popUps.pop_back();
        if (top) top->HideFromPopupCollection();
    }
    Dispatch<OnAllPopupsClosed>();
}

}  // namespace Morwick

/*
 * Drives the controls of the parents' zone: sound switches, skill progress bars and buttons that
 * swap panels. A switch takes its state from the shared `SoundSessionState` when it is created and
 * writes each change back at once, before it animates. A bar is worked out a single time, at
 * creation, from the saved skill count and the number of games.
 */
#include "shell/parents/parents_zone.h"

#include <algorithm>

#include "runtime/text/label.h"
#include "runtime/ui/image.h"
#include "runtime/widgets/button.h"
#include "shell/audio/ui_sounds.h"
#include "shell/game_links.h"

namespace Morwick {

void Switcher::Describe(Type<Switcher>& type) {
    type.Field("_button", &Switcher::_button)
        .Field("_image", &Switcher::_image)
        .Field("_colorBlue", &Switcher::_colorBlue)
        .Field("_colorGray", &Switcher::_colorGray)
        .Field("_type", &Switcher::_type)
        .Field("_duration", &Switcher::_duration);
}

void Switcher::SwitchSound() {
    _isOn = !_isOn;
    SessionSwitch() = _isOn;

    // The knob takes no clicks until the slide ends. The callback has to be attached after
    // `SlideToState`, which replaces the tween it belongs to.
    _button->SetEnabled(false);
    SlideToState();
    _colorTweener.OnComplete(*this, [this] { _button->SetEnabled(true); });
    UISoundPlayerExtension::Play(_isOn ? Morwick::SoundType::SwitchOn : Morwick::SoundType::SwitchOff);
}

void Switcher::OnCreated() {
    // Read before any slide, while the knob still stands where the scene put it, at its on
    // position. Off is the mirror image: a knob laid out at 40 slides to -40.
    _knobOnX = _button->Object().LocalPosition().x;
    _isOn = SessionSwitch();
    if (!_isOn) SlideToState();
}

void Switcher::OnEnabled() { ListenWhileEnabled(_button->OnClick, &Switcher::SwitchSound); }

bool& Switcher::SessionSwitch() const {
    auto& state = SoundSessionState::Instance();
    return _type == SoundType::Background ? state.IsBackgroundSoundsOn : state.IsUISoundsOn;
}

void Switcher::SlideToState() {
    _colorTweener.Kill();
    _colorTweener = Tweens::Tint(*_image, _isOn ? _colorBlue : _colorGray, _duration);
    _moveTweener.Kill();
    _moveTweener = Tweens::LocalMoveX(_button->Object(), _isOn ? _knobOnX : -_knobOnX, _duration);
}

void SkillProgressShower::Describe(Type<SkillProgressShower>& type) {
    type.Field("_progressSolid", &SkillProgressShower::_progressSolid)
        .Field("_bus", &SkillProgressShower::_bus)
        .Field("_skillType", &SkillProgressShower::_skillType)
        .Field("_progressText", &SkillProgressShower::_progressText)
        .Field("_gameCount", &SkillProgressShower::_gameCount)
        .Field("_way", &SkillProgressShower::_way);
}

void SkillProgressShower::OnCreated() {
    _passedGames = SkillPrefs::GetSkill(_skillType);
    const int games = _gameCount ? *_gameCount : GameLinks::CountGamesFor(_skillType);
    const int total = std::max(games, 1);
    // A count above the number of games is cut to it, so the bar stops at 100%. Without games the
    // total of 1 avoids a division by zero and the bar shows 0%; the check also keeps `clamp` from
    // getting an upper bound below 0.
    const int passed = games > 0 ? std::clamp(_passedGames, 0, games) : 0;
    // In whole numbers, or 53 of 100 would be cut down to 52%.
    const int percent = passed * 100 / total;
    const float share = static_cast<float>(passed) / static_cast<float>(total);

    _percentValue = static_cast<float>(percent);
    _progressText->SetText(fmt::format("{}%", percent));
    _progressSolid->SetFillAmount(share);
    // The middle of the way is 0. With 3 of 8 games the share is 0.375, the text says 37%, and on
    // a way of 620 the marker stands at 232.5 - 310 = -77.5.
    _bus->SetLocalPosition({share * _way - _way / 2, 0, 0});
}

void WindowOpener::Describe(Type<WindowOpener>& type) {
    type.Field("_openWindow", &WindowOpener::_openWindow)
        .Field("_currentWindow", &WindowOpener::_currentWindow)
        .Field("_button", &WindowOpener::_button);
}

void WindowOpener::OpenWindow() const {
    // The new panel is shown first, so the swap has no moment with both hidden.
    _openWindow->SetActive(true);
    _currentWindow->SetActive(false);
}

void WindowOpener::OnEnabled() { ListenWhileEnabled(_button->OnClick, &WindowOpener::OpenWindow); }

}  // namespace Morwick

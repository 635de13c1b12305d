#pragma once

#include "runtime/scene/component.h"
#include "runtime/tween/tween.h"
#include "shell/parents/prefs.h"

namespace Morwick {

class Button;
class Image;
class Label;

/// A sliding switch for the music or for the interface sounds. A scene lays it out switched on.
class Switcher final : public Component {
public:
    enum class SoundType { Background, GameSound };

    static void Describe(Type<Switcher>& type);

    void SwitchSound();

private:
    void OnCreated() override;
    void OnEnabled() override;
    bool& SessionSwitch() const;
    void SlideToState();

    Handle<Button> _button;  ///< The knob.
    Handle<Image> _image;
    Color _colorBlue;  ///< While on.
    Color _colorGray;  ///< While off.
    SoundType _type = SoundType::Background;
    bool _isOn = true;
    Tween _colorTweener;
    Tween _moveTweener;
    float _duration = 0.2F;
    float _knobOnX = 0;
};

/// A bar that shows which share of a skill's games the child had finished when it was created.
class SkillProgressShower final : public Component {
public:
    static void Describe(Type<SkillProgressShower>& type);

private:
    void OnCreated() override;

    Handle<Image> _progressSolid;
    Handle<SceneObject> _bus;  ///< The marker that rides along the bar.
    StatisticSkillType _skillType = StatisticSkillType::None;
    Handle<Label> _progressText;
    std::optional<int> _gameCount;  ///< Unless it is given, the number of the catalog's games for the skill.
    int _passedGames = 0;
    float _way = 620;  ///< How far the marker goes, in its parent's units.
    float _percentValue = 0;
};

/// Swaps one panel for another when a button is clicked.
class WindowOpener final : public Component {
public:
    static void Describe(Type<WindowOpener>& type);

    void OpenWindow() const;

private:
    void OnEnabled() override;

    Handle<SceneObject> _openWindow;
    Handle<SceneObject> _currentWindow;
    Handle<Button> _button;
};

}  // namespace Morwick

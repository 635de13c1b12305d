#pragma once

#include "games/spelling/word_storage.h"
#include "runtime/tween/tween.h"

// What a spelled word sets off: each component answers one signal of signals.h, and most dispatch the next.

namespace Morwick {
class Label;
}

namespace Morwick::Spelling {

/// Counts the placed letters, and dispatches `WordMatchedSignal` after the word's last.
class SpellingLettersChecker final : public Component, public IStorageInitialize {
public:
    void Initialize(SpellingWordCurrentWordStorage& storage) override;

private:
    void OnEnabled() override;

    void SetWord();
    void CountLetter();

    Handle<SpellingWordCurrentWordStorage> _storage;
    int _quantity = 0;  ///< The letters still to place.
};

/// Bounces its object when the word is matched.
class LetterItemScaler final : public Component {
public:
    static void Describe(Type<LetterItemScaler>& type);

private:
    void OnEnabled() override;

    void Punch();

    Vec3 _punchScale{0.4F, 0.4F, 1};
    float _duration = 1;
    int _vibration = 2;
    float _elasticity = 0;
    Tween _punch;
};

/// Says "B is for" and the matched word, then dispatches `WordSoundPlayedSignal`.
class AlphabetSpellingWordsSoundPlayer final : public Component, public IStorageInitialize {
public:
    /// Switches its object off unless the store is an `AlphabetStorage`.
    void Initialize(SpellingWordCurrentWordStorage& storage) override;

private:
    void OnEnabled() override;

    void GetSound();
    void SayWord();

    Handle<AlphabetStorage> _storage;
    Asset<AudioClip> _isForSound;
    Asset<AudioClip> _currentWordSound;
};

/// Shows each word's picture, and bounces it once the word has been spoken.
class AnimatedObjectInstantiater final : public Component, public IStorageInitialize {
public:
    static void Describe(Type<AnimatedObjectInstantiater>& type);

    void Initialize(SpellingWordCurrentWordStorage& storage) override;

private:
    void OnEnabled() override;
    void OnDisabled() override { _punch.Kill(); }

    void InstantiateObject();
    void Punch();

    Handle<SceneObject> _parent;
    Vec3 _punchScaleValue{0};
    float _duration = 1;
    int _vibration = 2;
    float _elasticity = 0;
    Handle<SpellingWordCurrentWordStorage> _storage;
    Handle<SceneObject> _instantiatedObject;
    Tween _punch;
};

/// Follows the spoken word with a sound, or without one a pause, then dispatches `ObjectSoundPlayedSignal`.
class ObjectiveSound final : public Component {
public:
    static void Describe(Type<ObjectiveSound>& type);

private:
    void OnEnabled() override;

    void Play();

    Asset<AudioClip> _sound;
    float _defalutDelayValue = 0;
};

/// Shows the title and shifts the scene's parts to suit it. Does nothing unless the store is an `AlphabetStorage`.
class UIElementsChanger final : public Component, public IStorageInitialize {
public:
    static void Describe(Type<UIElementsChanger>& type);

    void Initialize(SpellingWordCurrentWordStorage& storage) override;

private:
    void ShowTitle();

    Handle<Label> _text;
    Handle<SceneObject> _image;
    Handle<SceneObject> _background;
    Handle<SceneObject> _foreground;
    Handle<SceneObject> _itemCenter;
    float _differenceForX = 50;   ///< Moves the background and the foreground.
    float _differenceForY = -60;  ///< Moves the item centre.
    Handle<AlphabetStorage> _storage;
};

}  // namespace Morwick::Spelling

#pragma once

#include <string>
#include <vector>

#include "games/cut_out/cutout_game.h"
#include "runtime/text/label.h"

// A cut-out puzzle of two pieces, which teach a letter's name and then its sound.

namespace Morwick::Phonics {

/// Writes the letter, and the word split after its first letter.
class LetterTextChanger final : public Component {
public:
    static void Describe(Type<LetterTextChanger>& type);

    /// In both cases, such as "Bb".
    const std::string& Letter() const { return _letter; }
    void SetTexts();

private:
    void OnCreated() override { SetTexts(); }

    std::string _letter;
    std::string _word;
    Handle<Label> _letterT;
    Handle<Label> _firstLetterT;
    Handle<Label> _wordT;
};

/// The label of a piece.
class TextContainer final : public Component {
public:
    static void Describe(Type<TextContainer>& type) { type.Field("_textLetter", &TextContainer::_textLetter); }

    void SetText(std::string text) { _textLetter->SetText(std::move(text)); }

private:
    Handle<Label> _textLetter;
};

/// Hands out the two pieces: the letter in both cases, then the small letter.
class ItemsInstantiater final : public Cutout::PieceFactory {
private:
    bool Prepare(const Cutout::CutoutElementsContainer& puzzle) override;
    void OnPieceMade(SceneObject& piece) override;

    std::vector<std::string> _letters;
    std::size_t _currentOrder = 0;
};

/// Says the letter's name after the first piece, and its sound after the second, which completes the round.
class ItemPlacedSoundsPlayer final : public Component {
public:
    static void Describe(Type<ItemPlacedSoundsPlayer>& type);

    void PlayWordSound() const;
    void PlayLetterSound() const;
    void PlayPhonicsSound() const;

    /// After each of the two clips that follow a piece.
    Event<> OnSoundPlayed;

private:
    void OnEnabled() override;
    void SayNext();

    Asset<AudioClip> _wordName;
    Asset<AudioClip> _letter;
    Asset<AudioClip> _phonicsLetter;
    int _current = 0;
};

/// Shows one more replay button after each of those clips.
class ButtonsActivator final : public Component {
public:
    static void Describe(Type<ButtonsActivator>& type);

private:
    void OnEnabled() override { ListenWhileEnabled(_soundPlayer->OnSoundPlayed, &ButtonsActivator::ShowNext); }
    void ShowNext();

    std::vector<Handle<SceneObject>> _buttons;
    Handle<ItemPlacedSoundsPlayer> _soundPlayer;
    std::size_t _count = 0;
};

}  // namespace Morwick::Phonics

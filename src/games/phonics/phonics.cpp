/*
 * Runs a two-piece puzzle that teaches a letter. LetterTextChanger holds the letter and the word,
 * and ItemsInstantiater takes the texts of the pieces from it. Each placed piece then makes
 * ItemPlacedSoundsPlayer say a clip, whose end raises OnSoundPlayed, and ButtonsActivator answers
 * that with one more button. The end of the second clip also completes the level.
 */
#include "games/phonics/phonics.h"

#include <algorithm>

#include "games/cut_out/signals.h"
#include "games/framework/signals.h"
#include "games/framework/sound_queue.h"

namespace Morwick::Phonics {
namespace {

/// A UTF-8 text's first character, and the rest.
std::pair<std::string, std::string> SplitFirst(const std::string& text) {
    // The search below starts one past the beginning, which an empty text doesn't have.
    if (text.empty()) return {};
    // Bytes of the form 10xxxxxx continue a character, so the first one of another form starts the
    // next. In "ét" the bytes are C3 A9 74: A9 is passed over and 74 begins the rest.
    const auto rest =
        std::find_if(text.begin() + 1, text.end(), [](unsigned char byte) { return (byte & 0xC0U) != 0x80; });
    return {{text.begin(), rest}, {rest, text.end()}};
}

}  // namespace

void LetterTextChanger::Describe(Type<LetterTextChanger>& type) {
    type.Field("_letter", &LetterTextChanger::_letter)
        .Field("_word", &LetterTextChanger::_word)
        .Field("_letterT", &LetterTextChanger::_letterT)
        .Field("_firstLetterT", &LetterTextChanger::_firstLetterT)
        .Field("_wordT", &LetterTextChanger::_wordT);
}

// The word "Ball" is shown as "B" and "all" on two labels, while the letter is written whole.
void LetterTextChanger::SetTexts() {
    const auto [first, rest] = SplitFirst(_word);
    _letterT->SetText(_letter);
    _firstLetterT->SetText(first);
    _wordT->SetText(rest);
}

bool ItemsInstantiater::Prepare(const Cutout::CutoutElementsContainer& puzzle) {
    const std::string& letter = puzzle.Get<LetterTextChanger>().Letter();
    // "Bb" gives the pieces "Bb" and "b". A single character leaves the second text empty, which
    // the next check refuses.
    _letters = {letter, SplitFirst(SplitFirst(letter).second).first};
    if (!_letters.back().empty() && puzzle.Items().size() == _letters.size()) return true;
    Log::Error("The phonics game {} needs two pieces and a letter of two characters", puzzle.Object().Name());
    return false;
}

void ItemsInstantiater::OnPieceMade(SceneObject& piece) {
    // Texts are handed out in the order the pieces are made, so Prepare must have filled the list.
    // A piece beyond the second makes at() throw.
    piece.Child(0).Get<TextContainer>().SetText(_letters.at(_currentOrder++));
}

void ItemPlacedSoundsPlayer::Describe(Type<ItemPlacedSoundsPlayer>& type) {
    type.Field("_wordName", &ItemPlacedSoundsPlayer::_wordName)
        .Field("_letter", &ItemPlacedSoundsPlayer::_letter)
        .Field("_phonicsLetter", &ItemPlacedSoundsPlayer::_phonicsLetter)
        .Method("PlayWordSound", &ItemPlacedSoundsPlayer::PlayWordSound)
        .Method("PlayLetterSound", &ItemPlacedSoundsPlayer::PlayLetterSound)
        .Method("PlayPhonicsSound", &ItemPlacedSoundsPlayer::PlayPhonicsSound);
}

void ItemPlacedSoundsPlayer::PlayWordSound() const { GameSoundsCollectionToPlay::PlaySoundList({_wordName}); }
void ItemPlacedSoundsPlayer::PlayLetterSound() const { GameSoundsCollectionToPlay::PlaySoundList({_letter}); }
void ItemPlacedSoundsPlayer::PlayPhonicsSound() const { GameSoundsCollectionToPlay::PlaySoundList({_phonicsLetter}); }

void ItemPlacedSoundsPlayer::OnEnabled() {
    ListenWhileEnabled<Cutout::ItemPlacedSignal>(&ItemPlacedSoundsPlayer::SayNext);
}

void ItemPlacedSoundsPlayer::SayNext() {
    // The callback gets its own copy of the number, because another piece may raise `_current`
    // before the clip ends.
    const int placed = ++_current;
    if (placed > 2) return;
    GameSoundsCollectionToPlay::Say(*this, placed == 1 ? _letter : _phonicsLetter, [this, placed] {
        OnSoundPlayed.Raise();
        // Dispatched after OnSoundPlayed, so the second button is asked for before the level
        // completes.
        if (placed == 2) Dispatch<LevelCompletedSignal>();
    });
}

void ButtonsActivator::Describe(Type<ButtonsActivator>& type) {
    type.Field("_buttons", &ButtonsActivator::_buttons).Field("_soundPlayer", &ButtonsActivator::_soundPlayer);
}

void ButtonsActivator::ShowNext() {
    // `_count` is both the number of buttons shown and the index of the next one.
    if (_count < _buttons.size()) return _buttons[_count++]->SetActive(true);
    Log::Error("{} has no replay button left to show", Object().Path());
}

}  // namespace Morwick::Phonics

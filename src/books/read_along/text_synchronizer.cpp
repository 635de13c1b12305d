/*
 * Follows a playing clip through the timings of a phrase and tells one effect which timing is
 * entered, under way or finished. Play sets things up through Initialize where needed; from then
 * on OnUpdate compares the source's position with the current timing, and FinishTiming steps to
 * the next one or ends the phrase. Playback, skipping and GetCharProgress share the current timing
 * index. Initialize has to succeed before the effect may be called, since later steps use the
 * handles without checking them again.
 */
#include "books/read_along/text_synchronizer.h"

#include <algorithm>
#include <cctype>

namespace Morwick::Books {

int CharacterAt(WordRange range, float progress) {
    const int spoken = static_cast<int>(static_cast<float>(range.length) * progress);
    // The cap keeps progress 1 on the last character, and the floor serves an empty range. With
    // first 4 and length 5, progress 0.5 gives 4 + 2 = 6, and progress 1 gives 4 + 4 = 8 instead
    // of 9.
    return range.first + std::max(std::min(spoken, range.length - 1), 0);
}

void TextEffectBase::Init(TextSynchronizer& synchronizer) { _synchronizer = synchronizer; }

int TextEffectBase::GetNextSubTimingIndex(int currentTimingIndex) const {
    // On the last timing the clamp answers that same index, which SkipPhrase takes as the sign to
    // end the phrase.
    return std::clamp(currentTimingIndex + 1, 0, static_cast<int>(Synchronizer().Phrases->Timings.size()) - 1);
}

void TextEffectBase::SetTextToComponent(std::u32string_view text) const { Synchronizer().ShowText(text); }

void TextSynchronizer::Describe(Type<TextSynchronizer>& type) {
    type.Field("TextComponent", &TextSynchronizer::TextComponent)
        .Field("Property", &TextSynchronizer::Property)
        .Field("Source", &TextSynchronizer::Source)
        .Field("Phrases", &TextSynchronizer::Phrases)
        .Field("Effect", &TextSynchronizer::Effect)
        .Field("IsRunning", &TextSynchronizer::IsRunning)
        .Field("OnKaraokeFinished", &TextSynchronizer::OnKaraokeFinished)
        .Method("Play", &TextSynchronizer::Play)
        .Method("Pause", &TextSynchronizer::Pause)
        .Method("Stop", &TextSynchronizer::Stop)
        .Method("SkipPhrase", &TextSynchronizer::SkipPhrase);
}

void TextSynchronizer::OnCreated() {
    if (IsActiveAndEnabled() && Source && Source->PlayOnCreation()) Play(false);
}

const MethodInfo* TextSynchronizer::FindSetter() const {
    if (!TextComponent || Property.empty()) return nullptr;
    // The cast matters because toupper is undefined for a negative char. "text" and "Text" both
    // lead to "SetText".
    const auto initial = static_cast<char>(std::toupper(static_cast<unsigned char>(Property[0])));
    return TextComponent->GetType().FindMethod(fmt::format("Set{}{}", initial, Property.substr(1)));
}

void TextSynchronizer::ShowText(std::u32string_view text) const {
    if (const MethodInfo* setter = FindSetter()) setter->call(*TextComponent, EncodeUtf8(text), {});
}

bool TextSynchronizer::Initialize() {
    // The order of the tests matters: Phrases is known to be set before its timings are looked at.
    _isInitialized = Source && Effect && Phrases && !Phrases->Timings.empty() && FindSetter() != nullptr;
    if (!_isInitialized) {
        Log::Error("{} needs an audio source, an effect, a phrase with timings and a widget with the property \"{}\"",
                   Object().Path(), Property);
        return false;
    }
    // The text and its words have to be ready before the effect's Init, which may already ask for
    // PhraseText. The current timing is entered here because FinishTiming and SkipPhrase enter
    // only the ones they move to.
    _text = DecodeUtf8(Phrases->Text);
    BuildWords();
    if (Phrases->Clip && Source->Clip() != Phrases->Clip) Source->SetClip(Phrases->Clip);
    ShowText(_text);
    Effect->Init(*this);
    Effect->OnTimingEnter(CurrentTiming());
    return true;
}

void TextSynchronizer::BuildWords() {
    constexpr std::u32string_view Separators = U" \t\n:,.";
    _words.clear();
    for (std::size_t first = _text.find_first_not_of(Separators); first != std::u32string::npos;) {
        // The last word may run to the end of the text, where the search answers npos and the size
        // takes its place. "Hi, you" gives the words {0, 2} and {4, 3}.
        const std::size_t end = std::min(_text.find_first_of(Separators, first), _text.size());
        _words.push_back({static_cast<int>(first), static_cast<int>(end - first)});
        first = _text.find_first_not_of(Separators, end);
    }
}

void TextSynchronizer::Play(bool initializeEffect) {
    if ((initializeEffect || !_isInitialized) && !Initialize()) return;
    IsRunning = true;
    Source->Play();
    // Gives HasClipRunOut a mark to measure from, even if the source falls silent before the first
    // update.
    _lastHeardTime = GetTime();
}

void TextSynchronizer::Pause() {
    IsRunning = false;
    if (Source) Source->Pause();
}

void TextSynchronizer::Stop(bool resetCurrentTiming) {
    if (resetCurrentTiming) _currentTimingIndex = 0;
    _wordIndexReached = 0;
    _lastHeardTime.reset();
    IsRunning = false;
    if (Source) Source->Stop();
}

void TextSynchronizer::SkipPhrase() {
    if (!_isInitialized && !Initialize()) return;
    // The seek comes before GetTime, so that the last heard time belongs to the new place. The
    // effect hears of the old timing's end first, then of the skip, and then of the new timing.
    if (const int next = Effect->GetNextSubTimingIndex(_currentTimingIndex); next > _currentTimingIndex) {
        Effect->OnTimingFinished(CurrentTiming());
        _currentTimingIndex = next;
        Source->Seek(CurrentTiming().StartPosition);
        _lastHeardTime = GetTime();
        Effect->SkipPart();
        Effect->OnTimingEnter(CurrentTiming());
        return;
    }

    _currentTimingIndex = static_cast<int>(Phrases->Timings.size()) - 1;
    // While playing, the last timing is finished in the regular way and the index returns to 0.
    // Otherwise the effect gets no OnTimingFinished, and the index stays on the last timing.
    if (IsActiveAndEnabled() && IsRunning && Source->IsPlaying()) {
        FinishTiming();
    } else {
        FinishPhrase(false);
    }
}

int TextSynchronizer::GetCharProgress() const {
    int progress = 0;
    for (int index = 0; index < _currentTimingIndex; ++index) {
        // Each search starts where the previous match ended, so repeated words are found in turn.
        // For the timings "la" and "la" in "la la" the progress goes to 2 and then to 5. A timing
        // that isn't found leaves it unchanged.
        if (const auto range = Locate(Phrases->Timings[index], progress)) progress = range->End();
    }
    return progress;
}

std::optional<WordRange> TextSynchronizer::Locate(const Timing& timing, int from) const {
    const std::u32string piece = DecodeUtf8(timing.Text);
    // An empty piece is ruled out first, because find would report a match for it at `from`.
    const std::size_t first = piece.empty() ? std::u32string::npos : _text.find(piece, from);
    if (first == std::u32string::npos) return std::nullopt;
    return WordRange{static_cast<int>(first), static_cast<int>(piece.size())};
}

bool TextSynchronizer::HasClipRunOut() const {
    // A source that something else stopped or paused is silent too, but wasn't within a frame of its end.
    const float step = (Time::UnscaledDelta() + Time::FrameSeconds) * Source->Pitch();
    // A faster pitch covers more of the clip in a frame, so it widens the step. If the two times
    // add up to 0.04 s at pitch 1, a 10 s clip last heard at 9.97 s has run out, but one last
    // heard at 9.9 s hasn't.
    return _lastHeardTime && GetTime() == 0 && *_lastHeardTime + step >= LengthOf(Source->Clip());
}

void TextSynchronizer::OnUpdate() {
    if (!IsRunning || !_isInitialized) return;
    if (!Source->IsPlaying()) {
        // Timings that the clip didn't reach in time are finished in one go, so the effect still
        // gets each enter and finish before the phrase ends.
        for (bool more = HasClipRunOut(); more;) more = FinishTiming();
        return;
    }

    const Timing& timing = CurrentTiming();
    const float time = GetTime();
    _lastHeardTime = time;
    if (time >= timing.EndPosition) {
        FinishTiming();
    } else if (time >= timing.StartPosition) {
        const float progress = InverseLerp(timing.StartPosition, timing.EndPosition, time);
        Effect->OnTimingMoving(timing, progress);
        if (OnWordReached.HasListeners()) ReportWord(progress);
    }
}

void TextSynchronizer::ReportWord(float progress) {
    const auto range = Locate(CurrentTiming());
    if (!range) return;
    const int position = CharacterAt(*range, progress);
    for (std::size_t index = _wordIndexReached; index < _words.size(); ++index) {
        const WordRange word = _words[index];
        if (position < word.first || position > word.End()) continue;
        ++_wordIndexReached;
        return OnWordReached.Raise(EncodeUtf8(_text.substr(word.first, word.length)), word.first);
    }
}

bool TextSynchronizer::FinishTiming() {
    Effect->OnTimingFinished(CurrentTiming());
    if (_currentTimingIndex + 1 == std::ssize(Phrases->Timings)) {
        FinishPhrase(true);
        return false;
    }
    ++_currentTimingIndex;
    Effect->OnTimingEnter(CurrentTiming());
    return true;
}

void TextSynchronizer::FinishPhrase(bool resetCurrentTiming) {
    // Stopping comes first, so that a listener of OnKaraokeFinished can call Play again without
    // having it undone here.
    Stop(resetCurrentTiming);
    Effect->OnEffectFinished();
    OnKaraokeFinished.Raise();
}

}  // namespace Morwick::Books

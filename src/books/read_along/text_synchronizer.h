#pragma once

#include <optional>
#include <string>
#include <vector>

#include "books/phrase.h"
#include "runtime/audio/audio_source.h"
#include "runtime/text/words.h"

// Positions in a text are counted in characters throughout, not in bytes.

namespace Morwick::Books {

class TextSynchronizer;

/// Shows the progress of a `TextSynchronizer` in its text.
class TextEffectBase : public Component {
public:
    virtual void Init(TextSynchronizer& synchronizer);
    virtual void OnTimingEnter(const Timing& /*timing*/) {}
    /// Once a frame while the timing is spoken; `progress` runs from 0 to 1.
    virtual void OnTimingMoving(const Timing& /*timing*/, float /*progress*/) {}
    virtual void OnTimingFinished(const Timing& /*timing*/) {}
    virtual void OnEffectFinished() {}
    virtual void SkipPart() {}
    /// The timing to which a skip jumps; one that isn't later ends the phrase.
    virtual int GetNextSubTimingIndex(int currentTimingIndex) const;

protected:
    TextEffectBase() = default;

    TextSynchronizer& Synchronizer() const { return *_synchronizer; }
    void SetTextToComponent(std::u32string_view text) const;

private:
    Handle<TextSynchronizer> _synchronizer;
};

/// Plays a phrase, follows its timings frame by frame, and tells an effect. Badly set up, it logs that and stays idle.
class TextSynchronizer final : public Component {
public:
    static void Describe(Type<TextSynchronizer>& type);

    void Play(bool initializeEffect);
    void Pause();
    void Stop(bool resetCurrentTiming);
    /// Jumps to the next part that the effect names, or else to the end.
    void SkipPhrase();

    float GetTime() const { return Source->Position(); }
    /// The place in the text just after all timings before the current one.
    int GetCharProgress() const;

    const std::u32string& PhraseText() const { return _text; }
    /// Where a timing's text first occurs at or after `from`; none when it is empty or doesn't occur.
    std::optional<WordRange> Locate(const Timing& timing, int from = 0) const;
    void ShowText(std::u32string_view text) const;

    Handle<Component> TextComponent;
    std::string Property = "Text";  ///< The widget's bindable method "Set<Property>" receives the text.
    Handle<AudioSource> Source;
    Asset<PhraseAsset> Phrases;
    Handle<TextEffectBase> Effect;
    bool IsRunning = true;

    Event<> OnKaraokeFinished;
    /// With the word and its place.
    Event<const std::string&, int> OnWordReached;

private:
    void OnCreated() override;
    void OnUpdate() override;

    const MethodInfo* FindSetter() const;
    bool Initialize();
    void BuildWords();
    const Timing& CurrentTiming() const { return Phrases->Timings.at(_currentTimingIndex); }
    bool HasClipRunOut() const;
    void ReportWord(float progress);
    /// Answers whether another timing follows.
    bool FinishTiming();
    void FinishPhrase(bool resetCurrentTiming);

    std::u32string _text;
    std::vector<WordRange> _words;
    int _currentTimingIndex = 0;
    int _wordIndexReached = 0;
    bool _isInitialized = false;
    std::optional<float> _lastHeardTime;
};

/// The character of `range` that is being spoken at `progress`.
int CharacterAt(WordRange range, float progress);

}  // namespace Morwick::Books

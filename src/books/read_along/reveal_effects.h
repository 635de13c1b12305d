#pragma once

#include "books/read_along/mesh_effects.h"
#include "books/read_along/text_synchronizer.h"

namespace Morwick::Books {

/// Has a mesh effect reveal the glyphs as they are spoken.
class TextMeshEffect : public TextEffectBase {
public:
    static void Describe(Type<TextMeshEffect>& type);

    void Init(TextSynchronizer& synchronizer) override;
    void OnTimingEnter(const Timing& timing) override;
    void OnTimingMoving(const Timing& timing, float progress) override;

    Handle<TextMeshEffectBase> TextEffect;
    int CharIndexOffset = 0;
    bool SetTextOnTimingEnter = false;  ///< Shows only the current timing's text.
    bool FillTextInstantly = false;
    std::string IndentsChar = " \t\n";  ///< The characters that have no glyph.

protected:
    /// Shows a new text, and starts its reveal afresh.
    virtual void SetText(std::u32string_view text);
    /// Starts the glyphs of the shown text up to the character at `position`.
    void Reveal(std::u32string_view shown, int position) const;
};

/// The same for a text that is shown a sentence or a line at a time.
class TextMeshPartialAppearingEffect final : public TextMeshEffect {
public:
    struct TextPart {
        int StartIndex = 0;
        int EndIndex = 0;
        int StartsFromTimingIndex = 0;
        std::u32string Text;
    };

    static void Describe(Type<TextMeshPartialAppearingEffect>& type);

    void Init(TextSynchronizer& synchronizer) override;
    void OnTimingMoving(const Timing& timing, float progress) override;
    void OnEffectFinished() override;
    void SkipPart() override;
    int GetNextSubTimingIndex(int currentTimingIndex) const override;

    const std::vector<TextPart>& Parts() const { return _parts; }

    std::vector<std::string> SplitTextByStrings{"\n", "."};  ///< What ends a part.
    std::string TrimByChar = " \t";                          ///< At a part's end, these begin the next part too.

private:
    std::vector<int> SplitPositions() const;
    void BuildParts();
    void ShowPart(std::size_t index);

    std::vector<TextPart> _parts;
    std::size_t _currentPart = 0;
};

}  // namespace Morwick::Books

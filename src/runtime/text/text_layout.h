#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/text/words.h"
#include "runtime/ui/alignment.h"

namespace Morwick {

/// One character of a text as it is shown. Tags are not characters.
struct Glyph {
    char32_t character = 0;
    bool visible = false;  ///< False for blanks.
    int line = 0;
    float baseline = 0;
    float left = 0;  ///< Its place along the line, which editing the quad doesn't change.
    float right = 0;
    std::array<Vec3, 4> quad;  ///< Bottom left, top left, top right, bottom right.
    Rect uv;
    std::optional<Color32> color;  ///< From a tag.
};

struct TextLine {
    Rect extents;  ///< From the descender to the ascender.
    float baseline = 0;
};

/// What decides where a text's glyphs go; `Label` explains the members.
struct TextSettings {
    Rect box;
    float fontSize = 0;
    float minFontSize = 0;
    float lineSpacing = 1;
    bool bold = false;
    bool wrap = true;
    bool richText = true;
    bool steadyLayout = false;
    Alignment alignment = Alignment::Center;

    bool operator==(const TextSettings&) const = default;
};

/// A text that has been laid out.
struct TextBlock {
    std::vector<Glyph> glyphs;
    std::vector<TextLine> lines;
    std::vector<WordRange> words;
    Rect bounds;
    float fontSize = 0;        ///< After shrinking to fit.
    Vec2 preferredSize;        ///< At the full font size: the width without wrapping, and the height with it.
    bool hasPictures = false;  ///< False while the content has no font.
};

TextBlock LayOutText(std::string_view text, const TextSettings& settings);

}  // namespace Morwick

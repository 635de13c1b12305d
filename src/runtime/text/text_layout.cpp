/*
 * Turns tagged text into placed glyphs. `LayOutText` strips the tags into letters that carry their
 * look, shapes them with the font, searches for a size that fits, breaks them into lines and
 * places a quad for each. Up to the placing, measures are in ems of the label's font size, so the
 * same letters serve every size that the search tries. A paragraph's lines are spans over the
 * letters, which must therefore outlive it unchanged. The vertical axis points up, and lines go
 * down from the top.
 */
#include "runtime/text/text_layout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <span>

#include "runtime/text/font.h"

namespace Morwick {

namespace {

// In ems. The font's own line leaves room for stacks of accents; this one is tighter and centres capitals.
constexpr float Ascent = 0.97F;
constexpr float Descent = 0.28F;

/// Text still takes room while there is no font.
constexpr float AdvanceWithoutFont = 0.5F;
constexpr float Unbounded = std::numeric_limits<float>::infinity();
/// Lets a text fit a rectangle that was given its preferred size, in spite of rounding.
constexpr float Slack = 0.01F;

/// A character with the look that the tags give it.
struct Letter {
    char32_t character = 0;
    bool bold = false;
    float growth = 1;  ///< Its size over the label's.
    std::optional<Color32> color;
    Font::Shaped shape;
    float size = 1;  ///< The share of the label's size that it takes in the layout.

    float Advance() const { return character == U'\n' ? 0 : shape.advance * size; }
    bool IsBlank() const { return character == U' ' || character == U'\t' || character == U'\n' || character == U'\r'; }
};

/// The tags that are open at a point of the text.
class OpenTags {
public:
    explicit OpenTags(const TextSettings& settings) : _settings(settings) {}

    /// Takes what stands between "<" and ">". False when that is no tag, and so is shown as it is.
    bool Apply(std::string_view tag) {
        if (tag == "b" || tag == "/b") {
            // The floor of 0 keeps a stray `</b>` from cancelling the next `<b>`; the tag itself
            // is still swallowed.
            _boldDepth = std::max(_boldDepth + (tag == "b" ? 1 : -1), 0);
        } else if (tag == "/size") {
            if (!_sizes.empty()) _sizes.pop_back();
        } else if (tag == "/color") {
            if (!_colors.empty()) _colors.pop_back();
        } else if (tag.starts_with("size=")) {
            return OpenSize(tag.substr(5));
        } else {
            return OpenColor(tag.starts_with("color=") ? tag.substr(6) : tag);
        }
        return true;
    }

    Letter Style(char32_t character) const {
        Letter letter{character, _settings.bold || _boldDepth > 0};
        // In a label of size 48, `<size=72>` gives a growth of 1.5.
        if (!_sizes.empty() && _settings.fontSize > 0) letter.growth = _sizes.back() / _settings.fontSize;
        if (!_colors.empty()) letter.color = _colors.back();
        if (!_settings.steadyLayout) letter.size = letter.growth;
        return letter;
    }

private:
    bool OpenSize(std::string_view number) {
        float size = 0;
        const auto [end, error] = std::from_chars(number.begin(), number.end(), size);
        // The whole number must be used up, so `37.8px` is no tag. `from_chars` also reads `inf`
        // and `nan`, which must not reach the layout.
        if (error != std::errc() || end != number.end() || !std::isfinite(size) || size < 0) return false;
        _sizes.push_back(size);
        return true;
    }

    bool OpenColor(std::string_view hex) {
        if (!hex.starts_with('#') || (hex.size() != 7 && hex.size() != 9)) return false;
        std::uint32_t value = 0;
        if (std::from_chars(hex.begin() + 1, hex.end(), value, 16).ptr != hex.end()) return false;
        // Six digits get full alpha: `#FF8000` becomes 0xFF8000FF.
        if (hex.size() == 7) value = value << 8 | 0xFF;
        const auto byte = [value](int shift) { return static_cast<std::uint8_t>(value >> shift); };
        _colors.push_back({byte(24), byte(16), byte(8), byte(0)});
        return true;
    }

    const TextSettings& _settings;
    int _boldDepth = 0;
    std::vector<float> _sizes;
    std::vector<Color32> _colors;
};

std::vector<Letter> ParseTags(std::u32string_view text, const TextSettings& settings) {
    OpenTags tags(settings);
    std::vector<Letter> letters;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A `<` that opens no tag is kept as a letter and the scan goes on right behind it, so
        // `<<b>` shows one `<` and still turns bold on.
        const std::size_t end = settings.richText && text[at] == U'<' ? text.find(U'>', at) : std::u32string_view::npos;
        if (end != std::u32string_view::npos && tags.Apply(EncodeUtf8(text.substr(at + 1, end - at - 1)))) {
            at = end;
        } else {
            letters.push_back(tags.Style(text[at]));
        }
    }
    return letters;
}

// Bold and regular letters come from different fonts, so each run of one weight is shaped by
// itself. `plain` must hold the letters' characters one for one, as `LayOutText` builds it.
void Shape(std::vector<Letter>& letters, std::u32string_view plain) {
    for (std::size_t first = 0, end = 0; first < letters.size(); first = end) {
        while (end < letters.size() && letters[end].bold == letters[first].bold) ++end;
        const Font* font = Font::Standard(letters[first].bold);
        const auto shapes = font ? font->Shape(plain.substr(first, end - first))
                                 : std::vector<Font::Shaped>(end - first, {0, AdvanceWithoutFont});
        for (std::size_t index = first; index < end; ++index) letters[index].shape = shapes[index - first];
    }
}

/// Lines of letters, measured in ems of the label's font size.
struct Paragraph {
    struct Line {
        std::span<const Letter> letters;
        float width = 0;  ///< Without the blanks at its end.
        float size = 0;   ///< Of its largest letter.
        float drop = 0;   ///< Of its baseline, from the top.
    };

    /// Breaks after blanks and hyphens, and inside a word only when that is longer than a line.
    Paragraph(std::span<const Letter> letters, float maxWidth, float lineSpacing) {
        std::size_t first = 0;
        std::size_t lastBreak = 0;
        float pen = 0;
        // Blanks never cause a break, so they may hang over the edge. A line takes at least one
        // letter even if that is too wide, which keeps the loop going forward.
        for (std::size_t at = 0; at < letters.size();) {
            const Letter& letter = letters[at];
            if (letter.character == U'\n') {
                ++at;
            } else if (!letter.IsBlank() && at > first && pen + letter.Advance() > maxWidth) {
                // Going back to the last break measures the word again on the next line. With
                // advances of 0.5 and a width of 2, `ab cd` overflows at `d` and leaves `ab ` on
                // the first line.
                if (lastBreak > first) at = lastBreak;
                splitsWord |= lastBreak <= first;
            } else {
                pen += letter.Advance();
                ++at;
                if (letter.IsBlank() || letter.character == U'-') lastBreak = at;
                continue;
            }
            AddLine(letters.subspan(first, at - first), lineSpacing);
            first = at;
            pen = 0;
        }
        // An empty text still gets one line, while a newline at the very end adds none.
        if (first < letters.size() || lines.empty()) AddLine(letters.subspan(first), lineSpacing);
    }

    void AddLine(std::span<const Letter> letters, float lineSpacing) {
        Line line{letters, 0, letters.empty() ? 1.0F : 0.0F};
        float pen = 0;
        for (const Letter& letter : letters) {
            pen += letter.Advance();
            if (!letter.IsBlank()) line.width = pen;
            line.size = std::max(line.size, letter.size);
        }
        line.drop = Ascent * line.size;
        // Spacing scales the distance between baselines and leaves the first line alone. With both
        // lines at size 1 and a spacing of 1, the second baseline is at 0.97 + 0.28 + 0.97 = 2.22.
        if (!lines.empty()) line.drop = lines.back().drop + (Descent * lines.back().size + line.drop) * lineSpacing;
        size = {std::max(size.x, line.width), line.drop + Descent * line.size};
        lines.push_back(line);
    }

    std::vector<Line> lines;
    Vec2 size;
    bool splitsWord = false;
};

// A box without width doesn't wrap. Otherwise its width is turned into ems: 480 at a font size of
// 48 makes 10.
Paragraph Wrap(std::span<const Letter> letters, const TextSettings& settings, float fontSize) {
    const bool wraps = settings.wrap && settings.box.width > 0 && fontSize > 0;
    return {letters, wraps ? (settings.box.width + Slack) / fontSize : Unbounded, settings.lineSpacing};
}

// Halves the range between the smallest and the full size, of which `high` is known not to fit.
// Eight steps narrow 24 to 48 down to under 0.1. `low` is answered even if the smallest size
// doesn't fit either.
float FittingFontSize(std::span<const Letter> letters, const TextSettings& settings) {
    const auto fits = [&](float fontSize) {
        const Paragraph paragraph = Wrap(letters, settings, fontSize);
        const Vec2 excess = paragraph.size * fontSize - settings.box.Size();
        // A word broken across lines counts as not fitting, so long words shrink the text before
        // they are split.
        return !paragraph.splitsWord && excess.x <= Slack && excess.y <= Slack;
    };
    float low = settings.minFontSize;
    float high = settings.fontSize;
    if (low <= 0 || low >= high || settings.box.width <= 0 || fits(high)) return high;
    for (int step = 0; step < 8; ++step) {
        const float middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

Glyph PlaceGlyph(const Letter& letter, Vec2 pen, float fontSize, int line) {
    Glyph glyph{letter.character, false, line, pen.y, pen.x, pen.x + letter.Advance() * fontSize};
    glyph.color = letter.color;
    // A blank keeps a quad without area at the pen, while `left` and `right` still span its
    // advance.
    glyph.quad.fill(Vec3(pen, 0));
    if (letter.IsBlank()) return glyph;

    Font::Picture picture{{0, 0, letter.shape.advance, Ascent}};
    if (Font* font = Font::Standard(letter.bold)) picture = font->PictureOf(letter.shape.glyph);
    const Vec2 min = pen + (picture.box.Min() + letter.shape.offset) * letter.size * fontSize;
    const Vec2 max = min + picture.box.Size() * letter.size * fontSize;
    glyph.quad = {Vec3(min, 0), Vec3(min.x, max.y, 0), Vec3(max, 0), Vec3(max.x, min.y, 0)};
    glyph.uv = picture.uv;
    glyph.visible = true;
    return glyph;
}

/// Scales each run of resized letters about the middle of its baseline.
void GrowInPlace(std::span<const Letter> letters, std::span<Glyph> glyphs) {
    for (std::size_t first = 0, end = 0; first < letters.size(); first = end) {
        const float growth = letters[first].growth;
        while (end < letters.size() && letters[end].growth == growth) ++end;
        if (growth == 1) continue;
        // Called line by line, so a run that wraps grows about its own middle on each line. Only
        // quads move: with the middle at 100 and a growth of 1.5, a corner at 120 goes to 130.
        const Vec3 middle((glyphs[first].left + glyphs[end - 1].right) / 2, glyphs[first].baseline, 0);
        for (Glyph& glyph : glyphs.subspan(first, end - first)) {
            for (Vec3& corner : glyph.quad) corner = middle + (corner - middle) * growth;
        }
    }
}

}  // namespace

TextBlock LayOutText(std::string_view text, const TextSettings& settings) {
    std::vector<Letter> letters = ParseTags(DecodeUtf8(text), settings);
    // Built from the letters rather than the text, so that words, shapes and glyphs share one
    // index.
    std::u32string plain;
    for (const Letter& letter : letters) plain += letter.character;
    Shape(letters, plain);

    TextBlock block;
    block.words = FindWords(plain);
    block.hasPictures = Font::Standard(settings.bold) != nullptr;
    block.preferredSize = settings.fontSize * Vec2(Paragraph(letters, Unbounded, 1).size.x,
                                                   Wrap(letters, settings, settings.fontSize).size.y);
    const float fontSize = block.fontSize = FittingFontSize(letters, settings);

    const Paragraph paragraph = Wrap(letters, settings, fontSize);
    const Rect& box = settings.box;
    const Vec2 spare = SpareRoomBefore(settings.alignment);
    const Vec2 size = paragraph.size * fontSize;
    // In a box 100 high with text 60 high and a share of 0.5, the text starts 20 below the top.
    // Text higher than the box makes the room negative and then sticks out at both ends.
    const float top = box.Max().y - (box.height - size.y) * spare.y;
    block.bounds = {box.x + (box.width - size.x) * spare.x, top - size.y, size.x, size.y};

    for (const Paragraph::Line& line : paragraph.lines) {
        const float width = line.width * fontSize;
        const float em = line.size * fontSize;
        const int number = static_cast<int>(block.lines.size());
        // Each line is aligned by its own width, without the blanks at its end.
        Vec2 pen(box.x + (box.width - width) * spare.x, top - line.drop * fontSize);
        block.lines.push_back({{pen.x, pen.y - Descent * em, width, (Ascent + Descent) * em}, pen.y});
        for (const Letter& letter : line.letters) {
            block.glyphs.push_back(PlaceGlyph(letter, pen, fontSize, number));
            pen.x = block.glyphs.back().right;
        }
        // One glyph for each letter has just been added, so the line's glyphs are the last ones in
        // the block.
        if (settings.steadyLayout) GrowInPlace(line.letters, std::span(block.glyphs).last(line.letters.size()));
    }
    return block;
}

}  // namespace Morwick

#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "runtime/text/words.h"
#include "runtime/ui/alignment.h"
#include "runtime/ui/graphic.h"

namespace Morwick {

/// A shared look for labels, which plays the part of a font's material: `{type: TextStyle, color: ..., ...}`.
class TextStyle final : public Resource {
public:
    static void Describe(Type<TextStyle>& type);

    Color color = Color::White;  ///< Multiplies the label's colour.
    Color outlineColor = Color::Black;
    float outlineWidth = 0;  ///< As a share of the font size, up to about 0.12.
};

/// One character of a label as it is shown, in the label's own space. Tags are not characters.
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

/// A text in its object's rectangle. It understands `<b>`, `<size=37.8>`, `<color=#RRGGBB>` and `<#RRGGBB>`.
///
/// Without a canvas above it, it is drawn in the world, like a sprite: its font size and rectangle (if any) are then
/// reference pixels, 108 to a world unit, and `sortingLayer` and `sortingOrder` place it among the renderers.
///
/// Fields: `text` or `term`, `fontSize` (48), `bold`, `alignment` (Center), `wrap` (on), `minFontSize` (when set, the
/// text shrinks to fit, down to this size), `lineSpacing` (1), `richText` (on), `steadyLayout`, `outlineWidth` (a share
/// of the font size, up to about 0.12), `outlineColor`, `style`, and those of every graphic (`rayTarget` is off).
class Label : public Graphic {
public:
    static void Describe(Type<Label>& type);

    Label() : Graphic(false) {}

    /// UTF-8, with its tags.
    const std::string& Text() const { return _text; }
    /// Also stops following a term.
    void SetText(std::string text);
    /// Shows a term's translation, from now on in whatever language is current.
    void SetTerm(std::string term);

    float FontSize() const { return _settings.fontSize; }
    void SetFontSize(float size);
    void SetBold(bool bold);
    void SetAlignment(Alignment alignment);
    void SetWrap(bool wrap);
    void SetRichText(bool richText);
    /// When on, a `<size>` tag grows its text on the spot and moves nothing else, so a highlight never rewraps a line.
    void SetSteadyLayout(bool steady);

    void SetOutline(float width, Color color);
    /// A style's outline takes the place of the label's own.
    const Asset<TextStyle>& Style() const { return _style; }
    void SetStyle(Asset<TextStyle> style);
    /// Only for a label in the world.
    void SetSortingOrder(int order);

    // Geometry. All of it is up to date when asked for, also on an inactive object.

    /// One for each character.
    const std::vector<Glyph>& Glyphs();
    const std::vector<TextLine>& Lines();
    /// Around all lines.
    Rect Bounds();
    /// The font size after shrinking to fit.
    float ShownFontSize();
    /// The width without wrapping, and the height at the present width.
    Vec2 PreferredSize() override;

    /// In characters of the text without its tags.
    const std::vector<WordRange>& Words();
    /// The index of the word under a screen point; -1 between words and beside the text.
    int WordAt(Vec2 screenPoint);

    /// Whether the text, a setting or the rectangle changed since the last `Rebuild`, which undoes edits to the quads.
    bool HasChanged();
    void MarkChanged() { _changed = true; }
    /// Lays the text out afresh, and answers glyphs whose quads may be edited until the label is next drawn.
    std::vector<Glyph>& Rebuild();

    Texture* MainTexture() const override;

    /// What decides where the glyphs go.
    struct Settings {
        float fontSize = 48;
        float minFontSize = 0;
        float lineSpacing = 1;
        bool bold = false;
        bool wrap = true;
        bool richText = true;
        bool steadyLayout = false;
        Alignment alignment = Alignment::Center;
    };

protected:
    void OnEnabled() override;

private:
    void CheckMesh() override { Refresh(); }
    void BuildMesh(std::vector<GraphicVertex>& quads) override;
    void Refresh();

    std::string _text;
    Settings _settings;
    Asset<TextStyle> _style;
    bool _changed = true;
};

}  // namespace Morwick

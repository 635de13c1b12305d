#pragma once

#include <string>
#include <vector>

#include "runtime/graphics/renderer.h"
#include "runtime/text/text_layout.h"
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

    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    void SetBold(bool bold) { _bold = bold; }
    void SetAlignment(Alignment alignment) { _alignment = alignment; }
    void SetWrap(bool wrap) { _wrap = wrap; }
    void SetRichText(bool richText) { _richText = richText; }
    /// When on, a `<size>` tag grows its text on the spot and moves nothing else, so a highlight never rewraps a line.
    void SetSteadyLayout(bool steady) { _steadyLayout = steady; }

    void SetOutline(float width, Color color);
    /// A style's outline takes the place of the label's own.
    const Asset<TextStyle>& Style() const { return _style; }
    void SetStyle(Asset<TextStyle> style) { _style = std::move(style); }
    /// Only for a label in the world.
    void SetSortingOrder(int order);

    // Geometry. All of it is up to date when asked for, also on an inactive object.

    /// One for each character.
    const std::vector<Glyph>& Glyphs() { return Refresh().glyphs; }
    const std::vector<TextLine>& Lines() { return Refresh().lines; }
    /// Around all lines.
    Rect Bounds() { return Refresh().bounds; }
    /// The font size after shrinking to fit.
    float ShownFontSize() { return Refresh().fontSize; }
    /// The width without wrapping, and the height at the present width.
    Vec2 PreferredSize() override { return Refresh().preferredSize; }

    /// In characters of the text without its tags.
    const std::vector<WordRange>& Words() { return Refresh().words; }
    /// The index of the word under a screen point; -1 between words and beside the text.
    int WordAt(Vec2 screenPoint);

    /// Whether the text, a setting or the rectangle changed since the last `Rebuild`, which undoes edits to the quads.
    bool HasChanged() const { return _changed || IsStale(); }
    void MarkChanged() { _changed = true; }
    /// Lays the text out afresh, and answers glyphs whose quads may be edited until the label is next drawn.
    std::vector<Glyph>& Rebuild();

    const Asset<Texture>& MainTexture() const override;
    void Draw(DrawList& list, const Mat4& toWorld, Color tint) override;

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    void CheckMesh() override { Refresh(); }
    void BuildMesh(std::vector<GraphicVertex>& quads) override;

    TextSettings Settings() const;
    bool IsStale() const { return _textStale || Settings() != _laidOutWith; }
    /// The text as it is laid out, done afresh if anything changed.
    TextBlock& Refresh();
    void ShowTerm();

    std::string _text;
    std::string _term;
    float _fontSize = 48;
    float _minFontSize = 0;
    float _lineSpacing = 1;
    bool _bold = false;
    bool _wrap = true;
    bool _richText = true;
    bool _steadyLayout = false;
    Alignment _alignment = Alignment::Center;
    float _outlineWidth = 0;
    Color _outlineColor = Color::Black;
    Asset<TextStyle> _style;
    std::string _sortingLayer = "Default";
    int _sortingOrder = 0;

    TextBlock _block;
    TextSettings _laidOutWith;
    bool _textStale = true;
    bool _changed = true;
    Subscription _languageChanges;
};

/// Draws a label that has no canvas above it. The label adds it by itself.
class LabelRenderer final : public Renderer {
public:
    void Draw(DrawList& list) override;
};

}  // namespace Morwick

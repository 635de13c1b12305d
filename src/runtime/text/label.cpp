/*
 * Lays out a label's text when it is stale, turns the glyphs into quads and adds these to a draw
 * list. Text comes either directly or from a term, which is translated again whenever the language
 * changes. Refresh replaces the layout and invalidates the mesh, BuildMesh makes four vertices for
 * each visible glyph, and Draw places them. A label without a canvas gets a LabelRenderer, which
 * calls Draw at world scale.
 */
#include "runtime/text/label.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>

#include "runtime/graphics/draw_list.h"
#include "runtime/services/localization.h"
#include "runtime/text/glyph_atlas.h"
#include "runtime/ui/canvas.h"

namespace Morwick {

namespace {

/// In ems: what the atlas's margin allows, less room for a soft edge.
constexpr float WidestOutline = (GlyphAtlas::Spread - 2.0F) / GlyphAtlas::TexelsPerEm;

}  // namespace

void TextStyle::Describe(Type<TextStyle>& type) {
    type.Field("color", &TextStyle::color)
        .Field("outlineColor", &TextStyle::outlineColor)
        .Field("outlineWidth", &TextStyle::outlineWidth);
}

void Label::Describe(Type<Label>& type) {
    type.Base<Graphic>()
        .Field("text", &Label::_text)
        .Field("term", &Label::_term)
        .Field("fontSize", &Label::_fontSize)
        .Field("minFontSize", &Label::_minFontSize)
        .Field("lineSpacing", &Label::_lineSpacing)
        .Field("bold", &Label::_bold)
        .Field("wrap", &Label::_wrap)
        .Field("richText", &Label::_richText)
        .Field("steadyLayout", &Label::_steadyLayout)
        .Field("alignment", &Label::_alignment)
        .Field("outlineWidth", &Label::_outlineWidth)
        .Field("outlineColor", &Label::_outlineColor)
        .Field("style", &Label::_style)
        .Field("sortingLayer", &Label::_sortingLayer)
        .Field("sortingOrder", &Label::_sortingOrder)
        .Method("SetText", &Label::SetText);
}

void Label::OnCreated() {
    if (!_term.empty()) SetTerm(_term);
}

void Label::OnEnabled() {
    Graphic::OnEnabled();
    // A renderer that is already there keeps its own sorting, and enabling again adds no second
    // one.
    if (GetCanvas() || Find<LabelRenderer>()) return;
    auto& renderer = Object().Add<LabelRenderer>();
    renderer.SetSortingLayer(_sortingLayer);
    renderer.SetSortingOrder(_sortingOrder);
}

void Label::SetText(std::string text) {
    // Without this, the next language change would replace the text with the term's translation.
    _term.clear();
    // Compares before the move below, and keeps the mark of an earlier change that is not laid out
    // yet.
    _textStale |= text != _text;
    _text = std::move(text);
}

void Label::SetTerm(std::string term) {
    _term = std::move(term);
    // Ends the listener of an earlier term, so that repeated calls don't pile them up.
    _languageChanges.Cancel();
    _languageChanges = Listen<Localization::LanguageChangedSignal>([this] {
        if (!_term.empty()) ShowTerm();
    });
    ShowTerm();
}

void Label::ShowTerm() {
    _text = Localization::Translate(_term);
    _textStale = true;
}

void Label::SetOutline(float width, Color color) {
    _outlineWidth = width;
    _outlineColor = color;
}

void Label::SetSortingOrder(int order) {
    _sortingOrder = order;
    // Without a renderer yet, the order waits in the field until OnEnabled passes it on.
    if (auto* renderer = Find<LabelRenderer>()) renderer->SetSortingOrder(order);
}

TextSettings Label::Settings() const {
    // The values go by position, so their order must match that of TextSettings.
    return {LocalRect(), _fontSize, _minFontSize, _lineSpacing, _bold, _wrap, _richText, _steadyLayout, _alignment};
}

TextBlock& Label::Refresh() {
    if (!IsStale()) return _block;
    _laidOutWith = Settings();
    _block = LayOutText(_text, _laidOutWith);
    _textStale = false;
    _changed = true;
    InvalidateMesh();
    return _block;
}

std::vector<Glyph>& Label::Rebuild() {
    // Forces a fresh layout, which also undoes what a caller changed in the glyphs handed out
    // before. The flag that Refresh raises is lowered again, so afterwards it tells of later
    // layouts.
    _textStale = true;
    Refresh();
    _changed = false;
    return _block.glyphs;
}

int Label::WordAt(Vec2 screenPoint) {
    // A scale of 0 can't be undone, so no local point exists.
    if (Object().WorldScale().x == 0 || Object().WorldScale().y == 0) return -1;
    Vec2 point = Object().ToLocal(Vec3(Canvases::ScreenToWorld(Object(), screenPoint), Object().Position().z));
    // Without a canvas, the layout is in pixels but the object in world units; LabelRenderer
    // scales the other way.
    if (!GetCanvas()) point *= PixelsPerUnit;

    const TextBlock& block = Refresh();
    const auto isUnderPoint = [&](const Glyph& glyph) {
        const Rect& line = block.lines[glyph.line].extents;
        // The box has the height of the whole line, so a point above a low letter still hits it.
        return Rect{glyph.left, line.y, glyph.right - glyph.left, line.height}.Contains(point);
    };
    // When no glyph is hit, this is the number of glyphs.
    const auto character = std::ranges::find_if(block.glyphs, isUnderPoint) - block.glyphs.begin();
    const auto word = std::ranges::find_if(
        block.words, [&](const WordRange& range) { return character >= range.first && character < range.End(); });
    return word == block.words.end() ? -1 : static_cast<int>(word - block.words.begin());
}

const Asset<Texture>& Label::MainTexture() const { return PerRun<GlyphAtlas>().GetTexture(); }

void Label::BuildMesh(std::vector<GraphicVertex>& quads) {
    const Color32 own = ToColor32(GetColor());
    for (const Glyph& glyph : _block.glyphs) {
        if (!glyph.visible) continue;
        const Color32 color =
            glyph.color ? ToColor32(ToColor(*glyph.color) * Color::White.WithAlpha(GetColor().a)) : own;
        const Quad corners = MakeQuad({}, glyph.uv);
        for (int corner = 0; corner < 4; ++corner) quads.push_back({glyph.quad[corner], color, corners[corner].uv});
    }
}

void Label::Draw(DrawList& list, const Mat4& toWorld, Color tint) {
    const std::vector<GraphicVertex>& quads = Quads();
    if (quads.empty() || !_block.hasPictures || !MaySee(list, toWorld)) return;
    const GlyphAtlas& atlas = PerRun<GlyphAtlas>();
    const Asset<Material>& material = GetMaterial() ? GetMaterial() : atlas.PlainMaterial();

    // All outlines go first, so that none covers a neighbouring letter.
    const float outlineWidth = std::min(_style ? _style->outlineWidth : _outlineWidth, WidestOutline);
    const Color32 outline = ToColor32((_style ? _style->outlineColor : _outlineColor) * tint);
    // Each quad is four vertices in a row. A width of 0 skips the whole pass.
    for (std::size_t first = 0; outlineWidth > 0 && first < quads.size(); first += 4) {
        Quad quad = Placed(&quads[first], toWorld, Color::White);
        for (Vertex& corner : quad) {
            // The outline takes just the alpha from its letter, and so fades with it: 200 over a
            // letter of 128 gives 100.
            corner.color = {outline.r, outline.g, outline.b,
                            static_cast<std::uint8_t>(outline.a * corner.color.a / 255)};
            corner.uv2.x = outlineWidth;
        }
        list.AddQuad(quad, atlas.GetTexture(), material);
    }

    // Comes after the outlines, which the style's text colour must not tint.
    if (_style) tint = tint * _style->color;
    for (std::size_t first = 0; first < quads.size(); first += 4) {
        list.AddQuad(Placed(&quads[first], toWorld, tint), atlas.GetTexture(), material);
    }
}

void LabelRenderer::Draw(DrawList& list) {
    auto* label = Find<Label>();
    // Checked at each draw, since a label may have come under a canvas after its renderer was
    // added.
    if (!label || !label->IsEnabled() || label->GetCanvas()) return;
    label->Draw(list, glm::scale(Object().LocalToWorld(), Vec3(1 / PixelsPerUnit)), label->Tint());
}

}  // namespace Morwick

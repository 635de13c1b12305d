/*
 * Shows a letter or a picture, either as an outline on its place or as the item to drag. For a
 * picture's outline, `Render` gives all the images the same sprite, and `FlattenRim` later
 * replaces that stack with one image of a prepared silhouette. This spans a frame and a worker's
 * run, and the copies stay whenever a check fails. `RenderForDraggable` switches the images off,
 * which also makes a flattening still under way give up.
 */
#include "games/letter_puzzle/renders.h"

#include <ranges>

#include "runtime/core/errors.h"
#include "runtime/core/workers.h"
#include "runtime/graphics/sprite.h"

namespace Morwick::LetterPuzzle {

// Anchors in opposite corners with no offsets stretch the rect over its whole parent.
void ItemRender::MakeAnchorsZero() const {
    _rectTransform->SetAnchors(Vec2(0), Vec2(1));
    _rectTransform->SetOffsets(Vec2(0), Vec2(0));
}

void SpriteRender::Describe(Type<SpriteRender>& type) {
    type.Base<ItemRender>()
        .Field("_images", &SpriteRender::_images)
        .Field("_mask", &SpriteRender::_mask)
        .Field("_texture", &SpriteRender::_texture);
}

void SpriteRender::Render(const RenderDataContainer& data) {
    for (const auto& image : _images) image->SetSprite(data.Sprite);
    _mask->SetSprite(data.Sprite);
    if (data.Sprite && !_images.empty()) FlattenRim(data.Sprite);
}

// The sprite is taken by value, because the coroutine goes on after `Render` has returned.
Task<> SpriteRender::FlattenRim(Asset<Morwick::Sprite> sprite) {
    co_await NextFrame();  // The outline is given its size after it is rendered.
    // Asked after each wait, since the images may have been given another sprite or switched off
    // meanwhile.
    const auto isShowing = [&] { return _images.front()->IsEnabled() && _images.front()->GetSprite() == sprite; };
    if (!isShowing()) co_return;
    const Vec2 size = Object().GetRect().Size();
    const Vec2 texels = sprite->TexelRect().Size();
    if (size.x <= 0 || size.y <= 0 || texels.x <= 0 || texels.y <= 0) co_return;
    // A sprite 512 texels wide on an outline 256 units wide gives 2 texels per unit, so a shift of
    // 4 units becomes 8 texels.
    const Vec2 texelsPerUnit = texels / size;

    std::vector<Vec2> shifts;
    Vec2 reach(0);
    const Image& first = *_images.front();
    for (const auto& image : _images) {
        const RectTransform& rect = image->Object().GetRect();
        // Equal offsets mean a shift without a change of size. One image can stand for the stack
        // only if the copies share picture, colour and material, so a single exception keeps the
        // whole stack.
        const bool isCopy = image->IsEnabled() && image->GetSprite() == sprite && rect.AnchorMin() == Vec2(0) &&
                            rect.AnchorMax() == Vec2(1) && rect.OffsetMin() == rect.OffsetMax() &&
                            image->GetColor() == first.GetColor() && image->GetMaterial() == first.GetMaterial();
        if (!isCopy) co_return;
        shifts.push_back(rect.OffsetMin() * texelsPerUnit);
        reach = glm::max(reach, glm::abs(shifts.back()));
    }
    // Rounded up to whole texels: a reach of 7.5 needs a margin of 8.
    const Vec2i margin(glm::ceil(reach));

    // The worker fills this, and it is read here only after the wait. It stays empty after a
    // `FormatError`.
    const auto grown = std::make_shared<Pixels>();
    const Task<> growing = Workers::Run([grown, sprite, shifts = std::move(shifts), margin] {
        try {
            *grown = GrownSilhouette(sprite->ReadPixels(), shifts, margin);
        } catch (const FormatError&) {
            // Drawing the picture itself reports it, and the copies stay.
        }
    });
    co_await growing;
    if (grown->IsEmpty() || !isShowing()) co_return;  // Or rendered again meanwhile, or as an item.

    const TextureOptions& options = sprite->GetTexture()->Options();
    auto rim = std::make_shared<Texture>(
        std::move(*grown), TextureOptions{.filter = options.filter, .mipmaps = options.mipmaps, .alphaOnly = true});
    rim->SetName(sprite->Name() + " (rim)");
    Image& shown = *_images.front();
    shown.SetSprite(nullptr);
    shown.SetTexture(std::move(rim));
    // The margin turned back into units: 8 texels at 2 per unit widen the rect by 4 on each side.
    // The first image's own shift can be overwritten, because it went into the silhouette with the
    // others.
    const Vec2 padding = Vec2(margin) / texelsPerUnit;
    shown.Object().GetRect().SetOffsets(-padding, padding);
    for (const auto& image : _images | std::views::drop(1)) image->SetEnabled(false);
}

void SpriteRender::RenderForDraggable(const RenderDataContainer& data) {
    for (const auto& image : _images) image->SetEnabled(false);
    _mask->SetSprite(data.Sprite);
    _texture->SetEnabled(false);
    MakeAnchorsZero();
}

void TextRender::Describe(Type<TextRender>& type) {
    type.Base<ItemRender>()
        .Field("_text", &TextRender::_text)
        .Field("_greenMaterial", &TextRender::_greenMaterial)
        .Field("_defaultMaterial", &TextRender::_defaultMaterial);
}

void TextRender::RenderForDraggable(const RenderDataContainer& data) {
    Show(data, _defaultMaterial);
    MakeAnchorsZero();
}

void TextRender::Show(const RenderDataContainer& data, const Asset<TextStyle>& style) const {
    // Data without a text clears the label instead of leaving the old one.
    _text->SetText(data.Text.value_or(""));
    _text->SetStyle(style);
}

void TemplateGetter::Describe(Type<TemplateGetter>& type) {
    type.Field("_textRender", &TemplateGetter::_textRender).Field("_spriteRender", &TemplateGetter::_spriteRender);
}

void TextRenderable::Describe(Type<TextRenderable>& type) {
    type.Field("_textComponent", &TextRenderable::_textComponent)
        .Field("_text", &TextRenderable::_text)
        .Method("Init", &TextRenderable::Init)
        .Method("Render", &TextRenderable::Render);
}

void TextMaterialRenderable::Describe(Type<TextMaterialRenderable>& type) {
    type.Field("_textRender", &TextMaterialRenderable::_textRender)
        .Method("Init", &TextMaterialRenderable::Init)
        .Method("Render", &TextMaterialRenderable::Render);
}

}  // namespace Morwick::LetterPuzzle

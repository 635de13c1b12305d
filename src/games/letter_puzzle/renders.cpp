#include "games/letter_puzzle/renders.h"

namespace Morwick::LetterPuzzle {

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

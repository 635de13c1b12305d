/*
 * Draws a picture or a text in one of two looks: without a size as the slot in a group, and with
 * one as a plainer version at that size.
 */
#include "games/picture_fill/wrappers.h"

namespace Morwick::PictureFill {

void ImageWrapper::Describe(Type<ImageWrapper>& type) {
    type.Field("_images", &ImageWrapper::_images).Field("_mask", &ImageWrapper::_mask);
}

void ImageWrapper::Render(const Asset<Sprite>& value) {
    for (const auto& image : _images) image->SetSprite(value);
    _mask->SetSprite(value);
}

void ImageWrapper::Render(const Asset<Sprite>& value, Vec2 size) {
    // Neither `Render` turns these objects on again, so a wrapper drawn with a size can't return
    // to the slot look. The mask needs at least one child.
    for (const auto& image : _images) image->Object().SetActive(false);
    _mask->SetSprite(value);
    _mask->Object().Child(0).SetActive(false);
    Object().GetRect().SetSize(size);
}

void TextWrapper::Describe(Type<TextWrapper>& type) {
    type.Field("_greenMaterial", &TextWrapper::_greenMaterial)
        .Field("_defaultMaterial", &TextWrapper::_defaultMaterial);
}

void TextWrapper::OnCreated() {
    BaseWrapper::OnCreated();
    // Both `Render` calls use this label, so they must come after creation.
    _text = Object().FindInChildren<Label>();
}

void TextWrapper::Render(const std::string& value) {
    _text->SetText(value);
    _text->SetStyle(_greenMaterial);
}

void TextWrapper::Render(const std::string& value, Vec2 size) {
    _text->SetText(value);
    _text->SetStyle(_defaultMaterial);
    Object().GetRect().SetSize(size);
}

}  // namespace Morwick::PictureFill

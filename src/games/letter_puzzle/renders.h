#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/scene/template.h"
#include "runtime/text/label.h"
#include "runtime/ui/image.h"

// How a letter or a picture looks: as an outline on the board, and as the item that the child drags.

namespace Morwick::LetterPuzzle {

/// What an item shows: a text or a sprite.
struct RenderDataContainer {
    explicit RenderDataContainer(std::string text) : Text(std::move(text)) {}
    explicit RenderDataContainer(Asset<Morwick::Sprite> sprite) : Sprite(std::move(sprite)) {}

    std::optional<std::string> Text;
    Asset<Morwick::Sprite> Sprite;
};

/// The root of an item's look.
class ItemRender : public Component {
public:
    static void Describe(Type<ItemRender>& type) { type.Field("_rectTransform", &ItemRender::_rectTransform); }

    /// As an outline.
    virtual void Render(const RenderDataContainer& data) = 0;
    /// In full colour, and as large as its parent.
    virtual void RenderForDraggable(const RenderDataContainer& data) = 0;

protected:
    /// Stretches it over its parent.
    void MakeAnchorsZero() const;

private:
    Handle<RectTransform> _rectTransform;
};

/// A picture. Its outline is a rim, and a texture that covers the picture within its shape. The rim's images are
/// copies of the picture's shape, each shifted a little and all in one colour. So many layers cost much wherever a
/// picture is, so once the picture's pixels have been read, off the frame loop, the first image shows the whole rim in
/// one picture (see `GrownSilhouette`) and the others are switched off. That picture goes with the outline.
class SpriteRender final : public ItemRender {
public:
    static void Describe(Type<SpriteRender>& type);

    void Render(const RenderDataContainer& data) override;
    void RenderForDraggable(const RenderDataContainer& data) override;

private:
    /// Leaves the copies as they are when they are not plain shifted copies of one look.
    Task<> FlattenRim(Asset<Morwick::Sprite> sprite);

    std::vector<Handle<Image>> _images;
    Handle<Image> _mask;
    Handle<Image> _texture;
};

/// A letter, whose outline is green.
class TextRender final : public ItemRender {
public:
    static void Describe(Type<TextRender>& type);

    void Render(const RenderDataContainer& data) override { Show(data, _greenMaterial); }
    void RenderForDraggable(const RenderDataContainer& data) override;

private:
    void Show(const RenderDataContainer& data, const Asset<TextStyle>& style) const;

    Handle<Label> _text;
    Asset<TextStyle> _greenMaterial;
    Asset<TextStyle> _defaultMaterial;
};

/// Holds the templates of the two looks, each with an `ItemRender` on its root.
class TemplateGetter final : public Component {
public:
    static void Describe(Type<TemplateGetter>& type);

    const Asset<Template>& GetItemRender(const RenderDataContainer& data) const {
        return data.Text ? _textRender : _spriteRender;
    }

private:
    Asset<Template> _textRender;
    Asset<Template> _spriteRender;
};

/// Shows a value that it was given earlier.
struct IRenderable {
    virtual ~IRenderable() = default;
    virtual void Render() = 0;
};

/// Keeps a text, and writes it into a label when a scene's binding asks for it.
class TextRenderable final : public Component, public IRenderable {
public:
    static void Describe(Type<TextRenderable>& type);

    void Init(const std::string& text) { _text = text; }
    void Render() override { _textComponent->SetText(_text); }

private:
    Handle<Label> _textComponent;
    std::string _text;
};

/// Passes its text on to a `TextRenderable`, and leaves the showing to that.
class TextMaterialRenderable final : public Component, public IRenderable {
public:
    static void Describe(Type<TextMaterialRenderable>& type);

    void Init(const std::string& text) { _textRender->Init(text); }
    void Render() override {}

private:
    Handle<TextRenderable> _textRender;
};

}  // namespace Morwick::LetterPuzzle

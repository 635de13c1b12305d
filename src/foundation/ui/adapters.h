#pragma once

#include "foundation/ui/capabilities.h"
#include "runtime/graphics/camera.h"
#include "runtime/graphics/sprite_renderer.h"
#include "runtime/text/label.h"
#include "runtime/ui/image.h"
#include "runtime/widgets/text_input.h"

// The components that give each kind of widget its capabilities. Only scenes need to name them.

namespace Morwick {

/// The base of an adapter: it wraps the widget named in `_component`, or else the one on its own object.
template <class Widget>
class ComponentBehaviour : public Component {
public:
    static void Describe(Type<ComponentBehaviour>& type) { type.Field("_component", &ComponentBehaviour::_component); }

protected:
    /// Throws `MissingObjectError` when there is none.
    Widget& Wrapped() const {
        if (!_component) _component = Get<Widget>();
        return *_component;
    }

    mutable Handle<Widget> _component;
};

template <class Widget>
class TextAdapter : public ComponentBehaviour<Widget>, public IText {
public:
    std::string Text() const override { return this->Wrapped().Text(); }
    void SetText(const std::string& text) override { this->Wrapped().SetText(text); }
};

template <class Widget>
class PictureAdapter : public ComponentBehaviour<Widget>, public IPicture {
public:
    Asset<Sprite> GetPicture() const override { return this->Wrapped().GetSprite(); }
    void SetPicture(Asset<Sprite> picture) override { this->Wrapped().SetSprite(std::move(picture)); }
};

template <class Widget>
class MaterialAdapter : public ComponentBehaviour<Widget>, public IMaterial {
public:
    void SetMaterial(Asset<Material> material) override { this->Wrapped().SetMaterial(std::move(material)); }
};

template <class Widget>
class ColorAdapter : public ComponentBehaviour<Widget>, public IColor {
public:
    Color GetColor() const override { return this->Wrapped().GetColor(); }
    void SetColor(Color color) override { this->Wrapped().SetColor(color); }
};

class RichText final : public TextAdapter<Label> {};
class InputFieldText final : public TextAdapter<TextInput> {};
class ImagePicture final : public PictureAdapter<Image> {};
class SpriteRendererPicture final : public PictureAdapter<SpriteRenderer> {};
class ImageMaterial final : public MaterialAdapter<Image> {};
class SpriteRendererMaterial final : public MaterialAdapter<SpriteRenderer> {};
class ImageColor final : public ColorAdapter<Image> {};
class SpriteRendererColor final : public ColorAdapter<SpriteRenderer> {};
class RichTextColor final : public ColorAdapter<Label> {};

// One label serves plain and rich text, and vector art is a sprite by the time the app sees it.
using NormalText = RichText;
using SVGImagePicture = ImagePicture;
using SvgImageMaterial = ImageMaterial;

/// The colour of the label named in `_text`.
class TextColor final : public ColorAdapter<Label> {
public:
    static void Describe(Type<TextColor>& type) { type.Field("_text", &TextColor::_component); }
};

class CameraBackgroundColor final : public ComponentBehaviour<Camera>, public IColor {
public:
    Color GetColor() const override { return Wrapped().Background(); }
    void SetColor(Color color) override { Wrapped().SetBackground(color); }
};

class RawImageTexture final : public ComponentBehaviour<Image>, public ITexture {
public:
    Asset<Texture> GetTexture() const override { return Wrapped().GetTexture(); }
    void SetTexture(Asset<Texture> texture) override { Wrapped().SetTexture(std::move(texture)); }
};

/// Takes terms, and shows their translations in another text, right-to-left words in the order that it shows them in.
class LocalizationText final : public Component, public IText {
public:
    static void Describe(Type<LocalizationText>& type) { type.Field("_text", &LocalizationText::_text); }

    std::string Text() const override { return _text->Text(); }
    void SetText(const std::string& term) override;

private:
    Handle<IText> _text;
};

class ReadOnlyValueText final : public Component, public IReadOnlyValue<std::string> {
public:
    static void Describe(Type<ReadOnlyValueText>& type) { type.Field("_text", &ReadOnlyValueText::_text); }

    std::string Value() const override { return _text->Text(); }

private:
    Handle<IText> _text;
};

/// A record that holds one sprite.
class Picture final : public IReadOnlyValue<Asset<Sprite>> {
public:
    static void Describe(Type<Picture>& type) { type.Field("_picture", &Picture::_picture); }

    Asset<Sprite> Value() const override { return _picture; }

private:
    Asset<Sprite> _picture;
};

/// An item of a list that is set up with the sprite it shows.
class PicturePresenter final : public Component, public IConstructor<Asset<Sprite>> {
public:
    static void Describe(Type<PicturePresenter>& type) { type.Field("_picture", &PicturePresenter::_picture); }

    void Init(const Asset<Sprite>& sprite) override { SetPicture(sprite); }
    Asset<Sprite> GetPicture() const { return _picture->GetPicture(); }
    void SetPicture(Asset<Sprite> picture) { _picture->SetPicture(std::move(picture)); }
    Vec3 Position() const { return Object().Position(); }
    void SetPosition(Vec3 position) { Object().SetPosition(position); }

private:
    Handle<IPicture> _picture;
};

/// The base of the activators; scenes can call their two operations.
class Activator : public Component, public IObjectActivator {
public:
    static void Describe(Type<Activator>& type);

    void Activate() final { Switch(true); }
    void Deactivate() final { Switch(false); }

private:
    virtual void Switch(bool on) = 0;
};

/// Enables and disables a component.
class BehaviourActivator final : public Activator {
public:
    static void Describe(Type<BehaviourActivator>& type);

private:
    void Switch(bool on) override { _behaviour->SetEnabled(on); }

    Handle<Component> _behaviour;
};

/// Switches its own object on and off.
class SceneObjectActivator final : public Activator {
private:
    void Switch(bool on) override { Object().SetActive(on); }
};

/// Unlocks and locks a control.
class SelectableActivator final : public Activator {
public:
    static void Describe(Type<SelectableActivator>& type);

private:
    void Switch(bool on) override { _selectableComponent->SetInteractable(on); }

    Handle<Control> _selectableComponent;
};

}  // namespace Morwick

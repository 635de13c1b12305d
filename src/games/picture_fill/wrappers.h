#pragma once

#include <string>
#include <vector>

#include "runtime/graphics/sprite.h"
#include "runtime/text/label.h"
#include "runtime/tween/tween.h"
#include "runtime/ui/image.h"
#include "shell/signals.h"

namespace Morwick::PictureFill {

/// The look of one item, in its slot or as the copy that is dragged. It takes its own size again when the side panel
/// starts to hide.
template <class T>
class BaseWrapper : public Component {
public:
    static constexpr float DURATION = 0.2F;

    /// In slot style.
    virtual void Render(const T& value) = 0;
    /// In draggable style.
    virtual void Render(const T& value, Vec2 size) = 0;

protected:
    void OnCreated() override { originalSize = Object().GetRect().Size(); }
    void OnEnabled() override { ListenWhileEnabled<OnPopupStartedToHideSignal>(&BaseWrapper::RestoreSize); }

    Vec2 originalSize{0};

private:
    void RestoreSize() {
        _sizeTween.Kill();
        _sizeTween = Tweens::SizeDelta(Object().GetRect(), originalSize, DURATION);
    }

    Tween _sizeTween;
};

/// A picture. In its slot it is outlined by `_images` and covered by the first child of `_mask`.
class ImageWrapper final : public BaseWrapper<Asset<Sprite>> {
public:
    static void Describe(Type<ImageWrapper>& type);

    void Render(const Asset<Sprite>& value) override;
    void Render(const Asset<Sprite>& value, Vec2 size) override;

private:
    std::vector<Handle<Image>> _images;
    Handle<Image> _mask;
};

/// A text, which is green in its slot. The label is on the object or below it.
class TextWrapper final : public BaseWrapper<std::string> {
public:
    static void Describe(Type<TextWrapper>& type);

    void Render(const std::string& value) override;
    void Render(const std::string& value, Vec2 size) override;

private:
    void OnCreated() override;

    Handle<Label> _text;
    Asset<TextStyle> _greenMaterial;
    Asset<TextStyle> _defaultMaterial;
};

}  // namespace Morwick::PictureFill

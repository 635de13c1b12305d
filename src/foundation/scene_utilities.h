#pragma once

#include "runtime/scene/component.h"

namespace Morwick {

class Canvas;
class Sprite;
class Texture;

/// Keeps its object across scene loads. The app has one place for such an object: any later one destroys itself.
class DontDestroyOnLoad final : public Component {
private:
    void OnCreated() override;
};

/// Moves a canvas to a sorting layer when the scene starts.
class CanvasRenderOrderSetter final : public Component {
public:
    static void Describe(Type<CanvasRenderOrderSetter>& type);

private:
    void OnStart() override;

    Handle<Canvas> _canvas;
    std::string _sortingLayerId = "Default";  ///< Layers go by name.
};

/// Holds textures until it is destroyed. They are freed then, unless something else still shows them.
class TextureUnloader final : public Component {
public:
    static void Describe(Type<TextureUnloader>& type);

private:
    void OnDestroyed() override { _textures.clear(); }

    std::vector<Asset<Texture>> _textures;
};

/// The same for animations.
class AnimationUnloader final : public Component {
public:
    static void Describe(Type<AnimationUnloader>& type) { type.Field("_animations", &AnimationUnloader::_animations); }

private:
    void OnDestroyed() override { _animations.clear(); }

    std::vector<Asset<Resource>> _animations;
};

/// Stamps a picture on others.
class TextureWatermarker final : public Component {
public:
    static void Describe(Type<TextureWatermarker>& type);

    /// Overwrites the background's bottom-right corner with as much of the mark as fits, and answers the background.
    Asset<Texture> GetWatermarkedTexture(Asset<Texture> background) const;

private:
    Asset<Texture> _watermark;
};

namespace SpriteExtension {
/// A new texture of just the sprite's pixels.
Asset<Texture> ConvertToTexture2D(const Sprite& sprite);
}  // namespace SpriteExtension

}  // namespace Morwick

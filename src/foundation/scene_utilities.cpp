#include "foundation/scene_utilities.h"

#include "foundation/annotations.h"
#include "runtime/graphics/sprite.h"
#include "runtime/ui/canvas.h"

namespace Morwick {

void DontDestroyOnLoad::OnCreated() {
    auto& instance = PerRun<Handle<DontDestroyOnLoad>>();
    if (instance) return Object().Destroy();
    instance = this;
    Object().KeepAcrossScenes();
}

void CanvasRenderOrderSetter::Describe(Type<CanvasRenderOrderSetter>& type) {
    type.Field("_canvas", &CanvasRenderOrderSetter::_canvas)
        .Field("_sortingLayerId", &CanvasRenderOrderSetter::_sortingLayerId);
    Annotations::Add(type, "_sortingLayerId", SortingLayerAttribute());
}

void CanvasRenderOrderSetter::OnStart() { _canvas->SetSortingLayer(_sortingLayerId); }

void TextureUnloader::Describe(Type<TextureUnloader>& type) { type.Field("_textures", &TextureUnloader::_textures); }

void TextureWatermarker::Describe(Type<TextureWatermarker>& type) {
    type.Field("_watermark", &TextureWatermarker::_watermark);
}

Asset<Texture> TextureWatermarker::GetWatermarkedTexture(Asset<Texture> background) const {
    if (!background) throw ArgumentNullError("There is no texture to mark", "background");
    if (!_watermark) throw MissingObjectError("The watermark is not set");
    const Vec2i size = glm::min(_watermark->Size(), background->Size());
    Pixels pixels = background->ReadPixels();
    pixels.SetBlock({pixels.Width() - size.x, 0},
                    _watermark->ReadPixels().Block({_watermark->Width() - size.x, 0}, size));
    background->SetPixels(std::move(pixels));
    return background;
}

Asset<Texture> SpriteExtension::ConvertToTexture2D(const Sprite& sprite) {
    return std::make_shared<Texture>(sprite.ReadPixels());
}

}  // namespace Morwick

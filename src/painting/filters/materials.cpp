/*
 * Filters that give points their materials and set textures, offsets and tiling on them.
 * SetMaterial hands out one private copy, and the texture filters then change the material a point
 * holds, so they have an effect only after a material has been given. Such a change shows on every
 * point that shares the material.
 */
#include "painting/filters/materials.h"

#include "painting/swatches.h"

namespace Morwick::Tintora {

void SetMaterial::Describe(Type<SetMaterial>& type) {
    type.Base<PointFilter>().Field("Material", &SetMaterial::_material);
}

bool SetMaterial::BeginRun(BrushContext& context) {
    // Copied once, on the first run that finds a material, and then kept, so later changes do not
    // reach the configured asset.
    if (!_copy && _material) _copy = _material->Copy();
    if (_copy && context.IsFirstPointInLine() && _copy->HasProperty(SwatchProperty::Region)) {
        const CanvasController& canvas = context.GetCanvas();
        const bool isColoringPage =
            dynamic_cast<const BaseColoringPageConfig*>(canvas.GetPageConfig().get()) != nullptr;
        // Set at the start of each stroke, because the copy outlives a page. On a page that is not
        // a colouring page, null clears the region left by an earlier one.
        SwatchProperty::SetRegion(*_copy, isColoringPage ? canvas.RegionTexture() : nullptr, context);
    }
    return true;
}

void SetMaterial::Visit(Point& point, const BrushContext& /*context*/) { point.material = _copy; }

void SetDifferentMaterials::Describe(Type<SetDifferentMaterials>& type) {
    type.Base<FilterWithNextNode>()
        .Field("FirstPointMaterial", &SetDifferentMaterials::_firstPointMaterial)
        .Field("RemainingPointsMaterial", &SetDifferentMaterials::_remainingPointsMaterial);
}

bool SetDifferentMaterials::FilterBody(BrushContext& context) {
    Point* tip = nullptr;
    for (Point& point : context.points) {
        point.material = _remainingPointsMaterial;
        if (!point.isBasePoint) tip = &point;
    }
    // The tip is the last point in the list that is not a base point. It is set after the loop,
    // which gives the other material to all points; if there is no tip, they all keep that one.
    if (tip) tip->material = _firstPointMaterial;
    return true;
}

void BindMainTexToLineConfig::Visit(Point& point, const BrushContext& context) {
    if (point.material) point.material->SetTexture(Material::MainTexture, context.GetLineConfig().GetTexture());
}

void BindTileTexToLineConfig::Visit(Point& point, const BrushContext& context) {
    if (point.material) point.material->SetTexture(SwatchProperty::Tile, context.GetLineConfig().GetTexture());
}

bool BindTileTexToStartImage::FilterBody(BrushContext& context) {
    const Asset<Texture> startImage = context.GetCanvas().GetPageConfig()->StartImageTexture();
    // The material keeps the image for the rest of the stroke, so later runs have nothing to do.
    // Returning true lets the chain go on.
    if (!startImage || !context.IsFirstPointInLine()) return true;
    context.ForEachList(PointType::Both, [&](const PointList& list) {
        // Only the front point's material is changed, which reaches the rest of the list as far as
        // they share it.
        if (list.empty() || !list.front().material) return;
        Material& material = *list.front().material;
        material.SetTexture(SwatchProperty::Tile, startImage);
        // Clears any offset or scale set on this material before, which would move or resize the
        // image.
        material.SetTextureOffset(SwatchProperty::Tile, Vec2(0));
        material.SetTextureScale(SwatchProperty::Tile, Vec2(1));
    });
    return true;
}

void SyncTextureRatioWithCanvas::Describe(Type<SyncTextureRatioWithCanvas>& type) {
    type.Base<PointFilter>()
        .Field("TextureNameInShader", &SyncTextureRatioWithCanvas::_textureNameInShader)
        .Field("HorizontalScale", &SyncTextureRatioWithCanvas::_horizontalScale)
        .Field("VerticalScale", &SyncTextureRatioWithCanvas::_verticalScale);
}

void SyncTextureRatioWithCanvas::Visit(Point& point, const BrushContext& context) {
    const char* name = _textureNameInShader == TextureName::Tile ? SwatchProperty::Tile : Material::MainTexture;
    const Texture* texture = point.material ? point.material->GetTexture(name).get() : nullptr;
    if (!texture) return;
    const Vec2 shownSize = Vec2(texture->Size()) * Vec2(_horizontalScale, _verticalScale);
    // The scale is the number of repeats across the page: a page 1000 wide and a texture 250 wide
    // at scale 2, shown as 500, give 2 repeats.
    point.material->SetTextureScale(name, context.GetCanvas().Size() / shownSize);
}

}  // namespace Morwick::Tintora

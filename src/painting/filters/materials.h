#pragma once

#include "painting/brush_context.h"

namespace Morwick::Tintora {

enum class TextureName { Main, Tile };

/// Gives the points its own copy of a material, which keeps to the page's regions if it can. Field: `Material`.
class SetMaterial final : public PointFilter {
public:
    static void Describe(Type<SetMaterial>& type);

private:
    bool BeginRun(BrushContext& context) override;
    void Visit(Point& point, const BrushContext& context) override;

    Asset<Material> _material;
    Asset<Material> _copy;
};

/// Gives the tip of the stroke one material and the rest another. Fields: `FirstPointMaterial`,
/// `RemainingPointsMaterial`.
class SetDifferentMaterials final : public FilterWithNextNode {
public:
    static void Describe(Type<SetDifferentMaterials>& type);

    bool FilterBody(BrushContext& context) override;

private:
    Asset<Material> _firstPointMaterial;
    Asset<Material> _remainingPointsMaterial;
};

/// Stamps the chosen texture.
class BindMainTexToLineConfig final : public PointFilter {
private:
    void Visit(Point& point, const BrushContext& context) override;
};

/// Paints the chosen texture as a pattern.
class BindTileTexToLineConfig final : public PointFilter {
private:
    void Visit(Point& point, const BrushContext& context) override;
};

/// Paints the page's start image back.
class BindTileTexToStartImage final : public FilterWithNextNode {
public:
    bool FilterBody(BrushContext& context) override;
};

/// Keeps a pattern at its own size in pixels, times a scale, on a page of any size. Fields: `TextureNameInShader`,
/// `HorizontalScale`, `VerticalScale`.
class SyncTextureRatioWithCanvas final : public PointFilter {
public:
    static void Describe(Type<SyncTextureRatioWithCanvas>& type);

private:
    void Visit(Point& point, const BrushContext& context) override;

    TextureName _textureNameInShader = TextureName::Main;
    float _horizontalScale = 1;
    float _verticalScale = 1;
};

}  // namespace Morwick::Tintora

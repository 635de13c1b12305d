#pragma once

#include <deque>

#include "painting/brush_context.h"

namespace Morwick::Tintora {

/// The properties of the brushes' materials.
namespace SwatchProperty {

inline constexpr const char* Tile = "_TileTex";
inline constexpr const char* Grain = "_ClippingMask";
inline constexpr const char* Region = "_RegionTex";
inline constexpr const char* OriginX = "_OriginX";
inline constexpr const char* OriginY = "_OriginY";

/// Confines a material to the area of `region` in which the stroke began; without a picture it paints anywhere.
void SetRegion(Material& material, const Asset<Texture>& region, const BrushContext& context);

}  // namespace SwatchProperty

/// Stamps `_MainTex` in the point's colour. Its fields switch on what else it does: `tile` multiplies by a pattern and
/// `grain` by the alpha of a mask, both fixed to the page, and `region` keeps to the area where the stroke began.
class SwatchShader final : public Shader {
public:
    static void Describe(Type<SwatchShader>& type);

    void OnLoaded() override;

private:
    bool _tile = false;
    bool _grain = false;
    bool _region = false;
};

/// Lends out the swatches' meshes, each for one frame.
class MeshPool final : public Component {
public:
    static constexpr std::size_t InitPoolSize = 100;

    /// The scene's one pool, which is made when it is first needed; null while the app quits.
    static MeshPool* Instance();
    static bool Initialized();

    /// The point's quad round the origin. `uv1` is where each corner lies on the page, and `uv3` the first point.
    const Mesh& GetMesh(const BrushContext& context, Vec2 firstPointUv, const Point& point);

private:
    void OnCreated() override;

    std::deque<Mesh> _meshes = std::deque<Mesh>(InitPoolSize);
    std::size_t _lent = 0;
    std::int64_t _lentInFrame = 0;
};

/// Copies of the brushes' materials that carry a page's region picture and a stroke's grain offset.
namespace MaterialCache {

inline constexpr std::size_t Size = 5;

/// One copy for each material, region picture and line settings; the oldest is dropped first. Unless `confined`, it
/// is the normal one even on a page with regions.
Asset<Material> GetMaterial(const BrushContext& context, const Asset<Material>& normal, const Asset<Material>& region,
                            bool confined = true);
/// Happens by itself when the scene changes.
void PurgeCache();

}  // namespace MaterialCache

/// The end of a chain: it stamps the ready points into the painting, and shows the temporary ones for this frame.
class SwatchRenderer : public FilterWithNextNode {
public:
    bool FilterBody(BrushContext& context) final;

protected:
    /// None leaves the point out.
    virtual Asset<Material> MaterialFor(const Point& point, const BrushContext& context) const = 0;
    virtual void Preview(const Mesh& mesh, const Mat4& toWorld, const Asset<Material>& material,
                         const BrushContext& context) const;
};

/// Draws with its own materials. Fields: `NormalMaterial`, and `RegionMaterial` for pages that have regions, but not
/// for points that lie wholly inside their area.
class RenderSwatch final : public SwatchRenderer {
public:
    static void Describe(Type<RenderSwatch>& type);

private:
    Asset<Material> MaterialFor(const Point& point, const BrushContext& context) const override;

    Asset<Material> _normalMaterial;
    Asset<Material> _regionMaterial;
};

/// Draws with the materials that earlier filters gave the points, and passes over base points.
class RenderSwatchWithPointMaterial : public SwatchRenderer {
private:
    Asset<Material> MaterialFor(const Point& point, const BrushContext& context) const override;
};

/// The same, but its previews go over everything that the screen camera shows; other inputs get none.
class RenderSwatchCB final : public RenderSwatchWithPointMaterial {
private:
    void Preview(const Mesh& mesh, const Mat4& toWorld, const Asset<Material>& material,
                 const BrushContext& context) const override;
};

}  // namespace Morwick::Tintora

/*
 * Draws the points of a stroke as textured quads: ready points are stamped into the back layer,
 * temporary ones are previewed. `SwatchRenderer::FilterBody` leads the way: for each such point it
 * asks the subclass for a material, borrows a mesh from `MeshPool` and pairs the two with a pose.
 * The pool writes the page coordinates and the first point into the corners, where the code that
 * `SwatchShader` generates reads them. `MaterialCache` hands out copies, so that one stroke's
 * region and grain offset don't end up in the brush's own material. The current pool and the
 * copies are both kept through `PerRun`.
 */
#include "painting/swatches.h"

#include <algorithm>

#include "painting/drawing_input.h"
#include "runtime/graphics/graphics.h"
#include "runtime/scene/scenes.h"

namespace Morwick::Tintora {
namespace {

struct CurrentPool {
    Handle<MeshPool> pool;
};

struct MaterialCopies : Tracked {
    /// Names the three by their liveness, which no later object can share.
    struct Key {
        Liveness material, picture, lineConfig;

        bool operator==(const Key&) const = default;
    };

    MaterialCopies() {
        SignalOf<Scenes::UnloadedSignal>().Add(*this, [this] { entries.clear(); });
    }

    // A hit doesn't move its entry, so what is dropped is the copy made first, not the one unused
    // for longest: with five entries, a sixth key pushes out the first even if it was asked for a
    // moment ago.
    Asset<Material> CopyFor(const Material& material, const Texture* picture, const LineConfig& lineConfig) {
        // A default `Liveness` stands for no picture, which keeps unconfined copies apart from
        // those with a region.
        const Key key{material.Watch(), picture ? picture->Watch() : Liveness(), lineConfig.Watch()};
        for (const auto& [known, copy] : entries) {
            if (known == key) return copy;
        }
        if (entries.size() == MaterialCache::Size) entries.pop_front();
        return entries.emplace_back(key, material.Copy()).second;
    }

    std::deque<std::pair<Key, Asset<Material>>> entries;
};

// The first column is the x axis turned by the point's rotation, the second the same a quarter
// turn on: (0, 1) gives (-1, 0). There is no scale here, because `GetMesh` has already put the
// size into the corners.
Mat4 PoseOf(const Point& point, const CanvasController& canvas) {
    Mat4 pose(1);
    pose[0] = Vec4(Turned({1, 0}, point.rotation), 0, 0);
    pose[1] = Vec4(-pose[0].y, pose[0].x, 0, 0);
    pose[3] = Vec4(point.FinalPosition(), canvas.Object().Position().z + canvas.BrushOffset(), 1);
    return pose;
}

}  // namespace

void SwatchProperty::SetRegion(Material& material, const Asset<Texture>& region, const BrushContext& context) {
    material.SetTexture(Region, region);
    material.SetFloat(OriginX, context.FirstPointUVPosition().x);
    material.SetFloat(OriginY, context.FirstPointUVPosition().y);
}

void SwatchShader::Describe(Type<SwatchShader>& type) {
    type.Field("tile", &SwatchShader::_tile)
        .Field("grain", &SwatchShader::_grain)
        .Field("region", &SwatchShader::_region);
}

// Each field that is set adds one factor to the product, so a factor of zero blanks the pixel
// whatever the others say. With no field set, the colour is just `_MainTex` times the vertex
// colour.
void SwatchShader::OnLoaded() {
    std::string uniforms;
    std::string color = "texture(_MainTex, vUv) * vColor";
    // Samples at `vUv1`, the place on the page, so the pattern stays put while stamps move over
    // it. In `_ST`, xy scales and zw shifts.
    const auto multiplyByPageTexture = [&](const char* name, const char* channels) {
        uniforms += fmt::format("uniform sampler2D {0};\nuniform vec4 {0}_ST;\n", name);
        color += fmt::format(" * texture({0}, vUv1 * {0}_ST.xy + {0}_ST.zw){1}", name, channels);
    };
    if (_tile) multiplyByPageTexture(SwatchProperty::Tile, "");
    if (_grain) multiplyByPageTexture(SwatchProperty::Grain, ".a");
    if (_region) {
        // The first point comes with the vertices rather than from the material, which strokes share.
        uniforms += fmt::format("uniform sampler2D {};\n", SwatchProperty::Region);
        // `step` gives 1 while the distance is at most half of one 8-bit level. Equal colours
        // pass; a single channel that differs by one level is 1/255 away and already fails.
        color += fmt::format(" * step(distance(texture({0}, vUv1), texture({0}, vUv3)), 0.5 / 255.0)",
                             SwatchProperty::Region);
    }
    _fragment = uniforms + "void main() { fragColor = " + color + "; }";
}

// The quit check comes first, so even a pool that still exists isn't given out then. Otherwise the
// known pool is used, next one found in the scenes, and only then a new one.
MeshPool* MeshPool::Instance() {
    if (Scenes::IsQuitting()) {
        Log::Warning(
            "[Singleton] MeshPool Instance '' already destroyed on application quit. Won't create again - returning "
            "null.");
        return nullptr;
    }
    Handle<MeshPool>& current = PerRun<CurrentPool>().pool;
    if (current) return current.Get();
    const auto pools = Scenes::FindAll<MeshPool>();
    if (pools.size() > 1) {
        Log::Error(
            "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
            "scene might fix it.");
    }
    current = pools.empty() ? &SceneObject::Create("MeshPool").Add<MeshPool>() : pools.front().Get();
    return current.Get();
}

bool MeshPool::Initialized() { return static_cast<bool>(PerRun<CurrentPool>().pool); }

// The first pool claims the handle. A later one finds it taken and destroys itself, so a pool
// placed in a scene and one made by `Instance` can't both stay.
void MeshPool::OnCreated() {
    Handle<MeshPool>& current = PerRun<CurrentPool>().pool;
    if (!current) current = *this;
    if (current != this) Destroy();
}

// The meshes sit in a deque because growing it at the end leaves references to earlier elements
// valid. In a vector, the 101st point of a frame could move the meshes already lent to a command
// list.
const Mesh& MeshPool::GetMesh(const BrushContext& context, Vec2 firstPointUv, const Point& point) {
    // `exchange` notes the current frame and returns the last one, so the first call in a new
    // frame starts lending from the front again and overwrites the old meshes.
    if (std::exchange(_lentInFrame, Time::Frame()) != Time::Frame()) _lent = 0;
    if (_lent == _meshes.size()) _meshes.emplace_back();

    // The minimum applies to the full size, before halving: with a minimum of 4, a size of 10 at
    // scale 0.2 comes to 2, is raised to 4 and reaches 2 to each side.
    const Vec2 half = glm::max(context.GetBrush().MinSize(), point.size * point.scale) / 2.0F;
    Quad quad = MakeQuad(Rect::Between(-half, half), {0, 0, 1, 1}, ToColor32(point.color.GetColor()));
    for (Vertex& corner : quad) {
        // The corner itself stays unturned, since the pose turns it when drawing. This must apply
        // the same rotation and position as `PoseOf`, or the region and grain would be sampled
        // beside the spot that is painted.
        corner.uv1 = context.GetCanvas().ToUv(point.FinalPosition() + Turned(corner.position, point.rotation));
        corner.uv3 = firstPointUv;
    }
    Mesh& mesh = _meshes[_lent++];
    mesh.Clear();
    mesh.AddQuad(quad);
    return mesh;
}

// The region material is used only if the call is confined, the canvas has a region picture and
// the brush has such a material. If just the last is missing, it logs an error and paints
// unconfined. Null when the chosen material isn't set.
Asset<Material> MaterialCache::GetMaterial(const BrushContext& context, const Asset<Material>& normal,
                                           const Asset<Material>& region, bool confined) {
    Asset<Texture> picture = confined ? context.GetCanvas().RegionTexture() : nullptr;
    if (picture && !region) {
        Log::Error("You didn't specified regionlayer material for this brush");
        picture = nullptr;
    }
    const Asset<Material>& original = picture ? region : normal;
    if (!original) return nullptr;

    const Asset<Material> copy = PerRun<MaterialCopies>().CopyFor(*original, picture.get(), context.GetLineConfig());
    // A stroke's first run may stamp nothing, and its copy may be dropped and made anew halfway.
    if (picture) SwatchProperty::SetRegion(*copy, picture, context);
    if (context.clippingMaskOffset != Vec2(0) && copy->HasProperty(SwatchProperty::Grain)) {
        copy->SetTextureOffset(SwatchProperty::Grain, context.clippingMaskOffset);
    }
    return copy;
}

void MaterialCache::PurgeCache() { PerRun<MaterialCopies>().entries.clear(); }

// Goes from the last point to the first. Ready points are gathered into one command list and
// stamped together at the end; previews are issued at once. Points of any other status are
// skipped.
bool SwatchRenderer::FilterBody(BrushContext& context) {
    MeshPool* pool = MeshPool::Instance();
    if (!pool) return true;
    CommandList stamps;
    for (auto point = context.points.rbegin(); point != context.points.rend(); ++point) {
        const bool ready = point->status == PointStatus::ReadyToApply;
        if (!ready && point->status != PointStatus::Temporary) continue;
        const Asset<Material> material = MaterialFor(*point, context);
        // Set even when there is no material, so that a point left out isn't looked at again on
        // the next run. Temporary points keep their status.
        if (ready) point->status = PointStatus::CopiedToCanvas;
        if (!material) continue;

        const Mesh& mesh = pool->GetMesh(context, context.FirstPointUVPosition(), *point);
        const Mat4 pose = PoseOf(*point, context.GetCanvas());
        if (ready) {
            stamps.DrawMesh(mesh, pose, material);
        } else {
            Preview(mesh, pose, material, context);
        }
        if (ready && context.rehearsal) {
            // The renderer makes its programs at their first use: a fill that lies wholly inside its area is drawn
            // without the region test, and one that doesn't, with it. Apart, as a stamp that hides the page hides
            // what was stamped before it in the same draw.
            Point other = *point;
            // A point within its area was drawn with the normal material, so this asks for the
            // region one, and the other way round. A subclass that ignores `withinArea` returns
            // the same material, and nothing more is stamped.
            other.withinArea = !point->withinArea;
            if (const Asset<Material> otherMaterial = MaterialFor(other, context); otherMaterial != material) {
                CommandList alike;
                if (otherMaterial) alike.DrawMesh(mesh, pose, otherMaterial);
                context.GetCanvas().BackLayer().Stamp(alike);
            }
        }
    }
    context.GetCanvas().BackLayer().Stamp(stamps);
    return true;
}

void SwatchRenderer::Preview(const Mesh& mesh, const Mat4& toWorld, const Asset<Material>& material,
                             const BrushContext& context) const {
    Graphics::DrawMesh(mesh, toWorld, material, context.GetCanvas().Layer());
}

void RenderSwatch::Describe(Type<RenderSwatch>& type) {
    type.Base<FilterWithNextNode>()
        .Field("NormalMaterial", &RenderSwatch::_normalMaterial)
        .Field("RegionMaterial", &RenderSwatch::_regionMaterial);
}

Asset<Material> RenderSwatch::MaterialFor(const Point& point, const BrushContext& context) const {
    return MaterialCache::GetMaterial(context, _normalMaterial, _regionMaterial, !point.withinArea);
}

Asset<Material> RenderSwatchWithPointMaterial::MaterialFor(const Point& point, const BrushContext& /*context*/) const {
    return point.isBasePoint ? nullptr : point.material;
}

void RenderSwatchCB::Preview(const Mesh& mesh, const Mat4& toWorld, const Asset<Material>& material,
                             const BrushContext& context) const {
    // The cast gives null for any other input handler, which leaves the preview out.
    if (const auto* camera = dynamic_cast<ScreenCameraController*>(&context.SourceInputHandler())) {
        camera->CommandBuffer().DrawMesh(mesh, toWorld, material);
    }
}

}  // namespace Morwick::Tintora

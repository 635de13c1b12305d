#pragma once

#include <vector>

#include "runtime/graphics/mesh.h"
#include "runtime/scene/rect_transform.h"

namespace Morwick {

class Canvas;
class DrawList;
class Material;
class Texture;

/// A corner of a graphic's mesh, in its object's own space.
struct GraphicVertex {
    Vec3 position;
    Color32 color;
    Vec2 uv;
    Vec2 uv2;  ///< Free for a mesh modifier; its material's shader reads it as `vUv1`.
};

/// Something that a canvas draws, in sibling order, parents first. An object has at most one.
/// A class that overrides `OnEnabled` or `OnDisabled` calls this one's too.
class Graphic : public Component {
public:
    static void Describe(Type<Graphic>& type);

    Color GetColor() const { return _color; }
    void SetColor(Color color);
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

    /// A second colour that multiplies the first: a button's press and `CrossFadeAlpha` use it.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    /// Moves the tint's alpha evenly to `alpha`, in game time, in place of any fade under way.
    void CrossFadeAlpha(float alpha, float seconds);

    /// Whether the pointer can hit it. It can even while it is transparent.
    bool IsRayTarget() const { return _rayTarget; }
    void SetRayTarget(bool rayTarget) { _rayTarget = rayTarget; }
    /// How far beyond its rectangle the pointer hits it, along each axis.
    void SetHitPadding(Vec2 padding) { _hitPadding = padding; }
    /// Whether the point lies over its padded rectangle; masks and groups are not asked.
    bool ContainsWorldPoint(Vec2 worldPoint) const;

    /// None for the plain material.
    const Asset<Material>& GetMaterial() const { return _material; }
    void SetMaterial(Asset<Material> material) { _material = std::move(material); }

    /// The nearest canvas at or above its object, or null.
    Canvas* GetCanvas() const;

    /// Its object's rectangle; an empty one at the origin when the object has none.
    Rect LocalRect() const;
    /// The size that it asks a layout for.
    virtual Vec2 PreferredSize() { return {}; }

    /// Has the mesh built again, and passed through the object's modifiers, before it is next drawn.
    void InvalidateMesh() { _meshStale = true; }
    /// The up-to-date mesh, four vertices to a quad: bottom left, top left, top right, bottom right.
    const std::vector<GraphicVertex>& Quads();
    /// What the mesh samples; none for plain colour.
    virtual const Asset<Texture>& MainTexture() const = 0;
    /// Adds the mesh to the list, its colours multiplied by `tint`.
    virtual void Draw(DrawList& list, const Mat4& toWorld, Color tint);

protected:
    explicit Graphic(bool rayTarget) : _rayTarget(rayTarget) {}

    void OnEnabled() override;
    void OnDisabled() override;

    /// The chance to call `InvalidateMesh` for a change that nobody announced.
    virtual void CheckMesh() {}
    /// Appends its quads, in its colour.
    virtual void BuildMesh(std::vector<GraphicVertex>& quads) = 0;

    /// Four of the mesh's vertices as they are drawn.
    static Quad Placed(const GraphicVertex* corners, const Mat4& toWorld, Color tint);
    /// Whether any of the up-to-date mesh, placed by `toWorld`, could show in the list.
    bool MaySee(const DrawList& list, const Mat4& toWorld) const;

private:
    Step Fade();
    void ApplyModifiers();

    Color _color = Color::White;
    Color _tint = Color::White;
    bool _rayTarget;
    Vec2 _hitPadding{0};
    Asset<Material> _material;

    float _fadeTarget = 1;
    float _fadeSpeed = 0;
    Step _fade;

    std::vector<GraphicVertex> _quads;
    Rect _quadBounds;  ///< Of all the quads' corners.
    Rect _meshRect;
    bool _meshStale = true;
};

/// Rewrites the mesh of the graphic on its object whenever that is built, while it is enabled.
class MeshModifier : public Component {
public:
    /// The mesh as triangles, six vertices to a quad (corners 0, 1, 2, 2, 3, 0); a label has one quad for each visible
    /// glyph. Their number stays as it is.
    virtual void ModifyMesh(std::vector<GraphicVertex>& triangles) = 0;

protected:
    void OnEnabled() override { InvalidateMesh(); }
    void OnDisabled() override { InvalidateMesh(); }

    void InvalidateMesh();
};

}  // namespace Morwick

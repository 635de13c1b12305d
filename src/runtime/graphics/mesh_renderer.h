#pragma once

#include "runtime/graphics/material.h"
#include "runtime/graphics/mesh.h"
#include "runtime/graphics/renderer.h"

namespace Morwick {

/// Shows a mesh that code gives it, with a material.
class MeshRenderer final : public Renderer {
public:
    /// Fields: material.
    static void Describe(Type<MeshRenderer>& type);

    Mesh& GetMesh() { return _mesh; }
    void SetMesh(Mesh mesh) { _mesh = std::move(mesh); }
    const Asset<Material>& GetMaterial() const { return _material; }
    void SetMaterial(Asset<Material> material) { _material = std::move(material); }

    void Draw(DrawList& list) override;

private:
    Mesh _mesh;
    Asset<Material> _material;
};

/// A band along a list of points, with round ends and joints unless it has a texture.
class LineRenderer final : public Renderer {
public:
    /// Fields: positions, worldSpace, loop, width, color, material, tileLength.
    static void Describe(Type<LineRenderer>& type);

    /// In the object's own space, unless `UsesWorldSpace`.
    const std::vector<Vec3>& Positions() const { return _positions; }
    void SetPositions(std::vector<Vec3> positions) { _positions = std::move(positions); }
    std::vector<Vec3> WorldPositions() const;
    bool UsesWorldSpace() const { return _worldSpace; }

    /// In world units, whatever the object's scale.
    float Width() const { return _width; }
    void SetWidth(float width) { _width = width; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    const Asset<Material>& GetMaterial() const { return _material; }
    void SetMaterial(Asset<Material> material) { _material = std::move(material); }

    void Draw(DrawList& list) override;

private:
    std::vector<Vec3> _positions;
    bool _worldSpace = false;
    bool _loop = false;
    float _width = 0.1F;
    Color _color = Color::White;
    Asset<Material> _material;
    float _tileLength = 0;  ///< The length after which the material's texture repeats; 0 stretches it over the line.
};

}  // namespace Morwick

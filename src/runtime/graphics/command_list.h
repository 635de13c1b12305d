#pragma once

#include "runtime/graphics/draw_list.h"

namespace Morwick {

/// Meshes to be drawn in order: into a render texture by `DrawInto`, or over a camera's picture in every frame (see
/// `Camera::AddCommands`). A mesh is copied when it is added; a material is read when it is drawn.
class CommandList {
public:
    void DrawMesh(const Mesh& mesh, const Mat4& toWorld, Asset<Material> material);
    void Clear() { _draws.clear(); }
    bool IsEmpty() const { return _draws.empty(); }

    /// Draws now. The rectangle `view` of the world fills the target.
    void DrawInto(RenderTexture& target, Rect view) const;
    void AddTo(DrawList& list) const;

private:
    struct Draw {
        Mesh mesh;
        Asset<Material> material;
    };

    std::vector<Draw> _draws;
};

}  // namespace Morwick

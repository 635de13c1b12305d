#include "runtime/graphics/command_list.h"

#include "runtime/core/per_run.h"
#include "runtime/graphics/device.h"

namespace Morwick {

void CommandList::DrawMesh(const Mesh& mesh, const Mat4& toWorld, Asset<Material> material) {
    if (_draws.empty() || _draws.back().material != material) _draws.push_back({{}, std::move(material)});
    Mesh& all = _draws.back().mesh;
    const auto first = static_cast<std::uint32_t>(all.vertices.size());
    for (Vertex vertex : mesh.vertices) {
        vertex.position = TransformPoint(toWorld, Vec3(vertex.position, 0));
        all.vertices.push_back(vertex);
    }
    for (const std::uint32_t index : mesh.triangles) all.triangles.push_back(first + index);
}

void CommandList::DrawInto(RenderTexture& target, Rect view) const {
    DrawList list;
    list.Begin(view, target.Size());
    AddTo(list);
    if (list.Batches().empty()) return;
    auto& device = PerRun<Device>();
    device.SetTarget(&target);
    device.Draw(list, Rect::Between({0, 0}, target.Size()));
}

void CommandList::AddTo(DrawList& list) const {
    for (const Draw& draw : _draws) list.AddMesh(draw.mesh, Mat4(1), nullptr, draw.material);
}

}  // namespace Morwick

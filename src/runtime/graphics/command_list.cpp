#include "runtime/graphics/command_list.h"

#include <array>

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
    // Only the texels under what is drawn change, and the frames that show the texture are drawn again only there.
    Rect drawn = list.Batches().front().bounds;
    for (const DrawList::Batch& batch : list.Batches()) drawn = Union(drawn, batch.bounds);
    const Vec2 scale = Vec2(target.Size()) / view.Size();
    const Damage::Box texels =
        Damage::Box::Around(Rect::Between((drawn.Min() - view.Min()) * scale, (drawn.Max() - view.Min()) * scale))
            .Intersection({{0, 0}, target.Size()});
    if (texels.IsEmpty()) return;
    auto& device = PerRun<Device>();
    device.SetTarget(&target, false, texels);
    // Cut to those texels, so that what they say is never less than what changed.
    device.Draw(list, Rect::Between({0, 0}, target.Size()), Device::Undecoded::Wait, std::array{texels.ToRect()});
}

void CommandList::AddTo(DrawList& list) const {
    for (const Draw& draw : _draws) list.AddMesh(draw.mesh, Mat4(1), nullptr, draw.material);
}

}  // namespace Morwick

/*
 * Builds the vertices and indices of flat quads, and turns vectors.
 */
#include "runtime/graphics/mesh.h"

namespace Morwick {

Quad MakeQuad(Rect rect, Rect uv, Color32 color) {
    const Vec2 min = rect.Min(), max = rect.Max();
    const Vec2 uvMin = uv.Min(), uvMax = uv.Max();
    return {{{min, uvMin, color},
             {{min.x, max.y}, {uvMin.x, uvMax.y}, color},
             {max, uvMax, color},
             {{max.x, min.y}, {uvMax.x, uvMin.y}, color}}};
}

Vec2 Turned(Vec2 vector, float degrees) {
    // Returns the vector exactly as it was, with no rounding from sine and cosine.
    if (degrees == 0) return vector;
    const float angle = glm::radians(degrees);
    return vector * glm::cos(angle) + Vec2(-vector.y, vector.x) * glm::sin(angle);
}

void Mesh::AddQuad(const Quad& quad) {
    // Taken before the vertices are added, as indices count from the mesh's start: a second quad
    // gets 4, 5, 6 and 4, 6, 7.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), quad.begin(), quad.end());
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) triangles.push_back(first + corner);
}

void Mesh::Clear() {
    vertices.clear();
    triangles.clear();
}

}  // namespace Morwick

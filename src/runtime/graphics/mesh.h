#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "runtime/core/math.h"

namespace Morwick {

struct Vertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color32 color{255, 255, 255, 255};  ///< With straight alpha.
    Vec2 uv1{0}, uv2{0}, uv3{0};        ///< For custom shaders.
};

/// Four corners in order round the edge; by convention bottom left, top left, top right, bottom right.
using Quad = std::array<Vertex, 4>;

/// The quad that shows the part `uv` of a texture in `rect`.
Quad MakeQuad(Rect rect, Rect uv = {0, 0, 1, 1}, Color32 color = {255, 255, 255, 255});

/// Turns a vector counter-clockwise.
Vec2 Turned(Vec2 vector, float degrees);

/// Flat triangles. Both of their sides are drawn.
struct Mesh {
    void AddQuad(const Quad& quad);
    void Clear();

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> triangles;  ///< Three indices each.
};

}  // namespace Morwick

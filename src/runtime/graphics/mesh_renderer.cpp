/*
 * Turns renderers into meshes for the draw list. A mesh renderer hands over its mesh with its
 * object's matrix. A line is rebuilt at each draw: its positions are brought to world space,
 * points that coincide are dropped, each remaining segment becomes a quad, and fans round the
 * joints and ends if there is no texture.
 */
#include "runtime/graphics/mesh_renderer.h"

#include <cmath>

#include "runtime/graphics/draw_list.h"

namespace Morwick {
namespace {

Vec2 LeftOf(Vec2 direction) { return {-direction.y, direction.x}; }

/// A fan that turns `spoke` about `centre` by `radians`.
void AddFan(Mesh& mesh, Vec2 centre, Vec2 spoke, float radians, Color32 color) {
    // Steps of at most 15 degrees: a turn of 40 degrees takes 3. A turn of 0 takes none, so the
    // loop with its division is skipped and no triangle is added.
    const int steps = static_cast<int>(std::ceil(std::abs(radians) / glm::radians(15.0F)));
    const auto hub = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({centre, {}, color});
    mesh.vertices.push_back({centre + spoke, {}, color});
    for (int step = 1; step <= steps; ++step) {
        const float angle = radians * static_cast<float>(step) / static_cast<float>(steps);
        mesh.vertices.push_back({centre + spoke * std::cos(angle) + LeftOf(spoke) * std::sin(angle), {}, color});
        // `hub + step` is the rim vertex of the step before, `hub + step + 1` the one just added.
        mesh.triangles.insert(mesh.triangles.end(), {hub, hub + step, hub + step + 1});
    }
}

/// Fills the gap on the outer side of each bend, and rounds the ends.
void AddRounding(Mesh& mesh, const std::vector<Vec2>& points, float radius, Color32 color) {
    // Needs neighbouring points that differ, since a zero vector can't be normalized; `Draw` sees
    // to that, and to there being at least two points.
    const auto heading = [&](std::size_t from) { return glm::normalize(points[from + 1] - points[from]); };
    const float halfTurn = glm::radians(180.0F);
    // Turning left from the line's left side leads round behind the start. The end is turned the
    // other way, to pass in front of it.
    AddFan(mesh, points.front(), LeftOf(heading(0)) * radius, halfTurn, color);
    for (std::size_t index = 1; index + 1 < points.size(); ++index) {
        const Vec2 before = heading(index - 1), after = heading(index);
        // The signed angle between the headings, positive for a left turn. The gap then lies on
        // the right, hence the negative radius below, and the fan sweeps from the edge of one
        // segment to that of the next.
        const float turn = std::atan2(glm::dot(LeftOf(before), after), glm::dot(before, after));
        AddFan(mesh, points[index], LeftOf(before) * (turn > 0 ? -radius : radius), turn, color);
    }
    AddFan(mesh, points.back(), LeftOf(heading(points.size() - 2)) * radius, -halfTurn, color);
}

}  // namespace

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Base<Renderer>().Field("material", &MeshRenderer::_material);
}

void MeshRenderer::Draw(DrawList& list) { list.AddMesh(_mesh, Object().LocalToWorld(), nullptr, _material); }

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Base<Renderer>()
        .Field("positions", &LineRenderer::_positions)
        .Field("worldSpace", &LineRenderer::_worldSpace)
        .Field("loop", &LineRenderer::_loop)
        .Field("width", &LineRenderer::_width)
        .Field("color", &LineRenderer::_color)
        .Field("material", &LineRenderer::_material)
        .Field("tileLength", &LineRenderer::_tileLength);
}

std::vector<Vec3> LineRenderer::WorldPositions() const {
    std::vector<Vec3> positions = _positions;
    if (!_worldSpace) {
        for (Vec3& position : positions) position = Object().ToWorld(position);
    }
    return positions;
}

void LineRenderer::Draw(DrawList& list) {
    if (_positions.empty() || _width <= 0 || _color.a <= 0) return;
    std::vector<Vec3> path = WorldPositions();
    // A loop that already ends where it starts gains nothing here, as the repeated point is
    // dropped below.
    if (_loop) path.push_back(path.front());
    std::vector<Vec2> points;
    float length = 0;
    for (const Vec2 point : path) {
        const float step = points.empty() ? 0 : glm::distance(points.back(), point);
        // Measured from the last point kept, so that a run of tiny steps still counts once it has
        // led far enough.
        if (points.empty() || step > 1e-5F) points.push_back(point);
        length += step;
    }
    if (points.size() < 2) return;

    const Color32 color = ToColor32(_color);
    // Without a tile length the texture spans the whole line once; with a tile length of 2, `u`
    // runs from 0 to 3 along a line of 6.
    const float period = _tileLength > 0 ? _tileLength : length;
    Mesh mesh;
    float u = 0;
    for (std::size_t index = 0; index + 1 < points.size(); ++index) {
        const Vec2& from = points[index];
        const Vec2& to = points[index + 1];
        const Vec2 side = LeftOf(glm::normalize(to - from)) * (_width / 2);
        const float next = u + glm::distance(from, to) / period;
        mesh.AddQuad({{{from - side, {u, 0}, color},
                       {from + side, {u, 1}, color},
                       {to + side, {next, 1}, color},
                       {to - side, {next, 0}, color}}});
        u = next;
    }
    // The fans have no texture coordinates of their own, so they are added only where no texture
    // would show it.
    if (!_material || !_material->GetTexture()) AddRounding(mesh, points, _width / 2, color);
    // The points are in world space already, hence the identity matrix.
    list.AddMesh(mesh, Mat4(1), nullptr, _material);
}

}  // namespace Morwick

#include "runtime/graphics/draw_list.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "runtime/graphics/fingerprint.h"

namespace Morwick {
namespace {

constexpr Color32 OpaqueWhite{255, 255, 255, 255};

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Pixels along each side, at least, of a quad whose plain middle is worth filling apart from the rest of it.
constexpr float SmallestSplit = 128;

/// Two levels of a channel multiplied, as a texel by its corner's colour.
std::uint8_t Times(std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>((unsigned{a} * b + 127) / 255); }

Vec2 Transformed(const Mat4& matrix, Vec2 point) {
    return Vec2(matrix[0]) * point.x + Vec2(matrix[1]) * point.y + Vec2(matrix[3]);
}

Rect BoundsOf(std::span<const Vertex> corners) {
    Vec2 min = corners[0].position, max = min;
    for (const Vertex& corner : corners) {
        min = glm::min(min, corner.position);
        max = glm::max(max, corner.position);
    }
    return Rect::Between(min, max);
}

/// False for a box that isn't a number.
bool Overlap(Rect a, Rect b, Vec2 margin = {}) {
    const Vec2 gap = glm::abs(a.Center() - b.Center()) - (a.Size() + b.Size()) / 2.0F;
    return gap.x < margin.x && gap.y < margin.y;
}

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {Lerp(a.position, b.position, t),
            Lerp(a.uv, b.uv, t),
            a.color == b.color ? a.color : ToColor32(Lerp(ToColor(a.color), ToColor(b.color), t)),
            Lerp(a.uv1, b.uv1, t),
            Lerp(a.uv2, b.uv2, t),
            Lerp(a.uv3, b.uv3, t)};
}

/// Cuts away the corners for which `side` is negative, and what lies between them, from a convex polygon.
template <class Side>
void KeepWhere(std::vector<Vertex>& polygon, const Side& side, std::vector<Vertex>& scratch) {
    if (std::ranges::all_of(polygon, [&](const Vertex& vertex) { return side(vertex) >= 0; })) return;
    scratch.clear();
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Vertex& a = polygon[index];
        const Vertex& b = polygon[(index + 1) % polygon.size()];
        const float sideA = side(a), sideB = side(b);
        if (sideA >= 0) scratch.push_back(a);
        if ((sideA >= 0) != (sideB >= 0)) scratch.push_back(Between(a, b, sideA / (sideA - sideB)));
    }
    polygon.swap(scratch);
}

/// Cuts away what lies to the right of the line from `from` to `to`.
void KeepLeft(std::vector<Vertex>& polygon, Vec2 from, Vec2 to, std::vector<Vertex>& scratch) {
    const auto side = [&](const Vertex& vertex) { return Cross(to - from, vertex.position - from); };
    KeepWhere(polygon, side, scratch);
}

bool HidesWhatIsBeneath(std::span<const Vertex> corners, const Texture* texture, const Material* material) {
    if (material) {
        if (material->GetShader()) return false;
        if (material->GetBlend() != Blend::Normal) return material->GetBlend() == Blend::Replace;
        if (material->GetColor().a < 1) return false;
    }
    return (texture == nullptr || texture->Options().opaque) &&
           std::ranges::all_of(corners, [](const Vertex& corner) { return corner.color.a == 255; });
}

/// `exp2(ceil(log2(x)))` for `x >= 1`, as the library rounds it, but read off the bits where the answer is plain: a
/// power of two is itself, and a number well above one rounds up to the next.
float PowerOfTwoAtLeast(float x) {
    const auto bits = std::bit_cast<std::uint32_t>(x);
    const std::uint32_t fraction = bits & 0x7FFFFFU, exponent = bits & 0x7F800000U;
    if (exponent != 0x7F800000U) {
        if (fraction == 0) return x;
        // Its logarithm is more than 7e-4 above a whole number, which no rounding of it takes back down.
        if (fraction >= 1U << 12) return std::bit_cast<float>(exponent + 0x800000U);
    }
    return std::exp2(std::ceil(std::log2(x)));
}

/// The colour of all the texels that a quad of a picture can show, drawn opaque, where they lie in its plain middle
/// with a margin for filtering and for the smaller pictures of it: the software rasterizer fills a plain colour several
/// times as quickly as it samples a picture, and needn't blend it. As a picture's texels, each corner's colour
/// multiplies it. Clear where the middle is clear: such a quad needn't be drawn at all.
std::optional<Color32> PlainColorShown(std::span<const Vertex> quad, const Texture& texture, float pixelsPerUnit) {
    const std::optional<Texture::Plain>& plain = texture.PlainMiddle();
    if (!plain || std::ranges::any_of(quad, [](const Vertex& corner) { return corner.color.a != 255; })) {
        return std::nullopt;
    }
    Vec2 low = quad[0].uv, high = low;
    for (const Vertex& corner : quad) low = glm::min(low, corner.uv), high = glm::max(high, corner.uv);
    float perPixel = 0;
    for (std::size_t edge = 0; edge < 2; ++edge) {
        const float pixels = glm::length(quad[edge + 1].position - quad[edge].position) * pixelsPerUnit;
        const float texels = glm::length((quad[edge + 1].uv - quad[edge].uv) * Vec2(texture.Size()));
        if (!(pixels > 0)) return std::nullopt;
        perPixel = std::max(perPixel, texels / pixels);
    }
    // Blending two of the smaller pictures, each texel of which covers several.
    const float reach = texture.Options().mipmaps ? 2 + 4 * PowerOfTwoAtLeast(std::max(1.0F, perPixel)) : 2;
    const Vec2 margin = Vec2(reach) / Vec2(texture.Size());
    const Rect inside = plain->uv;
    if (!(low.x - margin.x >= inside.x && low.y - margin.y >= inside.y && high.x + margin.x <= inside.Max().x &&
          high.y + margin.y <= inside.Max().y)) {
        return std::nullopt;
    }
    return plain->color;
}

/// Where a quad of a picture shows only the part of it that isn't clear, as it would be blended, and leaves the rest as
/// it was, cuts the quad down to that part, with a margin for filtering: drawing the rest would cost time for nothing.
/// False when nothing of it shows.
bool CropToVisible(Quad& quad, const Texture& texture, const Material* material, float pixelsPerUnit) {
    const Rect visible = texture.VisibleUv();
    if (visible == Rect{0, 0, 1, 1}) return true;
    if (material && (material->GetShader() || material->GetBlend() == Blend::Replace)) return true;
    Vec2 low = quad[0].uv, high = low;
    for (const Vertex& corner : quad) low = glm::min(low, corner.uv), high = glm::max(high, corner.uv);
    // What shows nothing but visible texels keeps all of itself, whatever the margin: so most quads, such as a label's
    // letters, need no more work.
    if (low.x >= visible.x && low.y >= visible.y && high.x <= visible.Max().x && high.y <= visible.Max().y) return true;
    if (std::ranges::any_of(quad, [&](const Vertex& corner) { return corner.color != quad[0].color; })) return true;

    // The quad must be a picture's rectangle, turned, scaled or sheared as a whole.
    const auto isCorner = [&](Vec2 uv) {
        return (uv.x == low.x || uv.x == high.x) && (uv.y == low.y || uv.y == high.y);
    };
    if (!std::ranges::all_of(quad, [&](const Vertex& corner) { return isCorner(corner.uv); })) return true;
    const Vec2 du1 = quad[1].uv - quad[0].uv, du2 = quad[2].uv - quad[0].uv;
    const float determinant = Cross(du1, du2);
    if (std::abs(determinant) < 1e-12F) return true;
    const Vec2 dp1 = quad[1].position - quad[0].position, dp2 = quad[2].position - quad[0].position;
    const Vec2 originUv = quad[0].uv, origin = quad[0].position;
    const auto place = [=](Vec2 uv) {
        const Vec2 d = uv - originUv;
        const float a = Cross(d, du2) / determinant, b = Cross(du1, d) / determinant;
        return origin + a * dp1 + b * dp2;
    };
    const Vec2 extent =
        glm::distance(place(quad[3].uv), quad[3].position) <= 1e-3F * glm::length(dp1 + dp2)
            ? Vec2(glm::length(place({high.x, low.y}) - place(low)), glm::length(place({low.x, high.y}) - place(low)))
            : Vec2(0);
    if (extent.x <= 0 || extent.y <= 0) return true;

    // Filtering reaches a texel beyond a pixel's centre, and a smaller picture's texel covers several. Taken up to a
    // power of two, the margin stays the same while a picture grows and shrinks a little, as it breathes, so that its
    // piece differs from frame to frame only in where it is.
    const Vec2 texels = (high - low) * Vec2(texture.Size());
    const float perPixel = std::max(texels.x / (extent.x * pixelsPerUnit), texels.y / (extent.y * pixelsPerUnit));
    const Vec2 margin = Vec2(2 + 2 * PowerOfTwoAtLeast(std::max(1.0F, perPixel))) / Vec2(texture.Size());
    const Vec2 from = glm::max(low, visible.Min() - margin), to = glm::min(high, visible.Max() + margin);
    if (from.x >= to.x || from.y >= to.y) return false;
    if (from == low && to == high) return true;
    for (Vertex& corner : quad) {
        corner.uv = {corner.uv.x == low.x ? from.x : to.x, corner.uv.y == low.y ? from.y : to.y};
    }
    for (Vertex& corner : quad) corner.position = place(corner.uv);
    return true;
}

/// Whether a quad shows its picture evenly, as the two triangles that draw it do: it is a parallelogram both where it
/// lies and in the picture, and its corners are all tinted alike.
bool IsEven(std::span<const Vertex> quad) {
    if (quad.size() != 4 ||
        std::ranges::any_of(quad, [&](const Vertex& corner) { return corner.color != quad[0].color; }))
        return false;
    const auto parallelogram = [&](auto corner, float tolerance) {
        const Vec2 a = corner(quad[0]), b = corner(quad[1]), c = corner(quad[2]), d = corner(quad[3]);
        const float size = std::max(glm::length(c - a), glm::length(d - b));
        return glm::length(a + c - b - d) <= tolerance * size;
    };
    return parallelogram([](const Vertex& corner) { return corner.position; }, 1e-4F) &&
           parallelogram([](const Vertex& corner) { return corner.uv; }, 1e-4F);
}

/// Whether the corners, in order round the edge, make an upright rectangle across which colour and texture
/// coordinates change evenly, exactly so.
bool IsEvenRectangle(std::span<const Vertex> corners) {
    if (corners.size() != 4) return false;
    const Vertex &a = corners[0], &b = corners[1], &c = corners[2], &d = corners[3];
    const bool upright = (a.position.x == b.position.x && c.position.x == d.position.x &&
                          b.position.y == c.position.y && a.position.y == d.position.y) ||
                         (a.position.y == b.position.y && c.position.y == d.position.y &&
                          b.position.x == c.position.x && a.position.x == d.position.x);
    if (!upright || a.uv - d.uv != b.uv - c.uv || a.uv - b.uv != d.uv - c.uv) return false;
    const auto even = [&](std::uint8_t Color32::*channel) {
        const int ca = a.color.*channel, cb = b.color.*channel, cc = c.color.*channel, cd = d.color.*channel;
        return ca - cd == cb - cc && ca - cb == cd - cc;
    };
    return even(&Color32::r) && even(&Color32::g) && even(&Color32::b) && even(&Color32::a);
}

/// Whether the corners are those of an upright rectangle, each once. They are compared with the lowest and highest
/// of them, not with the ends of their bounds: a rectangle's width added to its left rarely gives its right exactly.
bool IsUprightRectangle(std::span<const Vertex> corners) {
    if (corners.size() != 4) return false;
    Vec2 low = corners[0].position, high = low;
    for (const Vertex& corner : corners) low = glm::min(low, corner.position), high = glm::max(high, corner.position);
    unsigned seen = 0;
    for (const Vertex& corner : corners) {
        const Vec2 at = corner.position;
        if ((at.x != low.x && at.x != high.x) || (at.y != low.y && at.y != high.y)) return false;
        seen |= 1U << ((at.x == high.x ? 1 : 0) + (at.y == high.y ? 2 : 0));
    }
    return seen == 0b1111 && low.x < high.x && low.y < high.y;
}

/// Of a convex polygon that isn't an upright rectangle, as a turned page, a large upright rectangle inside it: the
/// best of those whose top and bottom lie on a few levels across it. Across a convex polygon, its left edge is
/// furthest right, and its right edge furthest left, at the top or the bottom of such a rectangle. None of any other.
Rect UprightRectangleInside(std::span<const Vertex> corners, Rect bounds) {
    if (corners.size() < 3 || !(bounds.width > 0) || !(bounds.height > 0)) return {};
    float turn = 0;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Vec2 a = corners[index].position, b = corners[(index + 1) % corners.size()].position;
        const Vec2 c = corners[(index + 2) % corners.size()].position;
        const float cross = Cross(b - a, c - b);
        if (cross * turn < 0) return {};
        if (cross != 0) turn = cross;
    }
    constexpr int Levels = 16;
    std::array<Vec2, Levels + 1> across{};  // From the left edge to the right, at each level.
    for (int level = 0; level <= Levels; ++level) {
        const float y = bounds.y + bounds.height * static_cast<float>(level) / Levels;
        Vec2 span(std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest());
        for (std::size_t index = 0; index < corners.size(); ++index) {
            const Vec2 a = corners[index].position, b = corners[(index + 1) % corners.size()].position;
            if ((a.y - y) * (b.y - y) > 0) continue;
            const float x = a.y == b.y ? a.x : a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
            span = {std::min({span.x, x, a.y == b.y ? b.x : x}), std::max({span.y, x, a.y == b.y ? b.x : x})};
        }
        across[level] = span;
    }
    Rect best;
    for (int low = 0; low < Levels; ++low) {
        for (int high = low + 1; high <= Levels; ++high) {
            const float left = std::max(across[low].x, across[high].x), right = std::min(across[low].y, across[high].y);
            const float height = bounds.height * static_cast<float>(high - low) / Levels;
            if (right > left && (right - left) * height > best.width * best.height) {
                best = {left, bounds.y + bounds.height * static_cast<float>(low) / Levels, right - left, height};
            }
        }
    }
    // A hair inside, for the rounding of the levels.
    const Vec2 hair = 1e-4F * bounds.Size();
    return best.width > 2 * hair.x && best.height > 2 * hair.y ? Rect::Between(best.Min() + hair, best.Max() - hair)
                                                               : Rect{};
}

}  // namespace

void DrawList::Begin(Rect view, Vec2 pixels, float degrees) {
    _view = view;
    _degrees = degrees;
    _pixels = pixels;
    _mesh.Clear();
    _batches.clear();
    _pieces.clear();
    _clips.clear();
    _masks.clear();
    _stencilLevel = 0;
    _shapingMask = false;
    _coversView = false;
}

bool DrawList::MaySee(const std::array<Vec2, 4>& corners) const {
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vec2 corner : corners) {
        const Vec2 upright = Upright(corner);
        low = glm::min(low, upright);
        high = glm::max(high, upright);
    }
    // A hair wider than what a polygon is tested with, for rounding.
    const Vec2 margin = _view.Size() * (_preparing ? 0.5F + 1e-3F : 1e-3F);
    return Overlap(Rect::Between(low, high), _view, margin);
}

float DrawList::ScreenPixelsPerUnit() const { return _view.height > 0 ? _pixels.y / _view.height : 0; }

void DrawList::AddQuad(const Quad& quad, const Asset<Texture>& texture, const Asset<Material>& material) {
    AddPolygon(quad, texture || !material ? texture : material->GetTexture(), material);
}

void DrawList::AddQuad(Quad quad, const Mat4& toWorld, const Asset<Texture>& texture, const Asset<Material>& material) {
    for (Vertex& corner : quad) corner.position = Transformed(toWorld, corner.position);
    AddQuad(quad, texture, material);
}

void DrawList::AddMesh(const Mesh& mesh, const Mat4& toWorld, const Asset<Texture>& texture,
                       const Asset<Material>& material) {
    const Asset<Texture>& shown = texture || !material ? texture : material->GetTexture();
    const std::span<const std::uint32_t> indices = mesh.triangles;
    for (std::size_t at = 0; at + 3 <= indices.size();) {
        // Two triangles that fan out from one corner go as a quad, so that a backdrop is known to fill the view.
        const bool isQuad = _clips.empty() && at + 6 <= indices.size() && indices[at + 3] == indices[at] &&
                            indices[at + 4] == indices[at + 2];
        Quad corners{mesh.vertices.at(indices[at]), mesh.vertices.at(indices[at + 1]),
                     mesh.vertices.at(indices[at + 2])};
        if (isQuad) corners[3] = mesh.vertices.at(indices[at + 5]);
        for (Vertex& corner : corners) corner.position = Transformed(toWorld, corner.position);
        AddPolygon(std::span(corners).first(isQuad ? 4 : 3), shown, material);
        at += isQuad ? 6 : 3;
    }
}

void DrawList::AddSprite(const Sprite& sprite, Rect rect, const Mat4& toWorld, Color color,
                         const Asset<Material>& material) {
    AddQuad(MakeQuad(rect, sprite.UvRect(), ToColor32(color)), toWorld, sprite.GetTexture(), material);
}

void DrawList::AddPolygon(std::span<const Vertex> corners, const Asset<Texture>& texture,
                          const Asset<Material>& material) {
    if (texture && !material && !_shapingMask && corners.size() == 4) {
        if (const std::optional<Color32> plain = PlainColorShown(corners, *texture, ScreenPixelsPerUnit())) {
            // Clear texels change nothing beneath them, as in the middle of a frame around a picture.
            if (plain->a == 0) return;
            Quad filled;
            std::ranges::copy(corners, filled.begin());
            for (Vertex& corner : filled) {
                corner.color = {Times(corner.color.r, plain->r), Times(corner.color.g, plain->g),
                                Times(corner.color.b, plain->b), 255};
            }
            return AddPolygon(filled, nullptr, nullptr);
        }
        if (texture->FadeAcross() && AddFade(corners, *texture->FadeAcross())) return;
        if (texture->FadeAround() && AddFadeAround(corners, *texture->FadeAround())) return;
        if (!_aroundPlain && AddAroundPlainMiddle(corners, texture)) return;
    }
    if (_degrees != 0) {
        _upright.assign(corners.begin(), corners.end());
        for (Vertex& corner : _upright) corner.position = Upright(corner.position);
        corners = _upright;
    }
    Quad cropped;
    if (texture && corners.size() == cropped.size() && !_shapingMask) {
        std::ranges::copy(corners, cropped.begin());
        if (!CropToVisible(cropped, *texture, material.get(), ScreenPixelsPerUnit())) return;
        corners = cropped;
    }
    const Rect bounds = BoundsOf(corners);
    // What is about to slide or fade in gets its picture decoded beforehand.
    if (texture && _preparing && Overlap(bounds, _view, _view.Size() / 2.0F)) texture->Prepare();
    if (bounds.width <= 0 || bounds.height <= 0 || !Overlap(bounds, _view)) return;
    const bool alwaysShows = _shapingMask || (material && material->GetBlend() == Blend::Replace);
    if (!alwaysShows && std::ranges::all_of(corners, [](const Vertex& corner) { return corner.color.a == 0; })) return;

    const int level = texture ? ShrinkLevel(corners, *texture) : 0;
    if (!Clip(corners)) return;

    const bool opaque = !_shapingMask && HidesWhatIsBeneath(corners, texture.get(), material.get());
    if (opaque && _masks.empty() && Fills(corners)) {
        _mesh.Clear();
        _batches.clear();
        _pieces.clear();
        _coversView = true;
    }

    Batch& batch = BatchFor(texture, material, opaque);
    const Rect drawn = BoundsOf(corners);
    const bool firstInBatch = batch.indexCount == 0;
    batch.bounds = firstInBatch ? drawn : Union(batch.bounds, drawn);
    if (opaque && _stencilLevel == 0) {
        // Inside another shape, only what could hide enough to be worth drawing around is looked for.
        constexpr float WorthHiding = 64;
        const Vec2 pixels = drawn.Size() * ScreenPixelsPerUnit();
        const Rect inside = IsUprightRectangle(corners) ? drawn
                            : pixels.x >= WorthHiding && pixels.y >= WorthHiding
                                ? UprightRectangleInside(corners, drawn)
                                : Rect{};
        if (inside.width * inside.height > batch.hides.width * batch.hides.height) batch.hides = inside;
    }
    Fingerprinter shape;
    shape.AddAll(corners);
    const auto first = static_cast<std::uint32_t>(_mesh.vertices.size());
    _pieces.push_back({drawn, shape.Value(), static_cast<std::uint32_t>(&batch - _batches.data()), first,
                       static_cast<std::uint32_t>(corners.size())});
    batch.level = firstInBatch || batch.level == level ? level : Batch::MixedLevels;
    batch.tinted |= std::ranges::any_of(corners, [](const Vertex& corner) { return corner.color != OpaqueWhite; });
    batch.rectangles = batch.rectangles && IsEvenRectangle(corners);
    _mesh.vertices.insert(_mesh.vertices.end(), corners.begin(), corners.end());
    for (std::uint32_t corner = 2; corner < corners.size(); ++corner) {
        _mesh.triangles.insert(_mesh.triangles.end(), {first, first + corner - 1, first + corner});
        batch.indexCount += 3;
    }
}

bool DrawList::AddFade(std::span<const Vertex> corners, const Texture::Fade& fade) {
    if (!IsEven(corners)) return false;
    float low = corners[0].uv.x, high = low;
    for (const Vertex& corner : corners) low = std::min(low, corner.uv.x), high = std::max(high, corner.uv.x);
    const Color32 tint = corners[0].color;
    const Color32 color{Times(tint.r, fade.color.r), Times(tint.g, fade.color.g), Times(tint.b, fade.color.b), 255};
    for (std::size_t stop = 0; stop + 1 < fade.stops.size(); ++stop) {
        const Vec2 from = fade.stops[stop], to = fade.stops[stop + 1];
        if (to.x <= low || from.x >= high || to.x <= from.x || (from.y == 0 && to.y == 0)) continue;
        const auto after = [&](const Vertex& corner) { return corner.uv.x - from.x; };
        const auto before = [&](const Vertex& corner) { return to.x - corner.uv.x; };
        _fade.assign(corners.begin(), corners.end());
        KeepWhere(_fade, after, _fadeScratch);
        KeepWhere(_fade, before, _fadeScratch);
        if (_fade.size() < 3) continue;
        for (Vertex& corner : _fade) {
            const float along = std::clamp((corner.uv.x - from.x) / (to.x - from.x), 0.0F, 1.0F);
            const float opacity = Lerp(from.y, to.y, along) * static_cast<float>(tint.a) / 255;
            corner.color = color;
            corner.color.a = static_cast<std::uint8_t>(std::lround(std::clamp(opacity, 0.0F, 255.0F)));
        }
        AddPolygon(_fade, nullptr, nullptr);
    }
    return true;
}

bool DrawList::AddFadeAround(std::span<const Vertex> corners, const Texture::Fade& fade) {
    if (!IsEven(corners)) return false;
    const Vec2 across = corners[1].position - corners[0].position, up = corners[3].position - corners[0].position;
    const Vec2 acrossUv = corners[1].uv - corners[0].uv, upUv = corners[3].uv - corners[0].uv;
    const float determinant = Cross(acrossUv, upUv), pixelsPerUnit = ScreenPixelsPerUnit();
    if (determinant == 0 || std::min(glm::length(across), glm::length(up)) * pixelsPerUnit < SmallestSplit)
        return false;
    // Where a place in the picture is drawn, and the largest radius of its circle on the screen, in pixels.
    const auto placed = [&](Vec2 uv) {
        const Vec2 from = uv - corners[0].uv;
        return corners[0].position + across * (Cross(from, upUv) / determinant) +
               up * (Cross(acrossUv, from) / determinant);
    };
    const float radius = std::max(glm::length(placed({1, 0.5F}) - placed({0, 0.5F})),
                                  glm::length(placed({0.5F, 1}) - placed({0.5F, 0}))) /
                         2 * pixelsPerUnit;
    // A side of n is within half a pixel of the circle when 1 - cos(pi / n) <= 0.5 / radius.
    constexpr int FewestSides = 16, MostSides = 256;
    const int sides = std::clamp(static_cast<int>(std::ceil(std::numbers::pi_v<float> * std::sqrt(radius))) / 8 * 8 + 8,
                                 FewestSides, MostSides);
    Vec2 low = corners[0].uv, high = low;
    for (const Vertex& corner : corners) low = glm::min(low, corner.uv), high = glm::max(high, corner.uv);
    const Color32 tint = corners[0].color;
    const Color32 color{Times(tint.r, fade.color.r), Times(tint.g, fade.color.g), Times(tint.b, fade.color.b), 255};
    const auto shade = [&](Vertex& corner) {
        const float at = glm::length(corner.uv - 0.5F) * 2;
        const auto after = std::ranges::upper_bound(fade.stops, at, {}, &Vec2::x);
        float opacity = 0;
        if (after == fade.stops.begin()) opacity = after->y;
        if (after != fade.stops.begin() && after != fade.stops.end()) {
            const Vec2 from = *(after - 1), to = *after;
            opacity = Lerp(from.y, to.y, std::clamp((at - from.x) / (to.x - from.x), 0.0F, 1.0F));
        }
        corner.color = color;
        corner.color.a = static_cast<std::uint8_t>(
            std::lround(std::clamp(opacity * static_cast<float>(tint.a) / 255, 0.0F, 255.0F)));
    };
    const auto point = [&](float distance, int side) {
        const float angle =
            2 * std::numbers::pi_v<float> * static_cast<float>(side % sides) / static_cast<float>(sides);
        const Vec2 uv = Vec2(0.5F) + Vec2(std::cos(angle), std::sin(angle)) * (distance / 2);
        return Vertex{placed(uv), uv, color};
    };
    for (std::size_t stop = 0; stop + 1 < fade.stops.size(); ++stop) {
        const Vec2 from = fade.stops[stop], to = fade.stops[stop + 1];
        if (to.x <= from.x || (from.y == 0 && to.y == 0)) continue;
        // Cut to what the quad shows of the picture only where the ring reaches past it.
        const bool inside = glm::all(glm::greaterThanEqual(Vec2(0.5F - to.x / 2), low)) &&
                            glm::all(glm::lessThanEqual(Vec2(0.5F + to.x / 2), high));
        for (int side = 0; side < sides; ++side) {
            _fade.clear();
            if (from.x > 0) _fade.push_back(point(from.x, side));
            _fade.push_back(point(to.x, side));
            _fade.push_back(point(to.x, side + 1));
            _fade.push_back(from.x > 0 ? point(from.x, side + 1) : point(0, 0));
            if (!inside) {
                for (int axis = 0; axis < 2; ++axis) {
                    KeepWhere(
                        _fade, [&](const Vertex& corner) { return corner.uv[axis] - low[axis]; }, _fadeScratch);
                    KeepWhere(
                        _fade, [&](const Vertex& corner) { return high[axis] - corner.uv[axis]; }, _fadeScratch);
                }
                if (_fade.size() < 3) continue;
            }
            for (Vertex& corner : _fade) shade(corner);
            AddPolygon(_fade, nullptr, nullptr);
        }
    }
    return true;
}

bool DrawList::AddAroundPlainMiddle(std::span<const Vertex> corners, const Asset<Texture>& texture) {
    const std::optional<Texture::Plain>& plain = texture->PlainMiddle();
    if (!plain || plain->color.a != 255 || !IsEven(corners) || corners[0].color.a != 255) return false;
    // Drawn upright and uncut, a picture is copied about as quickly as a colour is filled.
    const auto upright = [](const std::array<Vec2, 4>& clip) {
        return (clip[0].x == clip[1].x && clip[1].y == clip[2].y && clip[2].x == clip[3].x && clip[3].y == clip[0].y) ||
               (clip[0].y == clip[1].y && clip[1].x == clip[2].x && clip[2].y == clip[3].y && clip[3].x == clip[0].x);
    };
    if (_degrees == 0 && IsUprightRectangle(corners) && std::ranges::all_of(_clips, upright)) return false;
    // A smaller picture of it would be sampled around the middle in other ways than the whole.
    if (ShrinkLevel(corners, *texture) != 0) return false;
    const float pixelsPerUnit = ScreenPixelsPerUnit();
    for (std::size_t edge = 0; edge < 2; ++edge) {
        if (glm::length(corners[edge + 1].position - corners[edge].position) * pixelsPerUnit < SmallestSplit)
            return false;
    }
    Vec2 low = corners[0].uv, high = low;
    for (const Vertex& corner : corners) low = glm::min(low, corner.uv), high = glm::max(high, corner.uv);
    // Filtering reaches a texel beyond the middle, and further from a smaller picture of it.
    const float perPixel = glm::length((corners[1].uv - corners[0].uv) * Vec2(texture->Size())) /
                           (glm::length(corners[1].position - corners[0].position) * pixelsPerUnit);
    const float reach = texture->Options().mipmaps ? 2 + 4 * PowerOfTwoAtLeast(std::max(1.0F, perPixel)) : 2;
    const Vec2 margin = Vec2(reach) / Vec2(texture->Size());
    const Vec2 from = glm::max(plain->uv.Min() + margin, low), to = glm::min(plain->uv.Max() - margin, high);
    if (from.x >= to.x || from.y >= to.y || (to - from).x * (to - from).y * 4 < (high - low).x * (high - low).y)
        return false;

    // Below the middle and above it, then on either side of it and the middle itself, each cut from the same band so
    // that the parts meet exactly.
    const auto cut = [&](std::vector<Vertex>& part, int axis, float at, bool below) {
        const auto side = [&](const Vertex& corner) { return below ? at - corner.uv[axis] : corner.uv[axis] - at; };
        KeepWhere(part, side, _partScratch);
    };
    _parts.resize(5);
    for (std::vector<Vertex>& part : _parts) part.assign(corners.begin(), corners.end());
    cut(_parts[0], 1, from.y, true);
    cut(_parts[1], 1, to.y, false);
    for (std::size_t index = 2; index < 5; ++index) {
        cut(_parts[index], 1, from.y, false);
        cut(_parts[index], 1, to.y, true);
    }
    cut(_parts[2], 0, from.x, true);
    cut(_parts[3], 0, to.x, false);
    cut(_parts[4], 0, from.x, false);
    cut(_parts[4], 0, to.x, true);
    for (Vertex& corner : _parts[4]) {
        corner.color = {Times(corner.color.r, plain->color.r), Times(corner.color.g, plain->color.g),
                        Times(corner.color.b, plain->color.b), 255};
    }
    _aroundPlain = true;
    for (std::size_t index = 0; index < 4; ++index) {
        if (_parts[index].size() >= 3) AddPolygon(_parts[index], texture, nullptr);
    }
    _aroundPlain = false;
    if (_parts[4].size() >= 3) AddPolygon(_parts[4], nullptr, nullptr);
    return true;
}

bool DrawList::Clip(std::span<const Vertex>& corners) {
    if (_clips.empty()) return true;
    _clipped.assign(corners.begin(), corners.end());
    for (const auto& clip : _clips) {
        if (Cross(clip[2] - clip[0], clip[3] - clip[1]) == 0) return false;
        for (std::size_t edge = 0; edge < clip.size(); ++edge) {
            KeepLeft(_clipped, clip[edge], clip[(edge + 1) % clip.size()], _clipScratch);
        }
    }
    if (_clipped.size() < 3) return false;
    corners = _clipped;
    return true;
}

int DrawList::ShrinkLevel(std::span<const Vertex> corners, const Texture& texture) const {
    if (!texture.Options().mipmaps) return 0;
    const float scale = ScreenPixelsPerUnit();
    // Of texels to pixels along two sides, squared.
    std::array<float, 2> ratios{};
    for (const std::size_t edge : {0, 1}) {
        const Vec2 texels = (corners[edge + 1].uv - corners[edge].uv) * Vec2(texture.Size());
        const Vec2 pixels = (corners[edge + 1].position - corners[edge].position) * scale;
        // A side of no length, as where a cut passes through a corner, says nothing of how much it shrinks.
        if (glm::dot(texels, texels) <= 4.1F * glm::dot(pixels, pixels) || !(glm::dot(pixels, pixels) > 0)) return 0;
        ratios[edge] = glm::dot(texels, texels) / glm::dot(pixels, pixels);
    }
    // The device takes the larger side, less half a level, and the nearest level above that.
    const int last = static_cast<int>(std::log2(static_cast<float>(std::max(texture.Width(), texture.Height()))));
    const float halvings = std::min(0.5F * std::log2(std::max(ratios[0], ratios[1])), static_cast<float>(last) + 1);
    return std::clamp(static_cast<int>(std::ceil(halvings)) - 1, 1, std::max(last, 1));
}

bool DrawList::Fills(std::span<const Vertex> corners) const {
    if (corners.size() != 4) return false;
    // Only the centres of the outermost pixels need to be covered.
    const Vec2 inset = _view.Size() / _pixels / 4.0F;
    const float winding = Cross(corners[2].position - corners[0].position, corners[3].position - corners[1].position);
    for (const Vertex& point : MakeQuad(Rect::Between(_view.Min() + inset, _view.Max() - inset))) {
        for (std::size_t edge = 0; edge < corners.size(); ++edge) {
            const Vec2 from = corners[edge].position, to = corners[(edge + 1) % corners.size()].position;
            if (Cross(to - from, point.position - from) * winding <= 0) return false;
        }
    }
    return true;
}

DrawList::Batch& DrawList::BatchFor(const Asset<Texture>& texture, const Asset<Material>& material, bool opaque) {
    const Stencil stencil = _shapingMask ? Stencil::Raise : _stencilLevel > 0 ? Stencil::Test : Stencil::Ignore;
    const auto nextIndex = static_cast<std::uint32_t>(_mesh.triangles.size());
    if (!_batches.empty()) {
        Batch& last = _batches.back();
        if (last.texture == texture && last.material == material && last.opaque == opaque && last.stencil == stencil &&
            last.stencilLevel == _stencilLevel && last.firstIndex + last.indexCount == nextIndex) {
            return last;
        }
    }
    return _batches.emplace_back(Batch{.texture = texture,
                                       .material = material,
                                       .opaque = opaque,
                                       .stencil = stencil,
                                       .stencilLevel = _stencilLevel,
                                       .firstIndex = nextIndex});
}

void DrawList::AddMaskStep(std::uint64_t step) {
    Fingerprinter hash;
    hash.Add(step, _stencilLevel);
    _pieces.push_back({_view, hash.Value()});
}

void DrawList::PushClip(const std::array<Vec2, 4>& corners) {
    auto& clip = _clips.emplace_back(corners);
    for (Vec2& corner : clip) corner = Upright(corner);
    if (Cross(clip[2] - clip[0], clip[3] - clip[1]) < 0) std::ranges::reverse(clip);
}

void DrawList::PopClip() {
    if (!_clips.empty()) _clips.pop_back();
}

void DrawList::BeginMask() {
    AddMaskStep(1);
    _masks.push_back({_batches.size(), _batches.size(), _pieces.size() - 1, 0});
    _shapingMask = true;
}

void DrawList::EndMask(bool showInside) {
    if (!_shapingMask) return;
    AddMaskStep(showInside ? 2 : 3);
    Mask& mask = _masks.back();
    mask.shapedPiece = _pieces.size() - 1;
    mask.endBatch = _batches.size();
    if (!showInside) {
        // Raise the whole view first, and let the shape lower its part again.
        const auto shape = _batches.begin() + static_cast<std::ptrdiff_t>(mask.firstBatch);
        for (Batch& batch : std::span(shape, _batches.end())) {
            batch.stencil = Stencil::Lower;
            ++batch.stencilLevel;
        }
        _batches.insert(shape, {.stencil = Stencil::Raise,
                                .stencilLevel = _stencilLevel,
                                .firstIndex = static_cast<std::uint32_t>(_mesh.triangles.size()),
                                .indexCount = 6,
                                .bounds = _view});
        for (Piece& piece : _pieces) {
            if (piece.batch != Piece::NoBatch && piece.batch >= mask.firstBatch) ++piece.batch;
        }
        _mesh.AddQuad(MakeQuad(_view));
        mask.endBatch = mask.firstBatch + 1;
    }
    _shapingMask = false;
    ++_stencilLevel;
}

void DrawList::PopMask() {
    if (_masks.empty() || _shapingMask) return;
    AddMaskStep(4);
    // A mask changes only what is drawn in it, its shape included: the pixels of something drawn in it, shown or hidden
    // by it, lie within the thing's own bounds, and its steps need touch no more than those.
    const Mask& mask = _masks.back();
    std::optional<Rect> inside;
    for (std::size_t index = mask.beginPiece + 1; index + 1 < _pieces.size(); ++index) {
        if (index == mask.shapedPiece) continue;
        const Rect bounds = _pieces[index].bounds;
        inside = inside ? Union(*inside, bounds) : bounds;
    }
    for (const std::size_t step : {mask.beginPiece, mask.shapedPiece, _pieces.size() - 1}) {
        _pieces[step].bounds = inside.value_or(Rect{});
    }
    for (std::size_t index = _masks.back().firstBatch; index < _masks.back().endBatch; ++index) {
        Batch undo = _batches[index];
        undo.stencil = Stencil::Lower;
        undo.stencilLevel = _stencilLevel;
        _batches.push_back(std::move(undo));
    }
    _masks.pop_back();
    --_stencilLevel;
}

Rect DrawList::ShownPart(const Piece& piece, const Texture& texture, Damage::Box texels) const {
    if (piece.batch == Piece::NoBatch || texels.IsEmpty()) return {};
    const Batch& batch = _batches[piece.batch];
    const Material* material = batch.material.get();
    if (batch.texture.get() != &texture || (material && material->GetShader()) ||
        texture.Options().wrap == TextureWrap::Repeat || piece.cornerCount < 3) {
        return piece.bounds;
    }
    // The texture coordinates as sampled, and the affine map from them to the corners, if there is one.
    const Material::TextureSlot& slot = material ? material->Slot(Material::MainTexture) : Material::TextureSlot();
    const std::span<const Vertex> corners = std::span(_mesh.vertices).subspan(piece.firstCorner, piece.cornerCount);
    const auto sampled = [&](const Vertex& corner) { return corner.uv * slot.scale + slot.offset; };
    const Vec2 origin = sampled(corners[0]), du1 = sampled(corners[1]) - origin, du2 = sampled(corners[2]) - origin;
    const float determinant = Cross(du1, du2);
    if (!(std::abs(determinant) > 1e-12F)) return piece.bounds;
    const Vec2 dp1 = corners[1].position - corners[0].position, dp2 = corners[2].position - corners[0].position;
    const auto place = [&](Vec2 uv) {
        const Vec2 d = uv - origin;
        return corners[0].position + Cross(d, du2) / determinant * dp1 + Cross(du1, d) / determinant * dp2;
    };
    const float tolerance = 1e-3F * (piece.bounds.width + piece.bounds.height);
    Vec2 low = origin, high = origin;
    for (const Vertex& corner : corners) {
        if (!(glm::distance(place(sampled(corner)), corner.position) <= tolerance)) return piece.bounds;
        low = glm::min(low, sampled(corner)), high = glm::max(high, sampled(corner));
    }

    // Filtering reaches a texel beyond a pixel's centre, and a texel of a smaller picture (a mipmap's) covers several.
    const Vec2 size(texture.Size());
    const Vec2 perUnit = _pixels / _view.Size();
    const auto pixelsAlong = [&](Vec2 step) { return glm::length((place(origin + step) - place(origin)) * perUnit); };
    const float texelsPerPixel = std::max(size.x / pixelsAlong({1, 0}), size.y / pixelsAlong({0, 1}));
    const Vec2 margin(2 + 2 * std::max(1.0F, std::isfinite(texelsPerPixel) ? texelsPerPixel : 1.0F));
    // The texels at an edge are drawn over all that lies beyond it.
    Vec2 from = (Vec2(texels.min) - margin) / size, to = (Vec2(texels.max) + margin) / size;
    for (int axis = 0; axis < 2; ++axis) {
        if (texels.min[axis] <= 0) from[axis] = low[axis];
        if (texels.max[axis] >= texture.Size()[axis]) to[axis] = high[axis];
    }
    from = glm::max(from, low), to = glm::min(to, high);
    if (from.x >= to.x || from.y >= to.y) return {};
    Vec2 min = place(from), max = min;
    for (const Vec2 uv : {Vec2(to.x, from.y), Vec2(from.x, to.y), to}) {
        min = glm::min(min, place(uv)), max = glm::max(max, place(uv));
    }
    min = glm::max(min, piece.bounds.Min()), max = glm::min(max, piece.bounds.Max());
    if (min.x >= max.x || min.y >= max.y) return {};
    return Rect::Between(min, max);
}

bool DrawList::UsesStencil() const {
    return std::ranges::any_of(_batches, [](const Batch& batch) { return batch.stencil != Stencil::Ignore; });
}

std::uint64_t DrawList::Batch::Fingerprint(bool withPictures) const {
    Fingerprinter hash;
    const std::uint64_t picture = !texture ? 0 : withPictures ? texture->Revision() : texture->Identity();
    hash.Add(picture, material ? material->Fingerprint(withPictures) : 0, stencil, stencilLevel);
    hash.Add(opaque, tinted, level);
    return hash.Value();
}

std::uint64_t DrawList::Fingerprint() const {
    Fingerprinter hash;
    hash.Add(_view, _pixels, _degrees);
    for (const Piece& piece : _pieces) hash.Add(piece.shape);
    for (const Batch& batch : _batches) hash.Add(batch.Fingerprint(), batch.firstIndex, batch.indexCount);
    return hash.Value();
}

}  // namespace Morwick

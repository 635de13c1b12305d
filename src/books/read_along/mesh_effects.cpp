/*
 * Reveals a label by rewriting its vertices whenever the mesh is built. The base keeps a progress
 * value for each started glyph, raises these in `OnUpdate` and asks for a new mesh; `ModifyMesh`
 * then passes the vertices to the derived class, which turns progress into `uv2`, colour or
 * position. Glyphs are known only once a mesh has been built, so `StartUpTo` starts nothing right
 * after a reset.
 */
#include "books/read_along/mesh_effects.h"

#include <algorithm>

#include "runtime/core/random.h"
#include "runtime/text/glyph_atlas.h"

namespace Morwick::Books {

namespace {

struct MaskingMaterial {
    Asset<Material> material = GlyphAtlas::MakeMaterial("void main() { fragColor = vColor * Coverage() * vUv1.x; }");
};

}  // namespace

void TextMeshEffectBase::OnCreated() {
    auto& label = Get<Graphic>();
    if (!label.GetMaterial()) label.SetMaterial(PerRun<MaskingMaterial>().material);
    label.GetMaterial()->SetTexture(Material::MainTexture, label.MainTexture());
}

void TextMeshEffectBase::ResetProgress() {
    _vertices.clear();
    _charsProgress.clear();
    _isFinished = false;
    SetFillInstantly(false);
}

void TextMeshEffectBase::SetFillInstantly(bool fill) {
    _fillInstantly = fill;
    InvalidateMesh();
}

void TextMeshEffectBase::StartUpTo(int glyphIndex) {
    const std::size_t count = std::min<std::size_t>(std::max(glyphIndex + 1, 0), GlyphCount());
    // The list only grows, so a lower index never takes back a started glyph. Index 4 with ten
    // glyphs makes five entries; a negative one makes none.
    if (count > _charsProgress.size()) _charsProgress.resize(count);
}

void TextMeshEffectBase::OnUpdate() {
    if (_isFinished) return;
    const float gain = Time::Delta() * std::clamp(Speed, 0.01F, 100.0F);
    for (float& progress : _charsProgress) progress = std::min(progress + gain, 1.0F);
    // The last glyph is never ahead of the others, as all gain alike and it started no earlier;
    // when it is at 1, so are they. The cap makes the comparison exact.
    _isFinished = !_charsProgress.empty() && _charsProgress.size() >= GlyphCount() && _charsProgress.back() == 1;
    InvalidateMesh();
}

void TextMeshEffectBase::ModifyMesh(std::vector<GraphicVertex>& triangles) {
    // Copied before the changes, since `GlyphCount` and the zoom effect need the untouched mesh.
    _vertices = triangles;
    for (std::size_t index = 0; index < triangles.size(); ++index) {
        const std::size_t glyph = index / VerticesPerGlyph;
        GraphicVertex& vertex = triangles[index];
        const bool started = glyph < _charsProgress.size();
        if (!started) vertex = ProcessVertexBeforeEffect(vertex);
        // Under instant fill an unstarted glyph goes through both steps, so the second must set
        // again whatever the first wiped.
        if (started || _fillInstantly) {
            vertex = ProcessVertexEffect(vertex, index, _fillInstantly ? 1 : _charsProgress[glyph]);
        }
    }
}

GraphicVertex MaskedText::ProcessVertexBeforeEffect(GraphicVertex vertex) {
    vertex.uv2 = {};
    return vertex;
}

GraphicVertex MaskedText::ProcessVertexEffect(GraphicVertex vertex, std::size_t /*vertexIndex*/, float progress) {
    vertex.uv2 = {progress, vertex.uv.y};
    return vertex;
}

void MaskedColorText::Describe(Type<MaskedColorText>& type) {
    type.Base<TextMeshEffectBase>()
        .Field("UseMask", &MaskedColorText::UseMask)
        .Field("ColorsFrom", &MaskedColorText::ColorsFrom)
        .Field("ColorsTo", &MaskedColorText::ColorsTo);
}

void MaskedColorText::ResetProgress() {
    TextMeshEffectBase::ResetProgress();
    _colors.clear();
}

GraphicVertex MaskedColorText::ProcessVertexBeforeEffect(GraphicVertex vertex) {
    vertex.color = {};
    return vertex;
}

GraphicVertex MaskedColorText::ProcessVertexEffect(GraphicVertex vertex, std::size_t vertexIndex, float progress) {
    const auto channel = [this] { return static_cast<std::uint8_t>(Random::Range(ColorsFrom, ColorsTo)); };
    while (_colors.size() < GlyphCount()) _colors.push_back({channel(), channel(), channel(), 255});
    vertex.color = _colors[vertexIndex / VerticesPerGlyph];
    vertex.uv2 = {UseMask ? progress : 1, vertex.uv.y};
    return vertex;
}

void MaskedZoomText::Describe(Type<MaskedZoomText>& type) {
    type.Base<TextMeshEffectBase>()
        .Field("ScaleRatio", &MaskedZoomText::ScaleRatio)
        .Field("UseMask", &MaskedZoomText::UseMask);
}

void MaskedZoomText::ResetProgress() {
    TextMeshEffectBase::ResetProgress();
    _startVertices.clear();
}

GraphicVertex MaskedZoomText::ProcessVertexBeforeEffect(GraphicVertex vertex) {
    vertex.color = {};
    vertex.uv2 = {};
    return vertex;
}

GraphicVertex MaskedZoomText::ProcessVertexEffect(GraphicVertex vertex, std::size_t vertexIndex, float progress) {
    // Taken again only when the vertex count changes or after a reset, so a new text of equal
    // length relies on `ResetProgress`.
    if (_startVertices.size() != Vertices().size()) {
        _startVertices = Vertices();
        _centers.assign(GlyphCount(), Vec3(0));
        for (std::size_t index = 0; index < _startVertices.size(); ++index) {
            _centers[index / VerticesPerGlyph] += _startVertices[index].position / float{VerticesPerGlyph};
        }
    }
    // The shift is the same for a glyph's six vertices, so it moves without changing size. With
    // ratio 0.95, a centre at x 200 and progress 0.5, it is 200 * 0.05 * 0.5 = 5.
    const Vec3 shift = _centers[vertexIndex / VerticesPerGlyph] * (1 - ScaleRatio) * (1 - progress);
    vertex.position = _startVertices[vertexIndex].position + shift;
    vertex.color = _startVertices.front().color;
    vertex.uv2 = {UseMask ? progress : 1, vertex.uv.y};
    return vertex;
}

}  // namespace Morwick::Books

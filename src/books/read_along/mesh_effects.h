#pragma once

#include <vector>

#include "runtime/ui/graphic.h"

namespace Morwick::Books {

/// Reveals its object's label glyph by glyph: a glyph that has been started gains progress from 0 to 1.
class TextMeshEffectBase : public MeshModifier {
public:
    static void Describe(Type<TextMeshEffectBase>& type) { type.Field("Speed", &TextMeshEffectBase::Speed); }

    virtual void Init() {}
    /// Hides every glyph again.
    virtual void ResetProgress();
    /// Starts the glyphs up to this one. Blanks are no glyphs.
    void StartUpTo(int glyphIndex);
    /// Shows every glyph whole, until the next reset.
    void SetFillInstantly(bool fill);
    bool IsFinished() const { return _isFinished; }

    void ModifyMesh(std::vector<GraphicVertex>& triangles) override;

    float Speed = 1;  ///< Progress a second, from 0.01 to 100.

protected:
    static constexpr std::size_t VerticesPerGlyph = 6;

    TextMeshEffectBase() = default;

    virtual GraphicVertex ProcessVertexBeforeEffect(GraphicVertex vertex) { return vertex; }
    virtual GraphicVertex ProcessVertexEffect(GraphicVertex vertex, std::size_t /*vertexIndex*/, float /*progress*/) {
        return vertex;
    }

    /// The last mesh as the label built it.
    const std::vector<GraphicVertex>& Vertices() const { return _vertices; }
    std::size_t GlyphCount() const { return _vertices.size() / VerticesPerGlyph; }

private:
    /// A label without a material gets one that shows each glyph in proportion to its progress.
    void OnCreated() override;
    void OnUpdate() override;

    std::vector<GraphicVertex> _vertices;
    std::vector<float> _charsProgress;
    bool _isFinished = false;
    bool _fillInstantly = false;
};

/// Fades the glyphs in.
class MaskedText final : public TextMeshEffectBase {
private:
    GraphicVertex ProcessVertexBeforeEffect(GraphicVertex vertex) override;
    GraphicVertex ProcessVertexEffect(GraphicVertex vertex, std::size_t vertexIndex, float progress) override;
};

/// Shows each glyph in a random colour.
class MaskedColorText final : public TextMeshEffectBase {
public:
    static void Describe(Type<MaskedColorText>& type);

    void ResetProgress() override;

    bool UseMask = true;  ///< Also fades the glyphs in.
    int ColorsFrom = 100;
    int ColorsTo = 255;  ///< Excluded.

private:
    GraphicVertex ProcessVertexBeforeEffect(GraphicVertex vertex) override;
    GraphicVertex ProcessVertexEffect(GraphicVertex vertex, std::size_t vertexIndex, float progress) override;

    std::vector<Color32> _colors;
};

/// Moves each glyph in to its place from a little further out.
class MaskedZoomText final : public TextMeshEffectBase {
public:
    static void Describe(Type<MaskedZoomText>& type);

    void ResetProgress() override;

    float ScaleRatio = 0.95F;
    bool UseMask = true;

private:
    GraphicVertex ProcessVertexBeforeEffect(GraphicVertex vertex) override;
    GraphicVertex ProcessVertexEffect(GraphicVertex vertex, std::size_t vertexIndex, float progress) override;

    std::vector<GraphicVertex> _startVertices;
    std::vector<Vec3> _centers;
};

}  // namespace Morwick::Books

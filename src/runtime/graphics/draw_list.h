#pragma once

#include <span>

#include "runtime/graphics/material.h"
#include "runtime/graphics/mesh.h"
#include "runtime/graphics/sprite.h"

namespace Morwick {

/// What is to be drawn, back to front. Neighbours with the same texture and material become one draw call, and what is
/// transparent or out of view is left out. Positions are in the world, or in screen pixels for an overlay.
///
/// An empty texture stands for the material's `_MainTex`, or else white; an empty material for plain blending.
class DrawList {
public:
    /// The part of the world that is in view, and the screen pixels that one unit of it takes.
    Rect View() const { return _view; }
    /// How far the view is turned about its centre.
    float Degrees() const { return _degrees; }
    float ScreenPixelsPerUnit() const;

    void AddQuad(const Quad& quad, const Asset<Texture>& texture, const Asset<Material>& material = nullptr);
    /// The same for a quad in an object's own space.
    void AddQuad(Quad quad, const Mat4& toWorld, const Asset<Texture>& texture,
                 const Asset<Material>& material = nullptr);
    void AddMesh(const Mesh& mesh, const Mat4& toWorld, const Asset<Texture>& texture,
                 const Asset<Material>& material = nullptr);
    /// Stretches a sprite over `rect` of an object's own space. A negative width or height mirrors it.
    void AddSprite(const Sprite& sprite, Rect rect, const Mat4& toWorld, Color color,
                   const Asset<Material>& material = nullptr);

    /// Until `PopClip`, cuts everything to a convex outline, such as a turned rectangle. Clips nest. They are worked
    /// out before drawing and cost no draw call, so prefer one to a mask.
    void PushClip(const std::array<Vec2, 4>& corners);
    void PopClip();

    /// What is added between `BeginMask` and `EndMask` is not shown, but makes a shape of its texels that are at least
    /// half opaque. Until `PopMask`, only what lies inside that shape (or outside it) is drawn. Masks nest.
    void BeginMask();
    void EndMask(bool showInside = true);
    void PopMask();

    // For the frame's renderer.

    /// What a batch does with the stencil buffer, at the level `Batch::stencilLevel`.
    enum class Stencil : std::uint8_t { Ignore, Test, Raise, Lower };

    /// One draw call.
    struct Batch {
        static constexpr int MixedLevels = -1;

        Asset<Texture> texture;
        Asset<Material> material;
        bool opaque = false;  ///< Needs no blending.
        bool tinted = false;  ///< Some vertex isn't white.
        /// Each polygon an upright rectangle across which colour and texture coordinates change evenly, which the
        /// software rasterizer draws more quickly than triangles.
        bool rectangles = true;
        /// The halving of its texture that all of it is shown from, 0 being the texture itself, or `MixedLevels`
        /// when what it shows is shrunk by different amounts, and each pixel is sampled from the halving that suits it.
        int level = 0;
        Stencil stencil = Stencil::Ignore;
        int stencilLevel = 0;
        std::uint32_t firstIndex = 0, indexCount = 0;
        Rect bounds;  ///< Of all that it draws, in the upright view.
        /// The largest upright rectangle that it covers wholly with something opaque, in the upright view; so what
        /// is beneath need not be drawn there.
        Rect hides;

        /// Equal for two batches that draw their triangles alike. Without the pictures, a texture counts as itself
        /// whatever it shows: what changed in it is found apart (see `ShownPart`).
        std::uint64_t Fingerprint(bool withPictures = true) const;
    };

    /// One polygon, in the order of drawing, or a step of a mask that changes what later polygons show.
    struct Piece {
        static constexpr std::uint32_t NoBatch = ~std::uint32_t{0};

        Rect bounds;              ///< In the upright view: all that it can change.
        std::uint64_t shape = 0;  ///< Of its corners, or of the mask's step.
        std::uint32_t batch = NoBatch;
        std::uint32_t firstCorner = 0, cornerCount = 0;  ///< In `Geometry()`.
    };

    /// Empties the list, to show `view`, turned about its centre by `degrees`, in a rectangle of `pixels`.
    void Begin(Rect view, Vec2 pixels, float degrees = 0);
    /// Whether what is added near the view has its picture decoded beforehand, as what is about to slide in (on). A
    /// list whose view reaches far beyond the screen's leaves that to the list that draws the screen.
    void SetPreparing(bool preparing) { _preparing = preparing; }
    /// Whether anything inside the shape of these corners could be drawn, or have its picture decoded beforehand: if
    /// not, what lies wholly inside it needn't be added.
    bool MaySee(const std::array<Vec2, 4>& corners) const;
    const Mesh& Geometry() const { return _mesh; }
    const std::vector<Batch>& Batches() const { return _batches; }
    /// Two lists with the same pieces, the same batches and the same view give the same picture.
    const std::vector<Piece>& Pieces() const { return _pieces; }
    /// The part of the upright view in which a piece of a batch that draws with `texture` shows the rectangle
    /// `texels` of it, with a margin for filtering: all of the piece when its batch samples the texture other than by
    /// its corners' texture coordinates (through a shader, say), or when those don't map onto the corners' places.
    Rect ShownPart(const Piece& piece, const Texture& texture, Damage::Box texels) const;
    /// Whether it starts with something opaque that fills the view, so that nothing beneath need be drawn or cleared.
    bool CoversView() const { return _coversView; }
    bool UsesStencil() const;
    /// Equal for two lists that give the same picture.
    std::uint64_t Fingerprint() const;

private:
    /// The batches that raised the stencil level, and must be drawn again to lower it.
    struct Mask {
        std::size_t firstBatch = 0, endBatch = 0;
        /// Its steps among the pieces: where it begins and where its shape ends.
        std::size_t beginPiece = 0, shapedPiece = 0;
    };

    void AddPolygon(std::span<const Vertex> corners, const Asset<Texture>& texture, const Asset<Material>& material);
    Batch& BatchFor(const Asset<Texture>& texture, const Asset<Material>& material, bool opaque);
    /// A mask's step touches everything in view until the mask is popped, and then only what was drawn in it.
    void AddMaskStep(std::uint64_t step);
    Vec2 Upright(Vec2 point) const { return _view.Center() + Turned(point - _view.Center(), -_degrees); }
    /// 0 unless the polygon shows its texture at less than half its size: then the halving of the texture that the
    /// device would sample it from, the largest that is no smaller than what is shown.
    int ShrinkLevel(std::span<const Vertex> corners, const Texture& texture) const;
    /// Draws a quad of a picture that fades across as strips of its colour, from each stop of the fade to the next,
    /// shaded by their corners: the software rasterizer fills a shaded colour much more quickly than it samples a
    /// picture, and the picture, filtered, shows the same. False, adding nothing, where the quad isn't drawn evenly.
    bool AddFade(std::span<const Vertex> corners, const Texture::Fade& fade);
    /// Draws a large quad of a picture that fades from its middle out, as a glow, as rings of its colour from each
    /// stop of the fade to the next, each of short sides that follow its circle within a pixel and shaded by their
    /// corners; beyond the last ring, as in the corners of the quad, nothing is drawn. False, adding nothing, where the
    /// quad isn't drawn evenly or is small.
    bool AddFadeAround(std::span<const Vertex> corners, const Texture::Fade& fade);
    /// Draws a turned or cut quad of a picture with a plain opaque middle, as a page of paper, as that middle filled
    /// with its colour and the rest of the picture around it: the software rasterizer fills a colour several times as
    /// quickly as it samples a turned picture. False, adding nothing, where that isn't worth it.
    bool AddAroundPlainMiddle(std::span<const Vertex> corners, const Asset<Texture>& texture);
    /// Cuts `corners` to the rectangular clips, in place; false when nothing of them is left.
    bool Clip(std::span<const Vertex>& corners);
    bool Fills(std::span<const Vertex> corners) const;

    Rect _view;
    float _degrees = 0;
    Vec2 _pixels{0};
    Mesh _mesh;
    std::vector<Batch> _batches;
    std::vector<Piece> _pieces;
    std::vector<std::array<Vec2, 4>> _clips;
    std::vector<Mask> _masks;
    std::vector<Vertex> _upright, _clipped, _clipScratch, _fade, _fadeScratch, _partScratch;
    std::vector<std::vector<Vertex>> _parts;
    int _stencilLevel = 0;
    bool _shapingMask = false;
    bool _aroundPlain = false;  ///< Adding the parts of a picture around its plain middle.
    bool _coversView = false;
    bool _preparing = true;
};

}  // namespace Morwick

#pragma once

#include <functional>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "runtime/graphics/draw_list.h"

namespace Morwick {

/// A texture's copy on the device.
struct GpuTexture {
    GpuTexture() = default;
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    ~GpuTexture();

    unsigned name = 0, framebuffer = 0, stencil = 0;
    /// Of the present picture: uploaded with a small one, and made on the device for others when a draw needs them.
    bool hasMipmaps = false;
    int minFilter = 0;
    bool swapsRedAndBlue = false;  ///< Holds B, G, R, A bytes as R, G, B, A, and swaps them when sampled.
    /// Of a picture uploaded with its mipmaps, each halving as a texture of its own, indexed by level from 1.
    std::vector<unsigned> halvings;
    std::size_t bytes = 0;
    std::shared_ptr<std::size_t> total;
};

/// The only class that speaks OpenGL. Making it makes sure of a context.
///
/// Software rasterizers are several times faster on B, G, R, A pictures without a stencil buffer, sampled without
/// mipmaps by a shader that does no more than multiply, in tiles that hold only upright rectangles, so it keeps to that
/// wherever the picture allows.
class Device {
public:
    /// Whether a draw waits for a texture that is still being decoded, or leaves it out.
    enum class Undecoded { Wait, Skip };

    /// Premultiplied B, G, R, A bytes, or one byte for each pixel of an alpha-only texture.
    static std::vector<std::uint8_t> Pack(std::span<const Color32> pixels, bool alphaOnly);
    /// The packed picture and, when its options ask for mipmaps, each of its halvings down to one pixel. Making them
    /// here rather than on the device lets a worker do it: the software rasterizer compiles a program for each kind of
    /// picture that it makes mipmaps of, which can hold up a frame for a tenth of a second.
    static std::vector<std::vector<std::uint8_t>> PackLevels(Pixels pixels, const TextureOptions& options);
    /// Of a packed picture, the part outside which every pixel is clear, in texture coordinates.
    static Rect VisibleUv(std::span<const std::uint8_t> packed, Vec2i size, bool alphaOnly);
    /// 0 while there is no device.
    static std::size_t TextureBytes();
    /// Of the shaders, which are made at their first use.
    static int ProgramCount();
    /// The software rasterizer takes a draw's triangles in runs of as many vertices as fit in 4 KB, each holding its
    /// position and each value that the fragment shader reads, four floats apiece. Two triangles that make an upright
    /// rectangle it draws as one, which keeps the tiles that they cover on its fast path, but only in a run of whole
    /// pairs. For a shader whose runs hold an odd number of triangles, the most indices that a draw may have so that
    /// it is one run of whole pairs; 0 for any other.
    static std::uint32_t LongestSoftwareDraw(std::string_view fragment);

    Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device();

    /// What follows goes into `target`, or into the window when it is null. Only a texture can have a stencil buffer;
    /// it is attached only while a batch uses it, since it would take every other draw off the fast path. The caller
    /// that draws only inside some of a texture's texels says which, so that only those count as changed.
    void SetTarget(RenderTexture* target, bool withStencil = false, std::optional<Damage::Box> changing = std::nullopt);
    /// The areas are in the target's pixels.
    void Clear(Rect area, Color color);
    /// Shows the list's view in `area`. Only inside `parts` when there are any: the rest of the target stays as it was,
    /// and batches that lie wholly outside them are left out. So are the batches before `firstBatch` and from
    /// `endBatch` on.
    void Draw(const DrawList& list, Rect area, Undecoded undecoded = Undecoded::Wait, std::span<const Rect> parts = {},
              std::size_t firstBatch = 0, std::size_t endBatch = SIZE_MAX);
    /// All pixels of one texture into another of the same size, as they are: far cheaper than drawing them.
    void Copy(const RenderTexture& source, RenderTexture& target);
    /// The pixels of `source`, shown pixel for pixel in `area`, inside each part, as they are: copied into a texture
    /// where the machine has few cores, and otherwise drawn, as into the window, where the software rasterizer copies
    /// no faster than it draws.
    void CopyInto(const Asset<RenderTexture>& source, Rect area, std::span<const Rect> parts);
    /// What of `parts` the list, drawn in `area` from `firstBatch` up to `endBatch`, leaves showing of what lies
    /// beneath it: less what a thing drawn in a plain colour or picture hides, opaque and outside every mask, as a card
    /// or a page.
    std::vector<Rect> Uncovered(const DrawList& list, Rect area, std::span<const Rect> parts, std::size_t firstBatch,
                                std::size_t endBatch, Undecoded undecoded);
    /// False while its texture is being decoded, or when that failed.
    bool CanDraw(const DrawList::Batch& batch, Undecoded undecoded);
    /// Takes a picture that has been decoded before it is drawn, rather than in the frame that first draws it.
    void TakeAhead(Texture& texture) { Upload(texture, Undecoded::Skip); }
    /// With premultiplied alpha.
    Pixels Read(const RenderTexture& source, Vec2i origin, Vec2i size);
    void Finish();

private:
    struct Program;
    /// Of the batches of a list drawn in `area`, those that hide some of a part of the target, in its pixels.
    struct Hiders {
        /// Of the things that hide some of a part, the one that hides most of what lies beneath it, and the whole
        /// pixels that it hides: beneath it only what lies around them need be drawn, as beneath a page.
        struct Cover {
            std::size_t batch = 0;
            Rect pixels;
            float saved = 0;
        };
        Rect area, view;
        Vec2 scale;
        std::span<const DrawList::Batch> batches;
        std::function<bool(const DrawList::Batch&)> canDraw;

        Vec2 Pixel(Vec2 at) const { return area.Min() + (at - view.Min()) * scale; }
        /// The last that hides all of the part.
        std::optional<std::size_t> AllOf(Rect part) const;
        /// Among those from `first` on; over something that fills the part, the one that hides most of it.
        std::optional<Cover> BestCover(Rect part, std::size_t first, bool overAll = false) const;
    };
    Hiders HidersIn(const DrawList& list, Rect area, std::size_t firstBatch, std::size_t endBatch, Undecoded undecoded);

    /// Of the batches drawn into a part since the software rasterizer was last started on what is drawn: whether the
    /// last was of other triangles than rectangles, and how many of the part's pixels the rectangles after the last
    /// such batch covered.
    struct Run {
        bool amongTriangles = false;
        float rectangles = 0;
    };
    /// The software rasterizer draws a tile quickly only while it holds nothing but upright rectangles. Started on
    /// all drawn so far before a run of batches of other triangles, and again after it, it keeps the rectangles that
    /// fill most tiles of a part from being drawn as slowly as the few triangles among them. Does so before the batch
    /// at `index`, about to be drawn into `part`, where it is worth it.
    void CutBefore(const Hiders& hiders, std::size_t index, Rect part, Run& run) const;
    Program& ProgramFor(const std::string& fragment);
    /// False when a texture can't be had.
    bool Use(const DrawList::Batch& batch, Rect view, Undecoded undecoded);
    bool SetProperties(const Program& program, const Material& material, Undecoded undecoded);
    /// Sampled from one of its halvings, or from the one that suits each pixel at `Batch::MixedLevels`.
    bool Bind(Texture& texture, int unit, int level, Undecoded undecoded);
    bool Upload(Texture& texture, Undecoded undecoded);
    void Allocate(const Texture& texture, const void* bytes) const;
    void Allocate(const Texture& texture, const std::vector<std::vector<std::uint8_t>>& levels) const;
    void BindFramebuffer(const RenderTexture& texture);
    void AttachStencil(bool attached);

    unsigned _vertexArray = 0, _vertexBuffer = 0, _indexBuffer = 0;
    bool _hasBgra = false;
    bool _copiesPictures = false;
    /// Whether the renderer is the software one, on few enough cores that draws are shaped for its fast path (see
    /// `LongestSoftwareDraw` and `CutBefore`).
    bool _shapesDraws = false;
    /// Of the program in use, 0 when any is fine.
    std::uint32_t _longestDraw = 0;
    const RenderTexture* _target = nullptr;
    unsigned _stencil = 0;  ///< That of the target, when it has one.
    bool _stencilAttached = false;
    std::unordered_map<std::string, std::unique_ptr<Program>> _programs;
    std::vector<std::uint8_t> _packing;  ///< Of the last picture whose pixels changed.
    Texture _white;
};

}  // namespace Morwick

#pragma once

#include <optional>

#include "runtime/core/resource.h"
#include "runtime/core/workers.h"
#include "runtime/graphics/damage.h"
#include "runtime/graphics/pixels.h"

namespace Morwick {

struct GpuTexture;

enum class TextureFilter { Linear, Nearest };
enum class TextureWrap { Clamp, Repeat };

struct TextureOptions {
    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrap = TextureWrap::Clamp;
    bool mipmaps = false;
    bool opaque = false;     ///< Promises that no pixel is transparent, which lets it be drawn without blending.
    bool alphaOnly = false;  ///< Only its alpha goes to the device, and its colour is white.
};

/// A picture that can be drawn. Shaders sample it with premultiplied alpha. Always hold one as an `Asset`.
///
/// One that comes from a file keeps no pixels in memory: it is decoded off the frame loop when it is prepared or first
/// drawn, and again if it was left unused for so long that the device dropped it.
class Texture : public Resource {
public:
    explicit Texture(Pixels pixels, TextureOptions options = {});
    Texture(std::string path, Vec2i size, TextureOptions options);
    ~Texture() override;

    Vec2i Size() const { return _size; }
    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    const TextureOptions& Options() const { return _options; }

    /// A copy of its pixels. For a texture from a file this decodes it, so read once. Throws `FormatError`.
    virtual Pixels ReadPixels() const;
    /// Replaces all pixels; the size may change. Gives back those that it had, if it was made from pixels, whose memory
    /// can be used again.
    Pixels SetPixels(Pixels pixels);
    /// Replaces a rectangle of a texture that was made from pixels. Only the changed rows are sent to the device.
    void SetBlock(Vec2i origin, const Pixels& block);

    /// Differs after every change of the picture, and between any two textures.
    std::uint64_t Revision() const { return _revision; }
    /// The same for the whole life of the texture, and never the same for two textures, even one after the other.
    std::uint64_t Identity() const { return _identity; }
    /// The rectangles of texels that changed after the picture was at `revision`, an earlier one of its own: all of
    /// them when that is too long ago to tell, or not one of its revisions.
    std::vector<Damage::Box> ChangedSince(std::uint64_t revision) const;
    /// The part of the picture, in texture coordinates, outside which every pixel is clear. Known of a picture from a
    /// file once it has been decoded; until then, and for any other, all of it.
    Rect VisibleUv() const { return _visibleUv; }
    /// A rectangle around the middle of the picture, in texture coordinates, in which every pixel is of one opaque
    /// colour, as the inside of a panel, or clear, as the inside of a frame. Known of a picture from a file once it has
    /// been decoded; none until then, of any other, and where the middle is not plain.
    struct Plain {
        Rect uv;
        Color32 color;
    };
    const std::optional<Plain>& PlainMiddle() const { return _plainMiddle; }
    /// Of a picture whose rows are all the same, and whose texels are all of one colour but for how opaque they are, as
    /// the fade of a shadow: that colour, and how opaque the picture is from its left to its right, as the places in
    /// texture coordinates (`x`) between which the opacity (`y`, out of 255) changes evenly, as a filtered picture
    /// shows it. Known of a picture from a file that is filtered, has no mipmaps and isn't repeated, once it has been
    /// decoded; none until then, and of any other.
    struct Fade {
        Color32 color;
        std::vector<Vec2> stops;
    };
    const std::optional<Fade>& FadeAcross() const { return _fadeAcross; }
    /// Of a square picture of one colour but for how opaque it is, whose opacity depends only on how far from its
    /// middle a texel lies, out to nothing inside its edges, as a glow: that colour, and how opaque it is from the
    /// middle out, as the distances (`x`, in halves of a side) between which the opacity changes evenly. Known of the
    /// pictures for which `FadeAcross` could be, as it is.
    const std::optional<Fade>& FadeAround() const { return _fadeAround; }

    void Prepare() override;
    bool IsReady() const override;
    /// Frees the memory of a texture from a file until it is next drawn.
    void Unload();

protected:
    Texture(Vec2i size, TextureOptions options);

private:
    friend class Device;
    friend class TextureBudget;

    /// A new revision, in which only `texels` changed, or the whole picture.
    void Touch(std::optional<Damage::Box> texels = std::nullopt);

    /// A change of part of the picture, from one revision to the next.
    struct Change {
        std::uint64_t from = 0, to = 0;
        Damage::Box texels;
    };
    /// Enough for what the window's oldest back buffer showed, a few frames ago; older ones are joined.
    static constexpr std::size_t KeptChanges = 8;

    Vec2i _size;
    TextureOptions _options;
    std::uint64_t _identity;
    std::uint64_t _revision;
    /// Since the last change of the whole picture, oldest first.
    std::vector<Change> _changes;
    std::string _path;
    Pixels _pixels;
    Vec2i _changedRows{0};  ///< From the first up to, but without, the second.
    /// A picture from a file, decoded off the frame loop.
    struct Decoding {
        std::vector<std::vector<std::uint8_t>> levels;  ///< In the device's format.
        Rect visibleUv;
        std::optional<Plain> plainMiddle;
        std::optional<Fade> fadeAcross, fadeAround;
    };

    std::optional<Decoded<Decoding>> _decoding;
    std::int64_t _lastUse = 0;  ///< A frame number.
    bool _unreadable = false;
    Rect _visibleUv{0, 0, 1, 1};
    std::optional<Plain> _plainMiddle;
    std::optional<Fade> _fadeAcross, _fadeAround;
    mutable std::shared_ptr<GpuTexture> _gpu;
};

/// Keeps the memory of the textures from files within bounds, by unloading those that have gone unused for longest.
/// The catalogs hold every icon for the whole run, so ownership alone would not.
class TextureBudget {
public:
    static constexpr std::size_t Bytes = 48 << 20;
    /// What was used within this many frames stays, whatever it costs.
    static constexpr int GraceFrames = 30;
    /// The largest picture that goes to the device ahead of being drawn.
    static constexpr std::size_t MostSentAhead = 4 << 20;

    void Track(Texture& texture);
    void Enforce();
    /// Gives the device one of the pictures that have been decoded ahead of being drawn, as the next page of a book,
    /// so that the frame that first shows it needn't: that costs a large picture milliseconds. A backdrop, which would
    /// cost a frame more than it drew, waits until it is drawn, as the first frame of a scene.
    void SendOneAhead();

private:
    std::vector<Handle<Texture>> _loaded;
};

/// A texture that is drawn into (see `CommandList`). It starts transparent, and has no depth.
class RenderTexture final : public Texture {
public:
    explicit RenderTexture(Vec2i size, TextureOptions options = {}) : Texture(size, options) {}

    /// Takes its memory now, rather than when it is first used.
    void Allocate();
    Pixels ReadPixels() const override;
};

}  // namespace Morwick

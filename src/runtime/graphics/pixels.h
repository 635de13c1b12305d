#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/core/math.h"

namespace Morwick {

/// A picture in main memory, with straight alpha. Row 0 is the bottom one. Usable on any thread.
class Pixels {
public:
    Pixels() = default;
    explicit Pixels(Vec2i size, Color32 fill = {});
    /// Takes rows of R, G, B, A bytes. Throws `ArgumentError` when their number doesn't match the size.
    Pixels(Vec2i size, std::vector<std::uint8_t> rgba);

    /// From the bytes of a PNG or JPG file. Throws `FormatError`.
    static Pixels Decode(std::string_view file);
    /// Twice what a saved painting holds at most, which is a page of noise; a picture of the content holds far less.
    static constexpr std::size_t LargestFile = std::size_t{32} << 20;

    /// Throws `FormatError` naming the file, also when it can't be read or holds more than `LargestFile`.
    static Pixels FromFile(const std::string& path);
    std::string EncodePng() const;
    std::string EncodeJpg(int quality = 75) const;

    Vec2i Size() const { return _size; }
    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    bool IsEmpty() const { return _rgba.empty(); }
    /// Gives up its R, G, B, A bytes, and is left empty.
    std::vector<std::uint8_t> Release() && { return std::exchange(_rgba, {}); }

    /// All pixels, row after row.
    std::span<Color32> All();
    std::span<const Color32> All() const;
    /// Throws `std::out_of_range` outside the picture.
    Color32& At(int x, int y);
    Color32 At(int x, int y) const;

    /// A copy of a rectangle. Throws `std::out_of_range` unless it lies inside the picture, as does `SetBlock`.
    Pixels Block(Vec2i origin, Vec2i size) const;
    void SetBlock(Vec2i origin, const Pixels& block);

    /// Blends the four pixels nearest to a point given in fractions of the size; the edges extend outwards.
    Color SampleBilinear(Vec2 uv) const;

    bool operator==(const Pixels&) const = default;

private:
    void RequireInside(Vec2i origin, Vec2i size) const;

    Vec2i _size{0};
    std::vector<std::uint8_t> _rgba;
};

/// The alpha that copies of a picture give together when each is shifted by one of `shifts` (in texels) and all are
/// blended over each other: 1 minus the product of (1 - alpha) over the copies. Each copy is sampled as the device
/// samples a picture stretched over its rectangle, bilinearly and not beyond its edges. The result is white, and larger
/// than the picture by `margin` texels on each side.
Pixels GrownSilhouette(const Pixels& picture, std::span<const Vec2> shifts, Vec2i margin);

}  // namespace Morwick

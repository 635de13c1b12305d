/*
 * Holds a picture as a flat run of bytes and checks bounds before a pixel or rectangle is reached
 * by position. The constructors make the number of bytes match the size, and All shows the same
 * bytes as whole pixels, so At, Block and SetBlock find a pixel at row times width plus column.
 * GrownSilhouette builds on this from outside the class: it multiplies up what several shifted
 * copies leave uncovered and turns that into the alpha of a white picture.
 */
#include "runtime/graphics/pixels.h"

#include <algorithm>
#include <cmath>

#include "platform/files.h"
#include "platform/image_codec.h"
#include "runtime/core/errors.h"

namespace Morwick {
namespace {

std::size_t BytesOf(Vec2i size) {
    if (size.x < 0 || size.y < 0) throw ArgumentError("A picture's size can't be negative", "size");
    // The cast comes first so that the product is taken in std::size_t: 50000 by 50000 pixels are
    // already more than a 32-bit int holds.
    return static_cast<std::size_t>(size.x) * size.y * sizeof(Color32);
}

}  // namespace

Pixels::Pixels(Vec2i size, Color32 fill) : _size(size), _rgba(BytesOf(size)) {
    if (fill != Color32{}) std::ranges::fill(All(), fill);
}

Pixels::Pixels(Vec2i size, std::vector<std::uint8_t> rgba) : _size(size), _rgba(std::move(rgba)) {
    // Looks at the member, because the parameter has been moved from by now.
    if (_rgba.size() != BytesOf(size)) throw ArgumentError("The bytes don't match the picture's size", "rgba");
}

Pixels Pixels::Decode(std::string_view file) {
    try {
        ImageCodec::Image image = ImageCodec::Decode(file);
        return Pixels({image.width, image.height}, std::move(image.rgba));
    } catch (const std::runtime_error& error) {
        throw FormatError(error.what());
    }
}

Pixels Pixels::FromFile(const std::string& path) {
    try {
        const std::optional<std::string> file = Platform::ReadFile(path, LargestFile);
        if (!file) throw FormatError("There is no such file");
        return Decode(*file);
    } catch (const std::runtime_error& error) {
        throw FormatError(path + ": " + error.what());
    }
}

std::string Pixels::EncodePng() const { return ImageCodec::EncodePng(_size.x, _size.y, _rgba); }

std::string Pixels::EncodeJpg(int quality) const { return ImageCodec::EncodeJpg(_size.x, _size.y, _rgba, quality); }

std::span<Color32> Pixels::All() { return {reinterpret_cast<Color32*>(_rgba.data()), _rgba.size() / sizeof(Color32)}; }

std::span<const Color32> Pixels::All() const { return const_cast<Pixels&>(*this).All(); }

Color32& Pixels::At(int x, int y) {
    RequireInside({x, y}, {1, 1});
    return All()[y * _size.x + x];
}

Color32 Pixels::At(int x, int y) const { return const_cast<Pixels&>(*this).At(x, y); }

Pixels Pixels::Block(Vec2i origin, Vec2i size) const {
    RequireInside(origin, size);
    Pixels block(size);
    for (int row = 0; row < size.y; ++row) {
        std::copy_n(All().data() + std::ptrdiff_t{origin.y + row} * _size.x + origin.x, size.x,
                    block.All().data() + std::ptrdiff_t{row} * size.x);
    }
    return block;
}

void Pixels::SetBlock(Vec2i origin, const Pixels& block) {
    RequireInside(origin, block.Size());
    for (int row = 0; row < block.Height(); ++row) {
        std::copy_n(block.All().data() + std::ptrdiff_t{row} * block.Width(), block.Width(),
                    All().data() + std::ptrdiff_t{origin.y + row} * _size.x + origin.x);
    }
}

Color Pixels::SampleBilinear(Vec2 uv) const {
    if (IsEmpty()) return Color::Clear;
    // Texel centres lie at halves, hence the half taken off. In a picture 4 wide, u = 0.5 becomes
    // 1.5, which blends texels 1 and 2 equally; u = 0 becomes -0.5, and the clamp below gives
    // texel 0 for both neighbours.
    const Vec2 point = Vec2(Clamp01(uv.x), Clamp01(uv.y)) * Vec2(_size) - 0.5F;
    const Vec2 corner = glm::floor(point);
    const Vec2 weight = point - corner;
    const auto at = [&](int right, int up) {
        const Vec2i texel = glm::clamp(Vec2i(corner) + Vec2i(right, up), Vec2i(0), _size - 1);
        return ToColor(At(texel.x, texel.y));
    };
    return Lerp(Lerp(at(0, 0), at(1, 0), weight.x), Lerp(at(0, 1), at(1, 1), weight.x), weight.y);
}

void Pixels::RequireInside(Vec2i origin, Vec2i size) const {
    // Compares with the room left instead of adding origin and size, which could overflow. In a
    // picture 10 wide, origin 8 leaves 2, so a width of 3 throws; an empty rectangle at the very
    // edge passes.
    if (origin.x < 0 || origin.y < 0 || size.x < 0 || size.y < 0 || size.x > _size.x - origin.x ||
        size.y > _size.y - origin.y) {
        throw std::out_of_range("The pixels lie outside the picture");
    }
}

Pixels GrownSilhouette(const Pixels& picture, std::span<const Vec2> shifts, Vec2i margin) {
    const Vec2i size = picture.Size();
    const Vec2i grownSize = size + 2 * margin;
    // Has to come before the loops below: without pixels there is no edge to repeat, and a clamp
    // there could get an upper bound of -1.
    if (picture.IsEmpty()) return Pixels(grownSize);
    // The picture's alpha with a border of one texel that repeats its edges, as a sample next to an edge does.
    const int stride = size.x + 2;
    std::vector<float> alpha(static_cast<std::size_t>(stride) * (size.y + 2));
    for (int y = -1; y <= size.y; ++y) {
        for (int x = -1; x <= size.x; ++x) {
            const Color32 pixel = picture.At(std::clamp(x, 0, size.x - 1), std::clamp(y, 0, size.y - 1));
            alpha[static_cast<std::size_t>(y + 1) * stride + x + 1] = static_cast<float>(pixel.a) / 255;
        }
    }

    // Of each grown texel, the share that no copy covers.
    std::vector<float> clear(static_cast<std::size_t>(grownSize.x) * grownSize.y, 1.0F);
    for (const Vec2 shift : shifts) {
        // A grown texel's centre lies at this point of the copy, in texels. It is the same fraction of a texel away
        // from the texel centres around it everywhere, so the weights of the bilinear sample are the same everywhere.
        const Vec2 origin = 0.5F - Vec2(margin) - shift;
        // On one axis, margin 2 and shift 0.25 give origin -1.75, below -3 and weight 0.75: grown
        // texel 3 lies at 1.25 in the copy and blends a quarter of texel 0 with three quarters of
        // texel 1.
        const Vec2 below = glm::floor(origin - 0.5F);
        const Vec2 weight = origin - 0.5F - below;
        const float lowLeft = (1 - weight.x) * (1 - weight.y), lowRight = weight.x * (1 - weight.y);
        const float highLeft = (1 - weight.x) * weight.y, highRight = weight.x * weight.y;
        // The copy covers the texels whose centres lie inside it.
        const Vec2i first = glm::clamp(Vec2i(glm::ceil(-origin)), Vec2i(0), grownSize);
        const Vec2i last = glm::clamp(Vec2i(glm::ceil(Vec2(size) - origin)), Vec2i(0), grownSize);
        for (int y = first.y; y < last.y; ++y) {
            // A covered centre lies from 0 up to the size, so its lower neighbour is -1 at the
            // least and its upper one the size at the most, which the border of one texel just
            // holds.
            const float* low = alpha.data() + static_cast<std::ptrdiff_t>(y + static_cast<int>(below.y) + 1) * stride +
                               first.x + static_cast<int>(below.x) + 1;
            const float* high = low + stride;
            float* out = clear.data() + static_cast<std::ptrdiff_t>(y) * grownSize.x + first.x;
            for (int x = 0; x < last.x - first.x; ++x) {
                // Multiplying makes the order of the copies irrelevant: two at alpha 0.5 leave
                // 0.25 uncovered, which ends as alpha 0.75, stored as 191.
                out[x] *= 1 - (lowLeft * low[x] + lowRight * low[x + 1] + highLeft * high[x] + highRight * high[x + 1]);
            }
        }
    }

    Pixels grown(grownSize);
    std::ranges::transform(clear, grown.All().begin(), [](float uncovered) {
        return Color32{255, 255, 255, static_cast<std::uint8_t>(std::lround((1 - uncovered) * 255))};
    });
    return grown;
}

}  // namespace Morwick

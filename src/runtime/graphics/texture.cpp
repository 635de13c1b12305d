#include "runtime/graphics/texture.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "runtime/core/per_run.h"
#include "runtime/core/time.h"
#include "runtime/graphics/device.h"

namespace Morwick {
namespace {

struct Revisions {
    std::uint64_t last = 0;
};

std::uint64_t NextRevision() { return ++PerRun<Revisions>().last; }

std::size_t BytesOf(const Texture& texture) { return sizeof(Color32) * texture.Width() * texture.Height(); }

/// Texels on each side, at least, of a plain middle worth knowing; and the most texels of a picture in which to look
/// for one: a panel, a card or a button is smaller, and reading all of a backdrop would slow its decoding.
constexpr int SmallestPlain = 16;
constexpr int MostTexelsForPlain = 1024 * 1024;

/// The runs of the middle pixel's colour through the middle, across and up, taken as a rectangle and shrunk evenly on
/// every side until nothing else lies in it: of a rounded panel, the inside less its rounded corners. Each pixel of
/// the rectangle is read once. A clear middle, as of a frame around a picture, is clear whatever else its pixels hold.
std::optional<Texture::Plain> FindPlainMiddle(const Pixels& pixels) {
    const Vec2i size = pixels.Size(), middle = size / 2;
    if (size.x < SmallestPlain || size.y < SmallestPlain || size.x * size.y > MostTexelsForPlain) return std::nullopt;
    const std::span<const Color32> all = pixels.All();
    const auto row = [&](int y) { return all.subspan(static_cast<std::size_t>(y) * size.x, size.x); };
    const Color32 color = row(middle.y)[middle.x];
    if (color.a != 255 && color.a != 0) return std::nullopt;
    const auto same = [&](Color32 pixel) { return color.a == 0 ? pixel.a == 0 : pixel == color; };
    Vec2i low = middle, high = middle + 1;
    const std::span<const Color32> across = row(middle.y);
    while (low.x > 0 && same(across[low.x - 1])) --low.x;
    while (high.x < size.x && same(across[high.x])) ++high.x;
    while (low.y > 0 && same(row(low.y - 1)[middle.x])) --low.y;
    while (high.y < size.y && same(row(high.y)[middle.x])) ++high.y;
    // Of each row, the run of the colour through the middle, within the rectangle.
    std::vector<Vec2i> runs;
    for (int y = low.y; y < high.y; ++y) {
        const std::span<const Color32> pixel = row(y);
        int from = middle.x, to = middle.x + 1;
        while (from > low.x && same(pixel[from - 1])) --from;
        while (to < high.x && same(pixel[to])) ++to;
        runs.emplace_back(from, to);
    }
    const auto plain = [&](int inset) {
        for (int y = low.y + inset; y < high.y - inset; ++y) {
            const Vec2i run = runs[static_cast<std::size_t>(y - low.y)];
            if (run.x > low.x + inset || run.y < high.x - inset) return false;
        }
        return true;
    };
    const int most = std::min(high.x - low.x, high.y - low.y) / 2;
    int inset = 0;
    while (inset < most && !plain(inset)) ++inset;
    low += inset, high -= inset;
    if (high.x - low.x < SmallestPlain || high.y - low.y < SmallestPlain) return std::nullopt;
    return Texture::Plain{Rect::Between(Vec2(low) / Vec2(size), Vec2(high) / Vec2(size)),
                          color.a == 0 ? Color32{0, 0, 0, 0} : color};
}

/// Where a fade is worth drawing as one: a longer picture is a backdrop, and one with more stops isn't a plain fade.
constexpr int MostTexelsAcrossFade = 1024;
constexpr std::size_t MostFadeStops = 16;
/// Levels out of 255 by which a texel may differ from the fade found.
constexpr float FadeTolerance = 1;

/// The places along a picture's samples (`x`, in order) between which its opacity (`y`) changes evenly: each is as far
/// on as the line to it passes within the tolerance of every sample on the way. None where there would be too many.
std::optional<std::vector<Vec2>> EvenStops(std::span<const Vec2> samples, float tolerance) {
    const auto even = [&](std::size_t from, std::size_t to) {
        for (std::size_t at = from + 1; at < to; ++at) {
            const float t = (samples[at].x - samples[from].x) / (samples[to].x - samples[from].x);
            if (std::abs(samples[at].y - Lerp(samples[from].y, samples[to].y, t)) > tolerance) return false;
        }
        return true;
    };
    std::vector<Vec2> stops{samples.front()};
    for (std::size_t from = 0; from + 1 < samples.size();) {
        std::size_t to = from + 1;
        while (to + 1 < samples.size() && even(from, to + 1)) ++to;
        stops.push_back(samples[to]);
        if (stops.size() > MostFadeStops) return std::nullopt;
        from = to;
    }
    return stops;
}

/// The colour of texels that are all of it but for how opaque they are, weighed by how opaque each is; none where one
/// shows another, as premultiplied, by more than a level, or where all are clear.
std::optional<Color32> OneColour(const Pixels& pixels) {
    Vec3 sum(0);
    float opacity = 0;
    for (const Color32 texel : pixels.All()) {
        sum += Vec3(texel.r, texel.g, texel.b) * static_cast<float>(texel.a);
        opacity += texel.a;
    }
    if (opacity == 0) return std::nullopt;
    const Vec3 color = sum / opacity;
    for (const Color32 texel : pixels.All()) {
        const Vec3 shown = Vec3(texel.r, texel.g, texel.b) * static_cast<float>(texel.a) / 255.0F;
        const Vec3 even = color * static_cast<float>(texel.a) / 255.0F;
        if (glm::any(glm::greaterThan(glm::abs(shown - even), Vec3(FadeTolerance + 0.5F)))) return std::nullopt;
    }
    return Color32{static_cast<std::uint8_t>(std::lround(color.r)), static_cast<std::uint8_t>(std::lround(color.g)),
                   static_cast<std::uint8_t>(std::lround(color.b)), 255};
}

/// The fade of a picture whose rows are all alike and whose texels are of one colour. Its stops are at the centres of
/// texels, where a filtered picture shows each texel as it is, and at the edges, up to which it shows the outermost
/// ones; between two stops the opacity of every texel lies on the line between theirs.
std::optional<Texture::Fade> FindFade(const Pixels& pixels) {
    const Vec2i size = pixels.Size();
    if (size.x < 2 || size.x > MostTexelsAcrossFade || size.y < 1) return std::nullopt;
    const std::span<const Color32> all = pixels.All(), first = all.first(size.x);
    for (int y = 1; y < size.y; ++y) {
        if (!std::ranges::equal(first, all.subspan(static_cast<std::size_t>(y) * size.x, size.x))) return std::nullopt;
    }
    const std::optional<Color32> color = OneColour(pixels);
    if (!color) return std::nullopt;
    std::vector<Vec2> samples;
    for (int x = 0; x < size.x; ++x) {
        samples.emplace_back((static_cast<float>(x) + 0.5F) / static_cast<float>(size.x), first[x].a);
    }
    std::optional<std::vector<Vec2>> stops = EvenStops(samples, FadeTolerance);
    if (!stops || stops->size() + 2 > MostFadeStops + 1) return std::nullopt;
    stops->insert(stops->begin(), Vec2(0, first.front().a));
    stops->emplace_back(1, first.back().a);
    return Texture::Fade{*color, std::move(*stops)};
}

/// Levels out of 255 by which a texel may differ from the fade around the middle found: one between those on the line
/// through the middle, along which it is read, is as far from the middle as some place between them, not as a texel.
constexpr float FadeAroundTolerance = 2;

/// The fade from the middle of a square picture whose texels are of one colour, read along the row through the middle
/// from there out, up to the first clear texel. Each texel must lie within the tolerance of it at its own distance
/// from the middle, and those further out than where it ends must be clear, as beyond a glow's edge.
std::optional<Texture::Fade> FindFadeAround(const Pixels& pixels) {
    const Vec2i size = pixels.Size();
    if (size.x != size.y || size.x < 8 || size.x > MostTexelsAcrossFade) return std::nullopt;
    const std::optional<Color32> color = OneColour(pixels);
    if (!color) return std::nullopt;
    const float half = static_cast<float>(size.x) / 2;
    const auto distance = [&](int x, int y) {
        return glm::length(Vec2(static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F) - half) / half;
    };
    const int row = size.y / 2;
    std::vector<Vec2> samples;
    for (int x = size.x / 2; x < size.x; ++x) {
        samples.emplace_back(distance(x, row), pixels.At(x, row).a);
        if (samples.back().y == 0) break;
    }
    if (samples.back().y > FadeAroundTolerance || samples.size() < 2) return std::nullopt;
    const auto opacity = [&](float at) {
        if (at <= samples.front().x) return samples.front().y;
        const auto after = std::ranges::upper_bound(samples, at, {}, &Vec2::x);
        if (after == samples.end()) return 0.0F;
        const Vec2 from = *(after - 1), to = *after;
        return Lerp(from.y, to.y, (at - from.x) / (to.x - from.x));
    };
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (std::abs(static_cast<float>(pixels.At(x, y).a) - opacity(distance(x, y))) > FadeAroundTolerance)
                return std::nullopt;
        }
    }
    samples.insert(samples.begin(), Vec2(0, samples.front().y));
    std::optional<std::vector<Vec2>> stops = EvenStops(samples, FadeTolerance);
    if (!stops) return std::nullopt;
    return Texture::Fade{*color, std::move(*stops)};
}

}  // namespace

Texture::Texture(Vec2i size, TextureOptions options)
    : _size(size), _options(options), _identity(NextRevision()), _revision(_identity) {}

Texture::Texture(Pixels pixels, TextureOptions options) : Texture(pixels.Size(), options) {
    _pixels = std::move(pixels);
}

Texture::Texture(std::string path, Vec2i size, TextureOptions options) : Texture(size, options) {
    _path = std::move(path);
}

Texture::~Texture() = default;

Pixels Texture::ReadPixels() const { return _path.empty() ? _pixels : Pixels::FromFile(_path); }

Pixels Texture::SetPixels(Pixels pixels) {
    if (pixels.Size() != _size || !_path.empty()) _gpu.reset();
    _path.clear();
    _decoding.reset();
    _size = pixels.Size();
    Pixels previous = std::exchange(_pixels, std::move(pixels));
    _visibleUv = {0, 0, 1, 1};
    _plainMiddle.reset();
    _fadeAcross.reset();
    _fadeAround.reset();
    _changedRows = {0, _size.y};
    Touch();
    return previous;
}

void Texture::SetBlock(Vec2i origin, const Pixels& block) {
    _pixels.SetBlock(origin, block);
    const Vec2i rows(origin.y, origin.y + block.Height());
    const bool first = _changedRows.x == _changedRows.y;
    _changedRows = first ? rows : Vec2i(std::min(rows.x, _changedRows.x), std::max(rows.y, _changedRows.y));
    Touch(Damage::Box{origin, origin + block.Size()});
}

void Texture::Touch(std::optional<Damage::Box> texels) {
    const std::uint64_t from = std::exchange(_revision, NextRevision());
    if (!texels) return _changes.clear();
    if (_changes.size() == KeptChanges) {
        // The oldest two become one, so that what is long ago is still known, if coarsely.
        _changes[1] = {_changes[0].from, _changes[1].to, _changes[0].texels.Union(_changes[1].texels)};
        _changes.erase(_changes.begin());
    }
    _changes.push_back({from, _revision, texels->Intersection({{0, 0}, _size})});
}

std::vector<Damage::Box> Texture::ChangedSince(std::uint64_t revision) const {
    std::vector<Damage::Box> changed;
    if (revision == _revision) return changed;
    for (auto change = _changes.rbegin(); change != _changes.rend(); ++change) {
        if (!change->texels.IsEmpty()) changed.push_back(change->texels);
        if (change->from == revision) return changed;
    }
    return {{{0, 0}, _size}};
}

void Texture::Prepare() {
    _lastUse = Time::Frame();
    if (_path.empty() || _gpu || _decoding || _unreadable) return;
    _decoding.emplace([path = _path, size = _size, options = _options] {
        Pixels pixels = Pixels::FromFile(path);
        if (pixels.Size() != size) throw FormatError(path + ": The picture's size is not the expected one");
        std::optional<Plain> plainMiddle = options.alphaOnly ? std::nullopt : FindPlainMiddle(pixels);
        const bool fades = !options.alphaOnly && !options.mipmaps && options.filter == TextureFilter::Linear &&
                           options.wrap == TextureWrap::Clamp;
        std::optional<Fade> fadeAcross = fades ? FindFade(pixels) : std::nullopt;
        std::optional<Fade> fadeAround = fades && !fadeAcross ? FindFadeAround(pixels) : std::nullopt;
        Decoding decoding{Device::PackLevels(std::move(pixels), options)};
        decoding.visibleUv = Device::VisibleUv(decoding.levels.front(), size, options.alphaOnly);
        decoding.plainMiddle = plainMiddle;
        decoding.fadeAcross = std::move(fadeAcross);
        decoding.fadeAround = std::move(fadeAround);
        return decoding;
    });
    PerRun<TextureBudget>().Track(*this);
}

bool Texture::IsReady() const { return !_decoding || _decoding->IsReady(); }

void Texture::Unload() {
    if (_path.empty()) return;
    _decoding.reset();
    _gpu.reset();
}

void TextureBudget::Track(Texture& texture) {
    if (std::ranges::none_of(_loaded, [&](const Handle<Texture>& loaded) { return loaded == &texture; })) {
        _loaded.emplace_back(texture);
    }
}

void TextureBudget::Enforce() {
    std::erase_if(_loaded,
                  [](const Handle<Texture>& texture) { return !texture || !(texture->_gpu || texture->_decoding); });
    std::size_t bytes = 0;
    for (const auto& texture : _loaded) bytes += BytesOf(*texture);
    if (bytes <= Bytes) return;

    std::ranges::sort(_loaded, {}, [](const Handle<Texture>& texture) { return texture->_lastUse; });
    for (const auto& texture : _loaded) {
        if (bytes <= Bytes || texture->_lastUse + GraceFrames > Time::Frame()) break;
        bytes -= BytesOf(*texture);
        texture->Unload();
    }
}

void TextureBudget::SendOneAhead() {
    for (const auto& texture : _loaded) {
        if (texture && texture->_decoding && !texture->_gpu && BytesOf(*texture) <= MostSentAhead &&
            texture->IsReady()) {
            return PerRun<Device>().TakeAhead(*texture);
        }
    }
}

void RenderTexture::Allocate() { PerRun<Device>().SetTarget(this); }

Pixels RenderTexture::ReadPixels() const {
    Pixels pixels = PerRun<Device>().Read(*this, {0, 0}, Size());
    for (Color32& pixel : pixels.All()) {
        if (pixel.a == 0 || pixel.a == 255) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a);
        }
    }
    return pixels;
}

}  // namespace Morwick

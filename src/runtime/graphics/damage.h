#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "runtime/core/math.h"

/// What changed on the screen from one frame to another, so that only that is drawn again.
///
/// A frame is the sequence of everything it draws, in order, each thing with the pixels that it can touch and a
/// fingerprint of how it draws them. A pixel that the same things touch in the same order, drawn alike, is the same in
/// both frames; so whatever is in one frame and has no counterpart in the other, at its place in the order, damages its
/// own pixels, and nothing else is damaged.
namespace Morwick::Damage {

/// A rectangle of whole pixels, from the bottom left: `min` is in it, `max` just beyond.
struct Box {
    Vec2i min{0}, max{0};

    /// The pixels that a rectangle touches, a pixel wider on each side for filtering and rounding.
    static Box Around(Rect rect);

    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    std::int64_t Area() const { return IsEmpty() ? 0 : std::int64_t{max.x - min.x} * (max.y - min.y); }
    bool Overlaps(const Box& other) const;
    Box Intersection(const Box& other) const;
    Box Union(const Box& other) const;
    Rect ToRect() const { return Rect::Between(Vec2(min), Vec2(max)); }

    bool operator==(const Box&) const = default;
};

/// One thing that a frame draws.
struct Piece {
    Box bounds;
    std::uint64_t fingerprint = 0;
};

/// Where a frame's pieces lie: for each, a fingerprint of all but where its corners are, and the end of its corners
/// among all of them, in order.
struct Outline {
    std::vector<std::uint64_t> looks;
    std::vector<std::uint32_t> ends;
    std::vector<Vec2> corners;
};

/// Whether `after` draws what `before` does, each corner no more than `most` pixels away from where it was.
bool MovedLess(const Outline& before, const Outline& after, float most);

/// A frame as a picture holds it.
struct Drawn {
    std::vector<Piece> pieces;
    Outline outline;
};

/// As `Find`, but a piece that `after` draws no more than `most` pixels from where `before` has it, and that lies
/// clear of all that changed more, needn't be drawn again: `after` becomes what the picture of `before` holds once the
/// boxes are drawn in it, with such pieces as `before` has them.
std::vector<Box> FindLeavingSlightMoves(const Drawn& before, Drawn& after, Box screen, std::vector<Box> also,
                                        float most);

/// At most this many rectangles come out of `Find`.
constexpr std::size_t MostBoxes = 6;

/// The rectangles of `screen` in which `after` differs from `before`, or which are in `also`: none when they are alike,
/// and `screen` whole when too much changed for the comparison to pay. They don't overlap, so each can be drawn on its
/// own.
std::vector<Box> Find(std::span<const Piece> before, std::span<const Piece> after, Box screen,
                      std::vector<Box> also = {});

/// Joins boxes until no two overlap and there are at most `MostBoxes`, preferring the joins that add least.
std::vector<Box> Merge(std::vector<Box> boxes, Box screen);

std::int64_t AreaOf(std::span<const Box> boxes);

}  // namespace Morwick::Damage

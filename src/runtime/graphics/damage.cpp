#include "runtime/graphics/damage.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Morwick::Damage {
namespace {

/// Beyond so many differences the comparison costs more than it saves: nearly everything changed.
constexpr int MostDifferences = 512;
/// Joining two boxes costs no more than this many pixels that didn't change, since drawing each box has a cost too.
constexpr std::int64_t CheapJoin = 64 * 64;
/// With more boxes than this they are first gathered on a grid of cells of this size, and with more rows of cells than
/// this they are drawn as one.
constexpr std::size_t MostLooseBoxes = 32;
constexpr std::size_t MostRuns = 64;
constexpr int CellPixels = 16;
/// Beyond any screen, and within the range of a pixel's number.
constexpr float Far = 1e8F;

/// Calls `unmatched(index, inAfter)` for each piece that has no counterpart in the other sequence, along the shortest
/// way of turning one sequence into the other. False when that takes more than `MostDifferences` steps.
template <class Unmatched>
bool Compare(std::span<const Piece> before, std::span<const Piece> after, Unmatched unmatched) {
    const auto same = [&](int x, int y) { return before[x].fingerprint == after[y].fingerprint; };
    const int n = static_cast<int>(before.size()), m = static_cast<int>(after.size());
    const int most = std::min(MostDifferences, n + m);
    // The furthest point reached on each diagonal k = x - y, and a copy of them before each round, to trace back.
    std::vector<int> furthest(2 * static_cast<std::size_t>(most) + 3, 0);
    const int middle = most + 1;
    // Round d keeps 2d + 3 diagonals, from its own start.
    std::vector<int> rounds;
    rounds.reserve(static_cast<std::size_t>(std::min(most, 64) + 2) * (std::min(most, 64) + 2));
    const auto start = [](int round) { return static_cast<std::size_t>(round) * (round + 2); };
    for (int d = 0; d <= most; ++d) {
        rounds.insert(rounds.end(), furthest.begin() + middle - d - 1, furthest.begin() + middle + d + 2);
        for (int k = -d; k <= d; k += 2) {
            const bool down = k == -d || (k != d && furthest[middle + k - 1] < furthest[middle + k + 1]);
            int x = down ? furthest[middle + k + 1] : furthest[middle + k - 1] + 1;
            int y = x - k;
            while (x < n && y < m && same(x, y)) ++x, ++y;
            furthest[middle + k] = x;
            if (x < n || y < m) continue;

            // Back from the end, one difference a round.
            for (int round = d; round > 0; --round) {
                const int* was = rounds.data() + start(round);
                const auto at = [&](int diagonal) { return was[diagonal + round + 1]; };
                const int diagonal = x - y;
                const bool cameDown = diagonal == -round || (diagonal != round && at(diagonal - 1) < at(diagonal + 1));
                const int previous = cameDown ? diagonal + 1 : diagonal - 1;
                const int startX = at(previous), startY = startX - previous;
                if (cameDown) {
                    unmatched(startY, true);
                } else {
                    unmatched(startX, false);
                }
                x = startX;
                y = startY;
            }
            return true;
        }
    }
    return false;
}

/// Boxes that are many and small, as the letters of a changed text, gathered into rows of cells.
std::vector<Box> Gather(const std::vector<Box>& boxes, Box screen) {
    const Vec2i cells = (screen.max - screen.min + CellPixels - 1) / CellPixels;
    std::vector<bool> marked(static_cast<std::size_t>(cells.x) * cells.y);
    for (const Box& box : boxes) {
        const Vec2i from = (box.min - screen.min) / CellPixels, to = (box.max - screen.min - 1) / CellPixels;
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) marked[static_cast<std::size_t>(y) * cells.x + x] = true;
        }
    }
    std::vector<Box> runs;
    for (int y = 0; y < cells.y; ++y) {
        for (int x = 0; x < cells.x; ++x) {
            if (!marked[static_cast<std::size_t>(y) * cells.x + x]) continue;
            const int first = x;
            while (x < cells.x && marked[static_cast<std::size_t>(y) * cells.x + x]) ++x;
            const Box run{screen.min + Vec2i(first, y) * CellPixels, screen.min + Vec2i(x, y + 1) * CellPixels};
            // A run under one of the same width in the row below continues it.
            const auto above = std::ranges::find_if(runs, [&](const Box& other) {
                return other.max.y == run.min.y && other.min.x == run.min.x && other.max.x == run.max.x;
            });
            if (above != runs.end()) {
                above->max.y = run.max.y;
            } else {
                runs.push_back(run);
            }
        }
    }
    for (Box& run : runs) run = run.Intersection(screen);
    return runs;
}

}  // namespace

Box Box::Around(Rect rect) {
    const Vec2 low = glm::floor(rect.Min()), high = glm::ceil(rect.Max());
    // What is too large to be a number of pixels covers the screen anyway, as does what is no number; it is cut to the
    // screen later.
    const auto whole = [](float value, float otherwise) {
        return static_cast<int>(std::isnan(value) ? otherwise : std::clamp(value, -Far, Far));
    };
    return {{whole(low.x, -Far) - 1, whole(low.y, -Far) - 1}, {whole(high.x, Far) + 1, whole(high.y, Far) + 1}};
}

bool Box::Overlaps(const Box& other) const { return !Intersection(other).IsEmpty(); }

Box Box::Intersection(const Box& other) const {
    const Box cut{glm::max(min, other.min), glm::min(max, other.max)};
    return cut.IsEmpty() ? Box{} : cut;
}

Box Box::Union(const Box& other) const {
    if (IsEmpty()) return other;
    if (other.IsEmpty()) return *this;
    return {glm::min(min, other.min), glm::max(max, other.max)};
}

std::int64_t AreaOf(std::span<const Box> boxes) {
    std::int64_t area = 0;
    for (const Box& box : boxes) area += box.Area();
    return area;
}

namespace {

bool Alike(const Outline& before, const Outline& after) {
    return before.looks == after.looks && before.ends == after.ends;
}

bool MovedLess(std::span<const Vec2> before, std::span<const Vec2> after, float most) {
    for (std::size_t index = 0; index < before.size(); ++index) {
        const Vec2 moved = glm::abs(after[index] - before[index]);
        // What is no number has moved.
        if (!(moved.x <= most && moved.y <= most)) return false;
    }
    return true;
}

}  // namespace

bool MovedLess(const Outline& before, const Outline& after, float most) {
    return Alike(before, after) && MovedLess(before.corners, after.corners, most);
}

std::vector<Box> FindLeavingSlightMoves(const Drawn& before, Drawn& after, Box screen, std::vector<Box> also,
                                        float most) {
    if (!Alike(before.outline, after.outline)) return Find(before.pieces, after.pieces, screen, std::move(also));
    const auto corners = [](auto& outline, std::size_t piece) {
        const std::uint32_t first = piece == 0 ? 0 : outline.ends[piece - 1];
        return std::span(outline.corners).subspan(first, outline.ends[piece] - first);
    };
    // Those left as they were, until a change that is drawn reaches them.
    std::vector<std::size_t> slight;
    Drawn held = after;
    for (std::size_t piece = 0; piece < after.pieces.size(); ++piece) {
        if (before.pieces[piece].fingerprint == after.pieces[piece].fingerprint ||
            !MovedLess(corners(before.outline, piece), corners(after.outline, piece), most)) {
            continue;
        }
        slight.push_back(piece);
        held.pieces[piece] = before.pieces[piece];
        std::ranges::copy(corners(before.outline, piece), corners(held.outline, piece).begin());
    }
    std::vector<Box> boxes = Find(before.pieces, held.pieces, screen, also);
    for (bool reached = !slight.empty(); reached;) {
        reached = false;
        std::erase_if(slight, [&](std::size_t piece) {
            const bool drawn = std::ranges::any_of(boxes, [&](const Box& box) {
                return box.Overlaps(before.pieces[piece].bounds) || box.Overlaps(after.pieces[piece].bounds);
            });
            if (!drawn) return false;
            held.pieces[piece] = after.pieces[piece];
            std::ranges::copy(corners(after.outline, piece), corners(held.outline, piece).begin());
            return reached = true;
        });
        if (reached) boxes = Find(before.pieces, held.pieces, screen, also);
    }
    after = std::move(held);
    return boxes;
}

std::vector<Box> Find(std::span<const Piece> before, std::span<const Piece> after, Box screen, std::vector<Box> also) {
    // Most frames differ from the last in a few pieces between a long start and end that are the same.
    std::size_t start = 0;
    while (start < before.size() && start < after.size() && before[start].fingerprint == after[start].fingerprint) {
        ++start;
    }
    std::size_t end = 0;
    while (end < before.size() - start && end < after.size() - start &&
           before[before.size() - 1 - end].fingerprint == after[after.size() - 1 - end].fingerprint) {
        ++end;
    }
    before = before.subspan(start, before.size() - start - end);
    after = after.subspan(start, after.size() - start - end);

    std::vector<Box> boxes = std::move(also);
    const bool compared = Compare(before, after, [&](int index, bool inAfter) {
        const Box box = (inAfter ? after : before)[static_cast<std::size_t>(index)].bounds.Intersection(screen);
        if (!box.IsEmpty()) boxes.push_back(box);
    });
    if (!compared) return {screen};
    return Merge(std::move(boxes), screen);
}

std::vector<Box> Merge(std::vector<Box> boxes, Box screen) {
    std::erase_if(boxes, [&](Box& box) { return (box = box.Intersection(screen)).IsEmpty(); });
    if (boxes.size() > MostLooseBoxes) {
        // The runs of cells don't overlap, so their area is what is damaged.
        boxes = Gather(boxes, screen);
        if (boxes.size() > MostRuns || 2 * AreaOf(boxes) > screen.Area()) {
            Box all;
            for (const Box& box : boxes) all = all.Union(box);
            boxes = {all};
        }
    }
    while (boxes.size() > 1) {
        // The join that adds the fewest pixels, any join of overlapping boxes first.
        std::size_t first = 0, second = 0;
        bool overlapping = false;
        std::int64_t cost = 0;
        for (std::size_t a = 0; a < boxes.size() && !overlapping; ++a) {
            for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                if (boxes[a].Overlaps(boxes[b])) {
                    first = a, second = b, overlapping = true;
                    break;
                }
                const std::int64_t added = boxes[a].Union(boxes[b]).Area() - boxes[a].Area() - boxes[b].Area();
                if (second == 0 || added < cost) first = a, second = b, cost = added;
            }
        }
        if (!overlapping && boxes.size() <= MostBoxes && cost > CheapJoin) break;
        boxes[first] = boxes[first].Union(boxes[second]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(second));
    }
    // Drawing most of the screen in parts costs more than drawing the rectangle around them, which needn't be all of
    // it: a list that scrolls leaves what is beside it as it was.
    if (boxes.size() > 1 && 2 * AreaOf(boxes) > screen.Area()) {
        return {std::accumulate(boxes.begin(), boxes.end(), boxes.front(),
                                [](Box all, const Box& box) { return all.Union(box); })};
    }
    return boxes;
}

}  // namespace Morwick::Damage

/*
 * Sizes and places rectangles for rows, columns, grids and size fitters. Enabled groups and
 * fitters enter lists kept per run, and the layout phase goes over these in passes: fitters first
 * take their size from `RequestOf`, then a group compares a digest of its inputs with that of its
 * last arrangement and places its children only if the two differ. Requests climb from children to
 * parents while sizes go down from parents to children, so one change may need several passes to
 * settle.
 */
#include "runtime/ui/layout.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "runtime/ui/canvas.h"
#include "runtime/ui/graphic.h"

namespace Morwick {

namespace {

/// A change travels one level of nesting in each pass.
constexpr int MostPasses = 8;

// These pointers own nothing, so a component has to be erased when it is disabled, or a later pass
// would still call it.
struct Controllers {
    std::vector<LayoutGroup*> groups;
    std::vector<SizeFitter*> fitters;
};

// Order counts, since each value is folded into the result of those before it. The added 1 keeps
// zeros from vanishing: mixing 0 into a digest of 0 gives 1.
template <class... Values>
void Mix(std::size_t& digest, Values... values) {
    ((digest = (digest ^ std::bit_cast<std::uint32_t>(static_cast<float>(values))) * 0x100000001B3 + 1), ...);
}

template <class T>
T* FindEnabled(const SceneObject& object) {
    T* component = object.Find<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

// An enabled group speaks for its object before a graphic does, and a graphic has only a preferred
// size to offer. For a nested group this goes on down through the children it controls.
SizeRequest RequestOf(const SceneObject& object, int axis) {
    SizeRequest request;
    if (auto* group = FindEnabled<LayoutGroup>(object)) {
        request = group->Request(axis);
    } else if (auto* graphic = FindEnabled<Graphic>(object)) {
        request.preferred = graphic->PreferredSize()[axis];
    }
    if (const auto* element = FindEnabled<LayoutElement>(object)) {
        if (element->minSize[axis] >= 0) request.min = element->minSize[axis];
        if (element->preferredSize[axis] >= 0) request.preferred = element->preferredSize[axis];
        if (element->flexibleSize[axis] >= 0) request.flexible = element->flexibleSize[axis];
    }
    // An element may set a minimum above what the content prefers: with a minimum of 80 and a
    // preferred 50, both become 80.
    request.preferred = std::max(request.preferred, request.min);
    return request;
}

/// `start` is measured from the parent's left or top edge.
void PlaceAlong(RectTransform& item, int axis, float start, float length) {
    // Size and position are read before the anchors move, so that the other axis keeps its values
    // until its own turn.
    Vec2 size = item.Size();
    Vec2 position = item.AnchoredPosition();
    size[axis] = length;
    // Positions grow upwards while `start` grows downwards, hence the signs for y: a start of 10,
    // a length of 40 and a pivot in the middle give -10 - 20 = -30.
    position[axis] = axis == 0 ? start + length * item.Pivot().x : -start - length * (1 - item.Pivot().y);
    item.SetAnchors({0, 1}, {0, 1});
    item.SetSizeDelta(size);
    item.SetAnchoredPosition(position);
}

}  // namespace

void LayoutElement::Describe(Type<LayoutElement>& type) {
    type.Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("minSize", &LayoutElement::minSize)
        .Field("preferredSize", &LayoutElement::preferredSize)
        .Field("flexibleSize", &LayoutElement::flexibleSize);
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::padding).Field("childAlignment", &LayoutGroup::childAlignment);
}

void LayoutGroup::OnEnabled() {
    // Forgets the last arrangement, so that the next layout phase places the children even if
    // nothing else has changed.
    _arrangedFor = 0;
    PerRun<Controllers>().groups.push_back(this);
}

void LayoutGroup::OnDisabled() { std::erase(PerRun<Controllers>().groups, this); }

void LayoutGroup::Rebuild() {
    if (!Object().FindRect()) return;
    // Widths come first, so that a preferred height that depends on the width is asked for once
    // the width is set.
    Arrange(0);
    Arrange(1);
    // Taken after arranging, because the digest covers the children's sizes, which `Arrange` may
    // just have changed.
    _arrangedFor = Fingerprint();
}

bool LayoutGroup::RebuildIfChanged() {
    if (!Object().FindRect() || Fingerprint() == _arrangedFor) return false;
    Rebuild();
    return true;
}

// Covers the children's identity, order and size but not their position, which is why moving a
// child doesn't bring it back. A setting that a derived class adds must be mixed into its own
// override, or changing it has no effect.
std::size_t LayoutGroup::Fingerprint() {
    std::size_t digest = 0;
    const Vec2 room = Object().GetRect().Size();
    Mix(digest, room.x, room.y, padding.x, padding.y, padding.z, padding.w, static_cast<int>(childAlignment));
    for (const RectTransform* item : Items()) {
        digest ^= std::bit_cast<std::size_t>(item);
        Mix(digest, item->Size().x, item->Size().y);
    }
    return digest;
}

// Refills and returns one shared vector. A loop over it must not call anything that calls `Items`
// on the same group again, so `Request` and `CellCounts` are called before such loops.
const std::vector<RectTransform*>& LayoutGroup::Items() {
    _items.clear();
    for (const SceneObject* child : Object().Children()) {
        if (!child->IsActiveSelf() || !child->FindRect()) continue;
        const auto* element = FindEnabled<LayoutElement>(*child);
        if (!element || !element->ignoreLayout) _items.push_back(child->FindRect());
    }
    return _items;
}

// With a room of 200, padding of 10 on both sides, a length of 100 and half the spare room before
// it, this is 10 + 80 * 0.5 = 50. Content that is too long makes the spare room negative and
// sticks out accordingly.
float LayoutGroup::StartOffset(int axis, float length) const {
    const float spare = Object().GetRect().Size()[axis] - PaddingAlong(axis) - length;
    return (axis == 0 ? padding.x : padding.w) + spare * SpareRoomBefore(childAlignment)[axis];
}

void LinearLayoutGroup::Describe(Type<LinearLayoutGroup>& type) {
    type.Base<LayoutGroup>()
        .Field("spacing", &LinearLayoutGroup::spacing)
        .Field("controlWidth", &LinearLayoutGroup::controlWidth)
        .Field("controlHeight", &LinearLayoutGroup::controlHeight)
        .Field("expandWidth", &LinearLayoutGroup::expandWidth)
        .Field("expandHeight", &LinearLayoutGroup::expandHeight);
}

// Along an axis that isn't controlled, the child's own size is both minimum and preferred, so it
// is never squeezed. Expanding still gives it a weight: its slot grows, and the child is aligned
// within.
SizeRequest LinearLayoutGroup::RequestOfItem(RectTransform& item, int axis) const {
    const float own = item.Size()[axis];
    SizeRequest request = Controls(axis) ? RequestOf(item.Object(), axis) : SizeRequest{own, own};
    if (axis == 0 ? expandWidth : expandHeight) request.flexible = std::max(request.flexible, 1.0F);
    return request;
}

// Adds the children up along the group's own axis and takes the largest across it. The gap is 0
// before the first child: lengths of 50 and 30 with a spacing of 10 and padding of 5 on both sides
// make 100. Without children only the padding remains.
SizeRequest LinearLayoutGroup::Request(int axis) {
    SizeRequest total;
    float gap = 0;
    for (RectTransform* item : Items()) {
        const SizeRequest one = RequestOfItem(*item, axis);
        if (axis == _axis) {
            total = {total.min + gap + one.min, total.preferred + gap + one.preferred, total.flexible + one.flexible};
        } else {
            total = {std::max(total.min, one.min), std::max(total.preferred, one.preferred),
                     std::max(total.flexible, one.flexible)};
        }
        gap = spacing;
    }
    return {total.min + PaddingAlong(axis), total.preferred + PaddingAlong(axis), total.flexible};
}

void LinearLayoutGroup::Arrange(int axis) {
    const float room = Object().GetRect().Size()[axis];
    const auto placeInSlot = [&](RectTransform& item, float start, float slot) {
        const float length = Controls(axis) ? slot : item.Size()[axis];
        PlaceAlong(item, axis, start + (slot - length) * SpareRoomBefore(childAlignment)[axis], length);
    };

    if (axis != _axis) {
        for (RectTransform* item : Items()) {
            const SizeRequest one = RequestOfItem(*item, axis);
            const float most = one.flexible > 0 ? room : one.preferred;
            // A child with a weight fills the room inside the padding, others stop at their
            // preferred size, and the minimum wins even if it overflows. In a room of 200 with
            // padding of 20, a preferred 120 stays 120, or becomes 180 with a weight.
            const float slot = std::max(one.min, std::min(room - PaddingAlong(axis), most));
            placeInSlot(*item, StartOffset(axis, slot), slot);
        }
        return;
    }

    const SizeRequest total = Request(axis);
    // All children move from minimum to preferred size by the same share: minimums adding up to
    // 100 and preferred sizes to 200 in a room of 150 give 0.5, so a child asking for 50 to 100
    // gets 75.
    const float towardsPreferred = InverseLerp(total.min, total.preferred, room);
    // Only room beyond the preferred total is shared by weight: 300 - 200 over a total weight of 4
    // is 25 for each unit.
    const float perWeight = total.flexible > 0 ? std::max(room - total.preferred, 0.0F) / total.flexible : 0;
    const float used = Lerp(total.min, total.preferred, towardsPreferred) + perWeight * total.flexible;
    // The totals include the padding, which `StartOffset` takes off itself.
    float start = StartOffset(axis, used - PaddingAlong(axis));
    for (RectTransform* item : Items()) {
        const SizeRequest one = RequestOfItem(*item, axis);
        const float slot = Lerp(one.min, one.preferred, towardsPreferred) + one.flexible * perWeight;
        placeInSlot(*item, start, slot);
        start += slot + spacing;
    }
}

std::size_t LinearLayoutGroup::Fingerprint() {
    std::size_t digest = LayoutGroup::Fingerprint();
    Mix(digest, spacing, controlWidth, controlHeight, expandWidth, expandHeight);
    for (const int axis : {0, 1}) {
        // Without control, a child's request is its own size, which the base digest already holds.
        if (!Controls(axis)) continue;
        for (const RectTransform* item : Items()) {
            const SizeRequest request = RequestOf(item->Object(), axis);
            Mix(digest, request.min, request.preferred, request.flexible);
        }
    }
    return digest;
}

void GridLayoutGroup::Describe(Type<GridLayoutGroup>& type) {
    type.Base<LayoutGroup>()
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("columns", &GridLayoutGroup::columns)
        .Field("rows", &GridLayoutGroup::rows)
        .Field("columnsFirst", &GridLayoutGroup::columnsFirst);
}

Vec2i GridLayoutGroup::CellCounts() {
    const int count = static_cast<int>(Items().size());
    if (count == 0) return {};
    // A fixed number of columns wins over one of rows. With neither, the direction of filling
    // decides which of them is made to fit.
    const int axis = columns > 0 ? 0 : rows > 0 || columnsFirst ? 1 : 0;
    int fixed = axis == 0 ? columns : rows;
    if (fixed <= 0) {
        // The last cell needs no spacing after it, so one is added to the room: (320 + 10) / (100
        // + 10) is 3 columns. The small tolerance keeps a quotient just under a whole number from
        // losing a cell.
        const float room = Object().GetRect().Size()[axis] - PaddingAlong(axis) + spacing[axis];
        fixed = RoundToInt(std::floor(room / (cellSize[axis] + spacing[axis]) + 0.001F));
    }
    Vec2i counts;
    counts[axis] = std::clamp(fixed, 1, count);
    // Rounds up, so that 7 items in 3 columns get 3 rows.
    counts[1 - axis] = (count + counts[axis] - 1) / counts[axis];
    return counts;
}

SizeRequest GridLayoutGroup::Request(int axis) {
    const auto cells = static_cast<float>(CellCounts()[axis]);
    // An empty grid has no cells, and would otherwise ask for minus one spacing.
    const float length = PaddingAlong(axis) + std::max(cells * (cellSize[axis] + spacing[axis]) - spacing[axis], 0.0F);
    return {length, length};
}

void GridLayoutGroup::Arrange(int axis) {
    const Vec2i counts = CellCounts();
    const float start = StartOffset(axis, Request(axis).preferred - PaddingAlong(axis));
    int index = 0;
    for (RectTransform* item : Items()) {
        // Integer division is intended: with three to a line, index 5 is column 2 of row 1, or
        // column 1 of row 2 when columns are filled first.
        const Vec2 cell =
            columnsFirst ? Vec2(index / counts.y, index % counts.y) : Vec2(index % counts.x, index / counts.x);
        PlaceAlong(*item, axis, start + cell[axis] * (cellSize[axis] + spacing[axis]), cellSize[axis]);
        ++index;
    }
}

std::size_t GridLayoutGroup::Fingerprint() {
    std::size_t digest = LayoutGroup::Fingerprint();
    Mix(digest, cellSize.x, cellSize.y, spacing.x, spacing.y, columns, rows, columnsFirst);
    return digest;
}

void SizeFitter::Describe(Type<SizeFitter>& type) {
    type.Field("fitWidth", &SizeFitter::fitWidth).Field("fitHeight", &SizeFitter::fitHeight);
}

void SizeFitter::OnEnabled() { PerRun<Controllers>().fitters.push_back(this); }

void SizeFitter::OnDisabled() { std::erase(PerRun<Controllers>().fitters, this); }

bool SizeFitter::Fit() {
    RectTransform* rect = Object().FindRect();
    bool changed = false;
    for (const int axis : {0, 1}) {
        if (!rect || !(axis == 0 ? fitWidth : fitHeight)) continue;
        Vec2 size = rect->Size();
        size[axis] = RequestOf(Object(), axis).preferred;
        // Differences this small count as settled; rounding could otherwise keep the passes going.
        if (std::abs(size[axis] - rect->Size()[axis]) < 0.005F) continue;
        rect->SetSize(size);
        changed = true;
    }
    return changed;
}

namespace Layout {

void Rebuild(SceneObject& root) {
    const auto groups = root.FindAllInChildren<LayoutGroup>();
    const auto fitters = root.FindAllInChildren<SizeFitter>();
    bool changed = true;
    for (int pass = 0; pass < MostPasses && changed; ++pass) {
        // The first pass arranges everything unconditionally and forces a second, in which fitters
        // and groups see the sizes that were set after their turn.
        changed = pass == 0;
        for (const auto& fitter : fitters) changed |= fitter->IsEnabled() && fitter->Fit();
        for (const auto& group : groups) {
            if (!group->IsEnabled()) continue;
            if (pass == 0) group->Rebuild();
            changed |= group->RebuildIfChanged();
        }
    }
}

void Update() {
    // Canvases come first, because the rectangles below them take their room from them.
    Canvases::PlaceAll();
    const Controllers& controllers = PerRun<Controllers>();
    bool changed = true;
    for (int pass = 0; pass < MostPasses && changed; ++pass) {
        changed = false;
        // `|=` calls every fitter and group even after one has reported a change. Nothing called
        // here may enable or disable one of them, since that would alter the list being walked.
        for (SizeFitter* fitter : controllers.fitters) changed |= fitter->Fit();
        for (LayoutGroup* group : controllers.groups) changed |= group->RebuildIfChanged();
    }
}

}  // namespace Layout

}  // namespace Morwick

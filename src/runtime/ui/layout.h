#pragma once

#include <cstddef>
#include <vector>

#include "runtime/scene/rect_transform.h"
#include "runtime/ui/alignment.h"

namespace Morwick {

/// What a rectangle asks of a layout along one axis.
struct SizeRequest {
    float min = 0;
    float preferred = 0;
    float flexible = 0;  ///< Its weight when spare room is shared out.
};

/// Overrides what its object asks of a layout; a negative value overrides nothing.
class LayoutElement final : public Component {
public:
    static void Describe(Type<LayoutElement>& type);

    bool ignoreLayout = false;
    Vec2 minSize{-1};
    Vec2 preferredSize{-1};
    Vec2 flexibleSize{-1};
};

/// Places the active rectangles among its object's children. It does so in the layout phase, and only after it was
/// enabled or the children, their order, a size or a setting changed: in between, and while it is disabled, the
/// children may be moved freely. Placed children are anchored at the top left.
class LayoutGroup : public Component {
public:
    static void Describe(Type<LayoutGroup>& type);

    /// What the group needs for its children along an axis (0 is x, 1 is y).
    virtual SizeRequest Request(int axis) = 0;
    /// Places the children now.
    void Rebuild();
    /// Answers whether anything had changed.
    bool RebuildIfChanged();

    Vec4 padding{0};  ///< Left, bottom, right, top.
    Alignment childAlignment = Alignment::Center;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    virtual void Arrange(int axis) = 0;
    /// A digest of everything that the arrangement depends on.
    virtual std::size_t Fingerprint();

    /// The children that take part; valid until the next call.
    const std::vector<RectTransform*>& Items();
    float PaddingAlong(int axis) const { return padding[axis] + padding[axis + 2]; }
    /// How far from the left or top edge content of this length starts.
    float StartOffset(int axis, float length) const;

private:
    std::vector<RectTransform*> _items;
    std::size_t _arrangedFor = 0;
};

/// A row or a column. Children keep their own size along an axis that the group doesn't control.
class LinearLayoutGroup : public LayoutGroup {
public:
    static void Describe(Type<LinearLayoutGroup>& type);

    bool IsVertical() const { return _axis == 1; }

    SizeRequest Request(int axis) override;

    float spacing = 0;
    bool controlWidth = false;
    bool controlHeight = false;
    bool expandWidth = false;  ///< Shares the spare width out among the children.
    bool expandHeight = false;

protected:
    explicit LinearLayoutGroup(int axis) : _axis(axis) {}

private:
    void Arrange(int axis) override;
    std::size_t Fingerprint() override;
    bool Controls(int axis) const { return axis == 0 ? controlWidth : controlHeight; }
    SizeRequest RequestOfItem(RectTransform& item, int axis) const;

    int _axis;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

/// Cells of one size, filled from the top left, row by row or column by column.
class GridLayoutGroup final : public LayoutGroup {
public:
    static void Describe(Type<GridLayoutGroup>& type);

    SizeRequest Request(int axis) override;

    Vec2 cellSize{100};
    Vec2 spacing{0};
    int columns = 0;  ///< A fixed number of columns, or else of `rows`; with neither, as many as fit.
    int rows = 0;
    bool columnsFirst = false;  ///< Fills each column before the next.

private:
    void Arrange(int axis) override;
    std::size_t Fingerprint() override;
    /// The numbers of columns and rows in use.
    Vec2i CellCounts();
};

/// Gives its object the preferred size of its layout group, label or image, along the chosen axes.
class SizeFitter final : public Component {
public:
    static void Describe(Type<SizeFitter>& type);

    /// Answers whether the size changed.
    bool Fit();

    bool fitWidth = false;
    bool fitHeight = false;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

namespace Layout {

/// Lays out an object and everything below it now, changed or not.
void Rebuild(SceneObject& root);

/// The layout phase: sizes the canvases and lays out whatever has changed. May also be called to have that done now.
void Update();

}  // namespace Layout

}  // namespace Morwick

#pragma once

#include <vector>

#include "runtime/widgets/scroll_view.h"

namespace Morwick {

/// Makes the scroll view on its object an endless strip: an item that gets too far from the view's centre jumps to the
/// other end. The content needs two or more equally spaced items; an even number wraps most steadily.
class InfiniteScroll : public Component {
public:
    static void Describe(Type<InfiniteScroll>& type);

    /// Wraps the items. The first call measures them and switches the content's layout off.
    void OnScroll();
    void CheckVerticalItems(int index) { CheckItem(index, 1); }
    void CheckHorizontalItems(int index) { CheckItem(index, 0); }

protected:
    virtual MovementType Movement() const { return _type; }
    virtual bool IsHorizontal() const { return _scrollRect->IsHorizontal(); }
    /// How many spacings from the centre an item wraps.
    virtual float MarginInItems(int itemCount) const;

    /// 1 for an item beyond the right or upper margin, -1 beyond the other, else 0.
    int SideBeyond(int index, int axis) const;

private:
    void OnCreated() override;
    void OnEnabled() override { ListenWhileEnabled(_scrollRect->OnValueChanged, &InfiniteScroll::OnScroll); }
    Step SetContent();
    void DisableGridComponents();
    void CheckItem(int index, int axis);
    int ItemCount() const { return static_cast<int>(_items.size()); }

    MovementType _type = MovementType::Unrestricted;
    Handle<ScrollView> _scrollRect;
    float _disableMargin = 0;
    bool _hasDisabledGridComponents = false;
    std::vector<Handle<RectTransform>> _items;
    float _treshold = 30;     ///< Added to the right or upper margin.
    float _recordOffset = 0;  ///< The spacing of the items.
};

/// The variant that is always vertical and unrestricted, and whose margin is exactly half the strip.
class UI_InfiniteScroll final : public InfiniteScroll {
public:
    /// Whether an item lies beyond a margin.
    bool Check(int index) const { return SideBeyond(index, 1) != 0; }

private:
    MovementType Movement() const override { return MovementType::Unrestricted; }
    bool IsHorizontal() const override { return false; }
    float MarginInItems(int itemCount) const override { return static_cast<float>(itemCount) / 2; }
};

}  // namespace Morwick

#pragma once

#include "runtime/scene/component.h"

namespace Morwick {

/// An item of a snapping list, which numbers its items in order.
struct IScrollItem {
    virtual ~IScrollItem() = default;
    /// The item's number.
    virtual int ScrollItem() const = 0;
    virtual SceneObject& Transform() const = 0;
    virtual void SetID(int id) = 0;
};

/// Makes its object an item of a snapping list.
class ScrollIDContainer final : public Component, public IScrollItem {
public:
    static void Describe(Type<ScrollIDContainer>& type) { type.Field("_id", &ScrollIDContainer::_id); }

    int ScrollItem() const override { return _id; }
    SceneObject& Transform() const override { return Object(); }
    void SetID(int id) override { _id = id; }

private:
    int _id = 0;
};

}  // namespace Morwick

#pragma once

#include "runtime/physics/collider.h"

namespace Morwick::TraceSymbol {

/// A piece that is dragged to a trigger tagged "point", and goes back when it meets one tagged "letter" or is let go.
/// A piece without a twin is used up by a press.
class DragObject final : public Component, public ITriggerReceiver {
public:
    static void Describe(Type<DragObject>& type) { type.Field("_twinCollider", &DragObject::_twinCollider); }

    /// For all pieces together: one was used up where it started. The argument is its parent's sibling index.
    static Event<int>& OnDrawed();

    void OnTriggerEnter(Collider& other) override;

private:
    void OnCreated() override;
    void OnUpdate() override;

    void BeginDrag(Vec2 pointer);
    void StopDrag();
    void SetTwinFree(bool free) const;

    Handle<CircleCollider> _twinCollider;

    Handle<Body> _rb;
    Handle<Collider> _collider2D;
    int _childElement = 0;
    Vec3 _startPosition{0};
    Vec2 _delta{0};  ///< From the piece to where it was grabbed.
    bool _moveAllowed = false;
};

}  // namespace Morwick::TraceSymbol

/*
 * Lets a piece be dragged by the pointer and settles what happens when it is released or touches a
 * tagged trigger. OnUpdate polls the mouse: a press starts the drag, holding moves the body, and a
 * release puts the piece back at the position stored in OnCreated.
 */
#include "games/tracing/drag_object.h"

#include "runtime/graphics/camera.h"
#include "runtime/input/input.h"

namespace Morwick::TraceSymbol {

namespace {

struct DrawedSignal : Signal<int> {};

constexpr float SamePlace = 1e-5F;

}  // namespace

Event<int>& DragObject::OnDrawed() { return SignalOf<DrawedSignal>(); }

void DragObject::OnCreated() {
    _rb = Get<Body>();
    _collider2D = Get<Collider>();
    _childElement = Object().Parent() ? Object().Parent()->SiblingIndex() : 0;
    _startPosition = Object().Position();
}

void DragObject::OnUpdate() {
    if (Input::IsMouseHeld()) {
        const Vec2 pointer = Camera::Main()->ScreenToWorld(Input::MousePosition());
        const auto isUnderPointer = [&] { return Physics::ColliderAt(pointer) == _collider2D.Get(); };
        if (Input::WasMousePressed() && isUnderPointer()) BeginDrag(pointer);
        if (_moveAllowed || isUnderPointer()) _rb->MoveTo(pointer - _delta);
    }
    if (Input::WasMouseReleased() && Object().IsActiveSelf()) StopDrag();
}

void DragObject::BeginDrag(Vec2 pointer) {
    if (!_twinCollider) {
        OnDrawed().Raise(_childElement);
        return Object().SetActive(false);
    }
    // Keeps the grabbed spot under the pointer. A piece at (2, 2) grabbed at (2.5, 2) has the
    // offset (0.5, 0), so a pointer at (5, 4) moves it to (4.5, 4).
    _delta = pointer - Vec2(Object().Position());
    _moveAllowed = true;
    SetTwinFree(false);
}

void DragObject::StopDrag() {
    Object().SetPosition(_startPosition);
    _moveAllowed = false;
    if (_twinCollider) SetTwinFree(true);
}

// A twin that isn't free has a trigger for a collider and a disabled DragObject.
void DragObject::SetTwinFree(bool free) const {
    _twinCollider->SetTrigger(!free);
    _twinCollider->Get<DragObject>().SetEnabled(free);
}

void DragObject::OnTriggerEnter(Collider& other) {
    const std::string& tag = other.Object().GetTag();
    if (tag == "letter") return StopDrag();
    if (tag != "point") return;
    if (glm::distance(Vec2(Object().Position()), Vec2(_startPosition)) < SamePlace) OnDrawed().Raise(_childElement);
    Object().SetPosition(_startPosition);
    Object().SetActive(false);
}

}  // namespace Morwick::TraceSymbol

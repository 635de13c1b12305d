/*
 * Connects the events of a drag to lists of steps that scenes can compose. While the handler is
 * enabled, an event runs its list from front to back, so a step can rely on what those before it
 * did.
 */
#include "foundation/ui/drag.h"

#include "runtime/ui/canvas.h"

namespace Morwick {

namespace {

template <class Kind>
auto Running(const std::vector<Handle<Kind>>& steps, void (Kind::*run)(PointerEvent&)) {
    // The list is captured by reference, not copied, so it must outlive the listener. Here the
    // lists are members of the handler that listens.
    return [&steps, run](PointerEvent& event) {
        for (const auto& step : steps) {
            // Empty handles are skipped, and the later steps still run.
            if (step) ((*step).*run)(event);
        }
    };
}

}  // namespace

void DragEvents::Describe(Type<DragEvents>& type) {
    type.Field("OnDragBegin", &DragEvents::OnDragBegin).Field("OnDragEnd", &DragEvents::OnDragEnd);
}

void DragHandler::Describe(Type<DragHandler>& type) {
    type.Field("_dragEvents", &DragHandler::_dragEvents)
        .Field("_beginDrags", &DragHandler::_beginDrags)
        .Field("_onDrags", &DragHandler::_onDrags)
        .Field("_endDrags", &DragHandler::_endDrags);
}

void DragHandler::OnEnabled() {
    ListenWhileEnabled(_dragEvents->OnDragBegin, Running(_beginDrags, &IBeginDrag::BeginDrag));
    ListenWhileEnabled(_dragEvents->OnDragging, Running(_onDrags, &IDragging::Dragging));
    ListenWhileEnabled(_dragEvents->OnDragEnd, Running(_endDrags, &IEndDrag::EndDrag));
}

void DragRaycastBlockDisabler::Describe(Type<DragRaycastBlockDisabler>& type) {
    type.Field("_canvasGroup", &DragRaycastBlockDisabler::_canvasGroup);
}

void DragRaycastBlockDisabler::BeginDrag(PointerEvent& /*event*/) { _canvasGroup->SetBlocksRays(false); }

}  // namespace Morwick

/*
 * Registers the types of the tracing game, from its data and strokes to its guides, drawer and
 * cameras.
 */
#include "games/tracing/drag_object.h"
#include "games/tracing/guides.h"
#include "games/tracing/letters.h"
#include "games/tracing/tracer.h"
#include "runtime/core/library_types.h"

namespace Morwick {

void RegisterTracingTypes(TypeRegistry& types) {
    using namespace TraceSymbol;

    // A type with a `Describe` of its own names its scene fields there; this list holds only the
    // types.
    types.Add<TraceData, TraceLoader, TraceStateSetter, TraceShape, BezierInitializator, TraceDrawerInitializator>();
    types.Add<PathPoint, DotsAnimation, MaterialAnimation>();
    types.Add<DrawerDrag, CharacterAnimation, CharacterBehaviour, Tracer, ScreenCamera, DragObject>();
}

}  // namespace Morwick

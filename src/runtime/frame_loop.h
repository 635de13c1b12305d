#pragma once

#include "runtime/core/time.h"

namespace Morwick {

/// One run of the runtime. Its end quits the components, finishes pending work and resets all per-run state.
class FrameLoop {
public:
    FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;
    ~FrameLoop();

    /// Runs one frame, all its phases in order.
    void Step(float seconds = Time::FrameSeconds);

private:
    void DrawGlyphsAhead();

    bool _drawingGlyphsAhead = true;
};

}  // namespace Morwick

#include "runtime/frame_loop.h"

#include "runtime/audio/audio_clip.h"
#include "runtime/core/workers.h"
#include "runtime/graphics/graphics.h"
#include "runtime/graphics/sprite.h"
#include "runtime/input/input.h"
#include "runtime/physics/collider.h"
#include "runtime/scene/content.h"
#include "runtime/scene/world.h"
#include "runtime/text/font.h"
#include "runtime/tween/tween.h"
#include "runtime/ui/layout.h"
#include "runtime/widgets/control.h"

namespace Morwick {

namespace {

/// Of each font: drawing one costs about a quarter of a millisecond, and all that most texts need are drawn within
/// the first seconds.
constexpr int GlyphsAheadPerFrame = 1;

}  // namespace

FrameLoop::FrameLoop() {
    Content::SetLoader("clip", LoadAudioClip);
    Content::SetLoader("sprite", LoadSprite);
    Content::SetLoader("font", LoadFont);
}

FrameLoop::~FrameLoop() {
    World::Instance().Quit();
    Workers::WaitUntilIdle();
    Workers::DeliverResults();
    Scheduler::DropAll();
    ResetPerRunState();
}

void FrameLoop::Step(float seconds) {
    World& world = World::Instance();
    Time::Advance(seconds);

    world.RunStarts();
    Workers::DeliverResults();
    const bool input = Input::HasPendingEvents();
    Input::Process();
    world.RunStarts();

    world.RunFixedUpdates();
    Physics::Step();
    Scheduler::RunFixedStepWaits();

    world.RunUpdates();
    Tweens::Advance();
    Scheduler::RunTimedWaits();
    world.RunLateUpdates();

    world.RunStarts();
    Layout::Update();
    {
        const PressSquash squash;
        Graphics::RenderFrame(input || Input::IsMouseHeld() || !Input::Touches().empty());
    }
    DrawGlyphsAhead();

    Scheduler::RunEndOfFrameWaits();
    world.FreeDestroyed();
    world.RunSceneReplacements();
}

void FrameLoop::DrawGlyphsAhead() {
    if (!_drawingGlyphsAhead) return;
    // After the frame is shown, a glyph of each font ahead of the texts that will need it.
    try {
        bool left = false;
        for (const bool bold : {false, true}) {
            if (Font* font = Font::Standard(bold)) left |= font->DrawAhead(GlyphsAheadPerFrame);
        }
        _drawingGlyphsAhead = left;
    } catch (const ContentError&) {
        LogCurrentException("drawing glyphs ahead");
        _drawingGlyphsAhead = false;
    }
}

}  // namespace Morwick

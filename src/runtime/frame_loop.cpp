#include "runtime/frame_loop.h"

#include "runtime/audio/audio_clip.h"
#include "runtime/core/workers.h"
#include "runtime/graphics/graphics.h"
#include "runtime/graphics/sprite.h"
#include "runtime/scene/content.h"
#include "runtime/scene/world.h"
#include "runtime/text/font.h"
#include "runtime/tween/tween.h"
#include "runtime/ui/layout.h"

namespace Morwick {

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

    world.RunFixedUpdates();
    Scheduler::RunFixedStepWaits();

    world.RunUpdates();
    Tweens::Advance();
    Scheduler::RunTimedWaits();
    world.RunLateUpdates();

    world.RunStarts();
    Layout::Update();
    Graphics::RenderFrame();

    Scheduler::RunEndOfFrameWaits();
    world.FreeDestroyed();
    world.RunSceneReplacements();
}

}  // namespace Morwick

/*
 * Plays the video game by way of its controls, checking that pausing holds the time and that the
 * slider moves it.
 */
#include "drive/games.h"
#include "runtime/video/video_player.h"

namespace Morwick::Drive {

namespace {

/// Watches the beginning, pauses, skips ahead with the slider, and watches the end.
void Play(const Playthrough& playthrough) {
    Driver& driver = playthrough.driver;
    const Handle<VideoPlayer> video = driver.WaitFor<VideoPlayer>();
    // The video's times are in milliseconds, so this is past the fourth second.
    driver.WaitUntil("the controls to fade", [&] { return video->CurrentTime() > 4000 && !IsReachable(At("Pause")); });

    // The controls have faded, and this tap brings them back.
    driver.Tap("Picture Button");
    driver.TapWhenReady("Pause");
    const float pausedAt = video->CurrentTime();
    driver.Wait(1);
    Require(video->CurrentTime() == pausedAt, "The video doesn't pause");

    driver.Drag("Knob", "Timeline");
    // The centre of the timeline stands for half the duration; 0.48 to 0.52 passes.
    Require(std::abs(video->CurrentTime() / video->Duration() - 0.5F) < 0.02F, "The slider doesn't seek");
    driver.TapWhenReady("Play");
    driver.Wait(1);
    playthrough.markMiddle();

    driver.Drag("Knob", Lerp(Spot("Timeline").point, Spot("Length").point, 0.7F));
    driver.WaitUntil("the video to end", HasGameEnded, video->Duration() / 1000);
}

const Player player({"VideoGameData"}, Play);

}  // namespace

}  // namespace Morwick::Drive

/*
 * Registers the types of the video game in three groups: the screen and its events, the time
 * labels, and the controls.
 */
#include "games/video/controls.h"
#include "games/video/time_labels.h"
#include "games/video/video_screen.h"
#include "runtime/core/library_types.h"

namespace Morwick {

void RegisterVideoTypes(TypeRegistry& types) {
    using namespace Video;
    types.Add<VideoInitializer, VideoEvents, VideoSizeFixer, FinishVideoGame>();
    types.Add<VideoCurrentTime, VideoTimeLengthRenderer>();
    types.Add<VideoTransport, PlayPauseSwitcher, SliderRuler, PlayerItemsFader>();
}

}  // namespace Morwick

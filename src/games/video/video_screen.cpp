/*
 * Brings a chosen video to the screen and takes it away at the end. `VideoInitializer` gives the
 * player its link and then waits for a connection, with a pop-up as the way to try again.
 * `VideoEvents` passes the player's events to calls bound in the scene, and `VideoSizeFixer`
 * shapes the stage. `FinishVideoGame` announces the end and switches the players off.
 */
#include "games/video/video_screen.h"

#include <algorithm>

#include "foundation/connectivity.h"
#include "games/framework/game_loader.h"
#include "games/framework/signals.h"
#include "runtime/scene/rect_transform.h"
#include "shell/popups/connectivity.h"

namespace Morwick::Video {

void VideoInitializer::Describe(Type<VideoInitializer>& type) {
    type.Field("_mediaPlayer", &VideoInitializer::_mediaPlayer)
        .Field("_internetTurnedOffPopup", &VideoInitializer::_internetTurnedOffPopup);
}

void VideoInitializer::OnCreated() {
    _videoGameData = GameLoader::GetLastSavedGame<VideoGameData>();
    if (!_videoGameData) throw InvalidOperationError("No video was chosen");
    // The path is set while the player's object is still inactive, so it is there when the object
    // is switched on.
    _mediaPlayer->SetPath(_videoGameData->LinkForVideo());
    WaitForInternetAnswer();
}

// Nothing waits for the returned task, so the screen goes on while the check runs. Each retry is a
// new call with a check of its own.
Task<> VideoInitializer::WaitForInternetAnswer() {
    const bool online = co_await Common::InternetConnectionChecker::CheckConnection();
    if (online) {
        _mediaPlayer->Object().SetActive(true);
    } else {
        // The pop-up may outlive this component, so the callback holds a handle and does nothing
        // once its target is gone.
        _internetTurnedOffPopup->Init([self = Handle(*this)] {
            if (self) self->WaitForInternetAnswer();
        });
    }
}

void VideoEvents::Describe(Type<VideoEvents>& type) {
    type.Field("_mediaPlayer", &VideoEvents::_mediaPlayer)
        .Field("_onMetaDataReady", &VideoEvents::_onMetaDataReady)
        .Field("_onVideoStarted", &VideoEvents::_onVideoStarted)
        .Field("_onVideoFinish", &VideoEvents::_onVideoFinish);
}

void VideoEvents::Relay(VideoEvent event) const {
    switch (event) {
        case VideoEvent::MetaDataReady: return _onMetaDataReady.Raise();
        case VideoEvent::Started: return _onVideoStarted.Raise();
        case VideoEvent::FinishedPlaying: return _onVideoFinish.Raise();
        // An error has no event in the scene and ends here. With every case named and no default,
        // a compiler can warn when a new event is added.
        case VideoEvent::Error: return;
    }
}

void VideoSizeFixer::OnCreated() {
    constexpr float FilmShape = 16.0F / 9;
    RectTransform& stage = Object().GetRect();
    const Vec2 room = Object().Parent()->GetRect().Size();
    // The tighter side decides. A room of 2400 by 1080 gives 1920 by 1080, and one of 1000 by 1000
    // gives 1000 by 562.5. It is worked out once, at creation.
    const float height = std::min(room.y, room.x / FilmShape);
    // With both anchors on one point, the size delta set below is the size itself and not a
    // difference from the parent's.
    stage.SetAnchors(Vec2(0.5F), Vec2(0.5F));
    stage.SetAnchoredPosition(Vec2(0));
    stage.SetSizeDelta({height * FilmShape, height});
}

void FinishVideoGame::Describe(Type<FinishVideoGame>& type) {
    type.Field("_videoPlayers", &FinishVideoGame::_videoPlayers).Method("Simulate", &FinishVideoGame::Simulate);
}

void FinishVideoGame::Simulate() const {
    // The signal goes out first, while the players are still active.
    Dispatch<GameEndingSignal>();
    for (const auto& player : _videoPlayers) player->SetActive(false);
}

}  // namespace Morwick::Video

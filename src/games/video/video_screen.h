#pragma once

#include <vector>

#include "runtime/scene/component.h"
#include "runtime/video/video_player.h"

namespace Morwick {

class InternetTurnedOffPopup;
class VideoGameData;

namespace Video {

/// Gives the player the game's link, and switches it on once the device is online.
class VideoInitializer final : public Component {
public:
    static void Describe(Type<VideoInitializer>& type);

    /// While the device is offline it shows the pop-up, whose retry calls this again.
    Task<> WaitForInternetAnswer();

private:
    void OnCreated() override;

    Handle<VideoPlayer> _mediaPlayer;  ///< Its object starts out inactive.
    Handle<InternetTurnedOffPopup> _internetTurnedOffPopup;
    Asset<VideoGameData> _videoGameData;
};

/// Lets the scene bind calls to the player's events.
class VideoEvents final : public Component {
public:
    static void Describe(Type<VideoEvents>& type);

private:
    void OnEnabled() override { ListenWhileEnabled(_mediaPlayer->Events, &VideoEvents::Relay); }
    void Relay(VideoEvent event) const;

    Handle<VideoPlayer> _mediaPlayer;
    Event<> _onMetaDataReady;
    Event<> _onVideoStarted;
    Event<> _onVideoFinish;
};

/// Gives its object, the stage that holds the picture, its outline and the controls, the films' shape of 16:9, as
/// large as its parent allows and in its middle: so the film and its controls look alike on every screen, and the
/// backdrop shows round them on one of another shape.
class VideoSizeFixer final : public Component {
private:
    void OnCreated() override;
};

/// Ends the game and puts the player away.
class FinishVideoGame final : public Component {
public:
    static void Describe(Type<FinishVideoGame>& type);

    void Simulate() const;

private:
    std::vector<Handle<SceneObject>> _videoPlayers;
};

}  // namespace Video

}  // namespace Morwick

#pragma once

#include <vector>

#include "runtime/scene/component.h"
#include "runtime/video/video_player.h"

namespace Morwick {

class InternetTurnedOffPopup;
class RectTransform;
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

/// Lets the picture and its outline fill a wide screen.
class VideoSizeFixer final : public Component {
public:
    static void Describe(Type<VideoSizeFixer>& type);

private:
    void OnStart() override;

    Handle<RectTransform> _videoScreen;
    Handle<RectTransform> _outline;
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

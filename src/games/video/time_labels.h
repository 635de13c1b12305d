#pragma once

#include "runtime/scene/component.h"

namespace Morwick {

class Label;
class VideoPlayer;

namespace Video {

/// Shows a time on its object's label as minutes within the hour and seconds, "03:20". It starts at "00:00".
class BaseVideoTime : public Component {
public:
    virtual void ShowTime(float milliseconds) = 0;

protected:
    static std::string Format(float milliseconds);

    Handle<Label> _currentTimeText;

private:
    void OnCreated() override;
    void OnStart() override { ShowTime(0); }
};

class VideoCurrentTime final : public BaseVideoTime {
public:
    void ShowTime(float milliseconds) override;
    void ShowCurrentTime(float playedTime) { ShowTime(playedTime); }
};

/// Shows the video's length, below the label's first line if it has more than one.
class VideoTimeLengthRenderer final : public BaseVideoTime {
public:
    static void Describe(Type<VideoTimeLengthRenderer>& type);

    /// The player's duration.
    void ShowTime();
    void ShowTime(float milliseconds) override;

private:
    Handle<VideoPlayer> _mediaPlayer;
};

}  // namespace Video

}  // namespace Morwick

#pragma once

#include "runtime/widgets/button.h"

namespace Morwick::Books {

/// Sends `AutoPlaySignal` for the play and pause buttons, and switches auto play off at the story's end.
class AutoPlayDispatcher final : public Component {
public:
    static void Describe(Type<AutoPlayDispatcher>& type) {
        type.Method("SetAutoPlay", &AutoPlayDispatcher::SetAutoPlay);
    }

    void SetAutoPlay(bool autoPlay) const;
    void DisableAutoPlay() const { SetAutoPlay(false); }

private:
    void OnEnabled() override;
};

/// Shows the pause button while auto play is on, and the play button while it is off.
class AutoPlayerController final : public Component {
public:
    static void Describe(Type<AutoPlayerController>& type);

private:
    void OnEnabled() override;

    Handle<Button> _playButton;
    Handle<Button> _pauseButton;
    bool _disableButtonsOnComplete = false;
};

}  // namespace Morwick::Books

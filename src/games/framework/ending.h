#pragma once

#include "games/framework/game_data.h"
#include "games/framework/signals.h"
#include "runtime/scene/component.h"
#include "runtime/tween/tween.h"

// What happens on `GameEndingSignal`. None of these components relies on another.

namespace Morwick {

class AudioSource;
class Image;
class ParticleSystem;

/// Starts several particle systems together.
class ParticlesPlayer final : public Component {
public:
    static void Describe(Type<ParticlesPlayer>& type);

    void PlayParticles() const;

private:
    std::vector<Handle<ParticleSystem>> _particles;
};

/// The closing sequence: dims and blocks the game, lets the mascot dance, and goes back to the game list.
class GameEndActions final : public Component {
public:
    static void Describe(Type<GameEndActions>& type);

    static void BackButton();
    static void PlayAgain();

private:
    void OnEnabled() override { ListenWhileEnabled<GameEndingSignal>(&GameEndActions::BeginAnimation); }

    void BeginAnimation();
    Step Dance();
    Tween ScalePimble(float scale);

    float _danceTime = 3;
    Handle<SceneObject> _pimbleParent;
    Handle<ParticlesPlayer> _particles;
    Handle<Image> _image;
    Asset<AudioClip> _onCompleteSound;
    Handle<AudioSource> _audioSource;
    float _particleTime = 0.8F;  ///< From each burst of particles to the mascot's coming or going.
    float _duration = 0.2F;
    float _fade = 0.5F;

    Tween _scaleTweener;
    Tween _fadeTweener;
    Tween _volumeTweener;
};

/// Credits the game's skills, the first time it is finished on this device.
class SkillSaver final : public Component {
    void OnEnabled() override { ListenWhileEnabled<GameEndingSignal>(&SkillSaver::SaveSkills); }
    void OnStart() override;

    void SaveSkills() const;

    Asset<BaseGameData> _lastGame;
};

/// Runs the game's completion actions once at its ending, and drops them when the child goes back instead.
class GameFinisherComponent final : public Component {
    void OnEnabled() override;

    void SuccessFinish();
    void Clear() const;

    bool _isFinished = false;
};

/// Switches objects off when the game ends.
class ObjectsDisablerOnGameEnd final : public Component {
public:
    static void Describe(Type<ObjectsDisablerOnGameEnd>& type);

private:
    void OnEnabled() override { ListenWhileEnabled<GameEndingSignal>(&ObjectsDisablerOnGameEnd::Disable); }

    void Disable() const;

    std::vector<Handle<SceneObject>> _objects;
};

}  // namespace Morwick

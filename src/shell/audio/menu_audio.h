#pragma once

#include <vector>

#include "runtime/scene/component.h"
#include "runtime/tween/tween.h"

namespace Morwick {

class AudioClip;

/// A menu's music, on the audio source of its object. It fades in with the scene, unless music is switched off, and
/// out when a category is chosen.
class MusicPlayer final : public Component {
public:
    static void Describe(Type<MusicPlayer>& type);

    void PlayMusic();
    void StopMusic();

private:
    void OnCreated() override;
    void OnEnabled() override;

    std::vector<Asset<AudioClip>> _musicSongs;  ///< Only the first is played.
    float _volumeFadeDuration = 1.5F;
    Tween _fade;
};

/// The menu's own sounds, on the audio source of its object. Each cuts the one before short.
class SoundPlayer final : public Component {
public:
    static void Describe(Type<SoundPlayer>& type);

    void PlayChoiceSound() const { PlaySound(_choiceSound); }
    void PlaySound(const Asset<AudioClip>& clip) const;
    /// The same, unless interface sounds are switched off.
    void PlayInterfaceSound(const Asset<AudioClip>& clip) const;
    static void PlaySwipeSound(int direction);

private:
    void OnEnabled() override;

    Asset<AudioClip> _choiceSound;
};

namespace Common {

/// The base of a player that listens while it is enabled, and lets each sound finish.
class SoundPlayer : public Component {
public:
    /// Does nothing while the audio source on its object plays.
    void PlaySound(const Asset<AudioClip>& clip) const;

protected:
    void OnEnabled() override { AddListener(); }
    void OnDisabled() override { RemoveListener(); }

    virtual void AddListener() = 0;
    virtual void RemoveListener() = 0;
};

}  // namespace Common

}  // namespace Morwick

#pragma once

#include "foundation/object_pool.h"
#include "painting/coloring/colors.h"

// What answers the child's strokes. Positions are in the canvas's world.

namespace Morwick {
class AudioPooling;
class ParticleSystem;
class SpriteRenderer;
class Template;
}  // namespace Morwick

namespace Morwick::Coloring {

/// Bursts stars in the wheel's colour where a stroke ends.
/// Fields: `_starParticle`, `_poolCapacity`, `_delayToRelease`, `_color`, `_texture2D`, `_isDisabled`.
class StarEffect final : public Component {
public:
    static void Describe(Type<StarEffect>& type);

private:
    void OnCreated() override;
    void OnEnabled() override;

    void SetProperty(const Handle<PropertyContainer>& container);
    void PlayParticle(Vec2 position);
    Step ReleaseWhenOver(Handle<ParticleSystem> burst);

    Asset<Template> _starParticle;
    int _poolCapacity = 3;
    float _delayToRelease = 0.1F;  ///< Seconds between two checks of a playing burst.
    Color _color = Color::White;
    Asset<Texture> _texture2D;
    bool _isDisabled = false;
    std::optional<ObjectPool<Handle<ParticleSystem>>> _objectPool;
};

/// Twinkles when a stroke ends. Fields: `_sound`, `_audioPooling`, `_isDisabled`.
class StarsSound final : public Component {
public:
    static void Describe(Type<StarsSound>& type);

private:
    void OnEnabled() override;

    void PlaySound() const;

    Asset<AudioClip> _sound;
    Handle<AudioPooling> _audioPooling;
    bool _isDisabled = false;
};

/// Keeps a shine at the brush while it is over the page. Field: `_shiningImage`.
class ShineDrawingDisplayer final : public Component {
public:
    static void Describe(Type<ShineDrawingDisplayer>& type);

private:
    void OnEnabled() override;
    void OnUpdate() override;

    void SwitchShine(Vec2 position) const;
    void SwitchOffShine() const;

    Handle<SpriteRenderer> _shiningImage;
};

}  // namespace Morwick::Coloring

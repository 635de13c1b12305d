#pragma once

#include "runtime/graphics/material.h"
#include "runtime/graphics/renderer.h"
#include "runtime/graphics/sprite.h"

namespace Morwick {

/// Emits and moves small sprites. Lengths are world units, whatever the object's scale; a `Vec2` field is the range
/// from which each particle draws its value, and one number gives them all the same.
class ParticleSystem final : public Renderer {
public:
    struct Burst {
        static void Describe(Type<Burst>& type) { type.Field("time", &Burst::time).Field("count", &Burst::count); }

        float time = 0;
        int count = 0;
    };

    /// Its fields are named as the members below, without the underscore. Scenes can call `Play` and `Stop`.
    static void Describe(Type<ParticleSystem>& type);

    /// Starts from the beginning, with its bursts, also while it is playing; living particles stay. It does the same
    /// for the systems below it, as do `Stop` and `Clear`.
    void Play();
    /// Ends the emission; living particles play out.
    void Stop();
    void Clear();
    void Emit(int count);

    /// True while it emits or has living particles.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    bool IsEmissionEnabled() const { return _emission; }
    void SetEmissionEnabled(bool enabled);
    /// Tints the particles that are emitted from now on.
    Color StartColor() const { return _startColor; }
    void SetStartColor(Color color) { _startColor = color; }
    /// Shown in place of the sprites; an empty one brings them back.
    void SetTexture(const Asset<Texture>& texture);

    void Draw(DrawList& list) override;

private:
    struct Particle {
        Vec2 position, velocity;
        float age, lifetime, size, angle, spin;
        Color color;
        std::size_t sprite;
    };

    void OnEnabled() override;
    void OnLateUpdate() override;
    void OnDisabled() override;

    void Restart();
    void EmitDue(float seconds);
    void EmitAt(Vec2 origin);

    std::vector<Asset<Sprite>> _sprites;  ///< Each particle takes one at random, as it does of `_colors`.
    std::vector<Color> _colors;
    Color _startColor = Color::White;
    Asset<Material> _material;
    bool _playOnEnable = false;
    bool _loop = false;
    bool _emission = true;
    bool _worldSpace = true;  ///< Otherwise living particles move with the object.
    float _duration = 1;
    int _maxParticles = 500;
    std::vector<Burst> _bursts;
    float _rateOverTime = 0;
    float _rateOverDistance = 0;
    float _radius = 0;        ///< Particles start this far from the object at most, along their direction,
    Vec2 _box{0};             ///< and anywhere in a box of this size.
    Vec2 _direction{0, 360};  ///< Degrees from the x axis.
    Vec2 _lifetime{1};
    Vec2 _speed{1};
    Vec2 _size{0.3F};  ///< The width.
    Vec2 _rotation{0};
    Vec2 _spin{0};       ///< Degrees a second.
    float _gravity = 0;  ///< Downwards, in units a second squared.
    float _drag = 0;     ///< The rate at which speed decays.
    Curve _sizeOverLife;
    Curve _alphaOverLife;
    std::vector<Color> _colorOverLife;  ///< Evenly spread over the life.

    Asset<Sprite> _override;
    std::vector<Particle> _particles;
    bool _emitting = false;
    float _time = 0;
    float _owed = 0;  ///< The fraction of a particle that the rates have built up.
    std::optional<Vec2> _lastPosition;
};

}  // namespace Morwick

/*
 * Spawns short-lived particles, moves them once a frame and hands them to the draw list as quads.
 * Restart opens a round; from then on OnLateUpdate ages and moves the living particles, drops the
 * dead and lets EmitDue add what the elapsed time, the bursts and the distance travelled call for.
 * Both EmitDue and Emit end in EmitAt, which rolls a particle's starting values once and enforces
 * the limit. Draw changes none of this state: it works out colour, size and place anew from the
 * age.
 */
#include "runtime/graphics/particle_system.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/random.h"
#include "runtime/graphics/draw_list.h"

namespace Morwick {
namespace {

float AnyIn(Vec2 range) { return Random::Range(range.x, range.y); }

Vec2 Heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

float FactorAt(const Curve& curve, float progress) { return curve.keys.empty() ? 1 : curve.Evaluate(progress); }

// The colours sit at equal steps over the life. With three colours, progress 0.75 gives place 1.5,
// halfway between the second and the third; at progress 1 the index is already the last, and the
// min keeps its neighbour inside the list.
Color ColorAt(const std::vector<Color>& colors, float progress) {
    if (colors.empty()) return Color::White;
    const float place = Clamp01(progress) * static_cast<float>(colors.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(colors[index], colors[std::min(index + 1, colors.size() - 1)], place - static_cast<float>(index));
}

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Base<Renderer>()
        .Field("sprites", &ParticleSystem::_sprites)
        .Field("colors", &ParticleSystem::_colors)
        .Field("startColor", &ParticleSystem::_startColor)
        .Field("material", &ParticleSystem::_material)
        .Field("playOnEnable", &ParticleSystem::_playOnEnable)
        .Field("loop", &ParticleSystem::_loop)
        .Field("emission", &ParticleSystem::_emission)
        .Field("worldSpace", &ParticleSystem::_worldSpace)
        .Field("duration", &ParticleSystem::_duration)
        .Field("maxParticles", &ParticleSystem::_maxParticles)
        .Field("bursts", &ParticleSystem::_bursts)
        .Field("rateOverTime", &ParticleSystem::_rateOverTime)
        .Field("rateOverDistance", &ParticleSystem::_rateOverDistance)
        .Field("radius", &ParticleSystem::_radius)
        .Field("box", &ParticleSystem::_box)
        .Field("direction", &ParticleSystem::_direction)
        .Field("lifetime", &ParticleSystem::_lifetime)
        .Field("speed", &ParticleSystem::_speed)
        .Field("size", &ParticleSystem::_size)
        .Field("rotation", &ParticleSystem::_rotation)
        .Field("spin", &ParticleSystem::_spin)
        .Field("gravity", &ParticleSystem::_gravity)
        .Field("drag", &ParticleSystem::_drag)
        .Field("sizeOverLife", &ParticleSystem::_sizeOverLife)
        .Field("alphaOverLife", &ParticleSystem::_alphaOverLife)
        .Field("colorOverLife", &ParticleSystem::_colorOverLife)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
    for (const auto& system : Object().FindAllInChildren<ParticleSystem>()) system->Restart();
}

void ParticleSystem::Stop() {
    for (const auto& system : Object().FindAllInChildren<ParticleSystem>()) system->_emitting = false;
}

void ParticleSystem::Clear() {
    for (const auto& system : Object().FindAllInChildren<ParticleSystem>()) system->_particles.clear();
}

void ParticleSystem::Emit(int count) {
    while (count-- > 0) EmitAt(Object().Position());
}

void ParticleSystem::SetEmissionEnabled(bool enabled) {
    // A trail that is switched on somewhere else must not be drawn from where it was switched off.
    if (enabled != _emission) _lastPosition.reset();
    _emission = enabled;
}

void ParticleSystem::SetTexture(const Asset<Texture>& texture) {
    _override = texture ? std::make_shared<Sprite>(texture) : nullptr;
}

void ParticleSystem::OnEnabled() {
    if (_playOnEnable) Restart();
}

void ParticleSystem::OnDisabled() {
    _emitting = false;
    _particles.clear();
}

void ParticleSystem::Restart() {
    if (!IsActiveAndEnabled()) return;
    _emitting = true;
    _time = 0;
    // With no last position, the next EmitDue measures a distance of zero instead of drawing a
    // trail from where the previous round ended.
    _lastPosition.reset();
    // The opening bursts come at once, so that two plays in one frame show at both places.
    for (const Burst& burst : _bursts) {
        // EmitDue takes bursts later than the time before its step, which starts at 0, so those at
        // 0 or earlier come from here and aren't repeated.
        if (_emission && burst.time <= 0) Emit(burst.count);
    }
}

void ParticleSystem::OnLateUpdate() {
    const float seconds = Time::Delta();
    // An exponential gives the same decay for one long step as for two half as long, so the drag
    // doesn't depend on the frame rate.
    const float damping = std::exp(-_drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity - Vec2(0, _gravity * seconds)) * damping;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // New particles come after the move, so they are first drawn at age 0, where they were placed.
    if (_emitting) EmitDue(seconds);
}

void ParticleSystem::EmitDue(float seconds) {
    const Vec2 position = Object().Position();
    const Vec2 previous = std::exchange(_lastPosition, position).value_or(position);
    const float before = std::exchange(_time, _time + seconds);
    if (_emission) {
        for (const Burst& burst : _bursts) {
            if (burst.time > before && burst.time <= _time) Emit(burst.count);
        }
        // At 10 a second, a step of 0.25 seconds adds 2.5: two particles are due now and 0.5 stays
        // owed, so the next such step gives three. Whole particles beyond _maxParticles are
        // dropped, not carried over.
        _owed += _rateOverTime * seconds + _rateOverDistance * glm::distance(previous, position);
        const float due = std::floor(std::min(_owed, static_cast<float>(_maxParticles)));
        _owed = Repeat(_owed, 1);
        for (int index = 1; index <= static_cast<int>(due); ++index) {
            // Spreads them over the way since the last step: four due in world space start from
            // 1/4, 1/2, 3/4 and the end of it, not in a heap. With none due the loop doesn't run,
            // so nothing is divided by zero.
            EmitAt(Lerp(previous, position, static_cast<float>(index) / due));
        }
    }
    if (_time < _duration) return;
    _emitting = false;
    if (!_loop) return;
    Restart();
    // Restart has forgotten the position; putting it back lets a looping trail go on without a gap
    // in the distance it counts.
    _lastPosition = position;
}

void ParticleSystem::EmitAt(Vec2 origin) {
    if (ParticleCount() >= _maxParticles) return;
    // Local particles are kept relative to the object; Draw adds its current position.
    if (!_worldSpace) origin = {};
    const Vec2 heading = Heading(AnyIn(_direction) + Object().Euler().z);
    Particle& particle = _particles.emplace_back();
    // The square root spreads particles evenly over the area of a full circle: a quarter of them
    // fall within half the radius, which holds a quarter of the area. Without it they would crowd
    // the centre.
    particle.position = origin + heading * _radius * std::sqrt(Random::Value());
    particle.position.x += (Random::Value() - 0.5F) * _box.x;
    particle.position.y += (Random::Value() - 0.5F) * _box.y;
    particle.velocity = heading * AnyIn(_speed);
    particle.lifetime = AnyIn(_lifetime);
    particle.size = AnyIn(_size);
    particle.angle = AnyIn(_rotation);
    particle.spin = AnyIn(_spin);
    particle.color = _colors.empty() ? _startColor : _startColor * _colors[Random::IndexIn(_colors)];
    particle.sprite = Random::IndexIn(_sprites);
}

void ParticleSystem::Draw(DrawList& list) {
    const Vec2 offset = _worldSpace ? Vec2(0) : Vec2(Object().Position());
    const auto draw = [&](const Particle& particle) {
        const Sprite* sprite = _override          ? _override.get()
                               : _sprites.empty() ? nullptr
                                                  : _sprites[particle.sprite].get();
        const float progress = InverseLerp(0, particle.lifetime, particle.age);
        Color color = particle.color * ColorAt(_colorOverLife, progress);
        color.a *= FactorAt(_alphaOverLife, progress);

        const float tallness = sprite ? sprite->TexelRect().height / sprite->TexelRect().width : 1;
        const Vec2 across = Heading(particle.angle) * particle.size * FactorAt(_sizeOverLife, progress);
        // The width axis turned by 90 degrees and scaled by the sprite's proportions. At angle 0,
        // a width of 2 and a sprite of 32 by 64 texels, across is (2, 0) and up is (0, 4).
        const Vec2 up = Vec2(-across.y, across.x) * tallness;
        Quad quad = MakeQuad({-0.5F, -0.5F, 1, 1}, sprite ? sprite->UvRect() : Rect{0, 0, 1, 1}, ToColor32(color));
        for (Vertex& corner : quad) {
            corner.position = offset + particle.position + across * corner.position.x + up * corner.position.y;
        }
        list.AddQuad(quad, sprite ? sprite->GetTexture() : nullptr, _material);
    };
    if (_override || _sprites.size() < 2) {
        for (const Particle& particle : _particles) draw(particle);
        return;
    }
    // Those of one texture together, in one batch: which of two particles lies on top matters less than drawing each
    // apart, as where confetti of two kinds falls over the whole screen.
    std::vector<const Texture*> textures;
    for (const Asset<Sprite>& sprite : _sprites) {
        // Sprites without a texture count as a null one, so their particles get a pass too.
        const Texture* texture = sprite ? sprite->GetTexture().get() : nullptr;
        if (std::ranges::find(textures, texture) == textures.end()) textures.push_back(texture);
    }
    for (const Texture* texture : textures) {
        for (const Particle& particle : _particles) {
            const Asset<Sprite>& sprite = _sprites[particle.sprite];
            if ((sprite ? sprite->GetTexture().get() : nullptr) == texture) draw(particle);
        }
    }
}

}  // namespace Morwick

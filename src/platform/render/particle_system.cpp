/*
 * Moves, ages and removes particles in Simulate and adds new ones in Emit, which both Play and the
 * looping cycle call. All randomness comes from one generator in a fixed order of draws, so adding
 * or moving a Random01 call changes each later particle of a seeded run.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/object.h"
#include "platform/engine/transform.h"

namespace render {

void ParticleSystem::Play() {
    if (!GetObject().ActiveInHierarchy()) return;
    _playing = true;
    _cycleTime = 0;
    Emit();
}

void ParticleSystem::Stop() {
    _playing = false;
}

void ParticleSystem::Clear() {
    _particles.clear();
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    // A hidden system shows nothing when it comes back, as a pooled copy must.
    Stop();
    Clear();
}

void ParticleSystem::Update() {
    Simulate(Time().deltaTime);
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    // Floored at zero, or a long step with strong drag would reverse the velocity. Drag 2 over 0.1
    // s keeps 0.8 of it.
    float keep = std::max(0.0f, 1.0f - drag * dt);
    for (auto& p : _particles) {
        p.age += dt;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        float t = engine::mathf::Clamp01(p.age / p.lifetime);
        p.size = engine::mathf::Lerp(startSize, endSize, t);
        p.color = engine::Color::Lerp(startColor, endColor, t);
    }
    // Removal comes before emission, so dead particles free their places under the cap and new
    // ones are not aged in this step.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (_playing && looping && duration > 0) {
        _cycleTime += dt;
        // A long step catches up: 1.2 s from zero with a duration of 0.5 emits twice and carries
        // 0.2 over.
        while (_cycleTime >= duration) {
            _cycleTime -= duration;
            Emit();
        }
    }
    if (_playing && !looping && _particles.empty()) _playing = false;
}

void ParticleSystem::Emit() {
    // Seeded at the first burst, so a `seed` set before then counts; later plays continue the
    // sequence.
    if (!_seeded) {
        _rng.seed(static_cast<std::uint32_t>(seed));
        _seeded = true;
    }
    ++_bursts;
    const engine::Transform& tr = GetTransform();
    engine::Vec2 origin = tr.Position().XY();
    float baseAngle = tr.Rotation() + angle;
    float life = std::max(lifetime, 0.0f);
    int cap = std::clamp(maxParticles, 0, MaxParticlesLimit);
    for (int i = 0; i < burstCount && static_cast<int>(_particles.size()) < cap; ++i) {
        Particle p;
        float dirDeg = baseAngle + (Random01() - 0.5f) * spread;
        float speed = engine::mathf::Lerp(speedMin, speedMax, Random01());
        p.velocity = engine::mathf::FromAngleDeg(dirDeg) * speed;
        p.position = origin;
        if (emitRadius > 0) {
            // sqrt keeps the start points evenly spread over the disc rather than bunched at its centre.
            float r = emitRadius * std::sqrt(Random01());
            p.position += engine::mathf::FromAngleDeg(Random01() * 360.0f) * r;
        }
        p.lifetime = life * (1.0f - engine::mathf::Clamp01(lifetimeJitter) * Random01());
        // Keeps lifetimes above zero, since Simulate divides by them.
        if (p.lifetime <= 0) continue;
        p.size = startSize;
        p.color = startColor;
        _particles.push_back(p);
    }
}

float ParticleSystem::Random01() {
    // The top 24 bits fit a float exactly, so the largest result stays below 1 instead of rounding
    // up to it.
    return static_cast<float>(_rng() >> 8) * (1.0f / 16777216.0f);
}

}  // namespace render

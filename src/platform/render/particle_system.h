#pragma once
// A simple particle emitter: bursts of short-lived points thrown out from the object, pulled by
// gravity, growing or shrinking and fading between a start and an end colour. It simulates in game
// time with its own seeded generator, so a headless run emits the same particles every time; a
// renderer reads Particles() and draws each as a dot of its current size and colour.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace render {

class ParticleSystem : public engine::Component {
public:
    // World-space state of one live particle.
    struct Particle {
        engine::Vec2 position;
        engine::Vec2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 0;
        engine::Color color;
    };

    static constexpr int MaxParticlesLimit = 4096;

    // Designer fields.
    int burstCount = 12;       // particles per burst
    float lifetime = 0.5f;     // seconds each particle lives
    float lifetimeJitter = 0;  // each lifetime is shortened by up to this fraction (0..1)
    float speedMin = 1;        // launch speed range, world units per second
    float speedMax = 3;
    float angle = 90;      // centre of the launch cone, degrees, relative to the object's rotation
    float spread = 360;    // full width of the cone in degrees; 360 throws all around
    float emitRadius = 0;  // particles start anywhere within this distance of the object
    engine::Vec2 gravity{0, -9.81f};
    float drag = 0;           // fraction of the velocity lost per second
    float startSize = 0.15f;  // world units
    float endSize = 0.05f;
    engine::Color startColor = engine::Color::White();
    engine::Color endColor = engine::Color::White().WithAlpha(0);
    bool looping = false;  // a new burst every `duration` seconds until stopped
    float duration = 1;    // seconds between bursts of a looping system
    bool playOnEnable = false;
    int maxParticles = 256;
    int seed = 1;
    std::string sortingLayer = "Effects";
    int sortingOrder = 0;  // "order" in data: higher draws on top within the layer

    static void Fields(engine::FieldList<ParticleSystem>& f);

    // Emits a burst at once from the object's current world position and starts the cycle. Playing
    // again while particles live adds a burst; nothing happens while the object is inactive.
    void Play();
    // Ends emission; particles already out live out their lifetime.
    void Stop();
    // Removes every live particle at once.
    void Clear();
    // True from Play until it is stopped, or, for a one-shot system, until its last particle is gone.
    bool IsPlaying() const { return _playing; }
    bool IsAlive() const { return !_particles.empty(); }
    // Total bursts emitted since creation; lets a test or tool see that a play happened.
    int BurstsEmitted() const { return _bursts; }

    const std::vector<Particle>& Particles() const { return _particles; }

    // Advances the simulation by `dt` seconds; Update calls it with the frame's game time.
    void Simulate(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Emit();
    // Uniform in [0, 1) from the raw 32-bit output, so results do not depend on the standard
    // library's distribution code.
    float Random01();

    std::mt19937 _rng;
    bool _seeded = false;
    bool _playing = false;
    float _cycleTime = 0;
    int _bursts = 0;
    std::vector<Particle> _particles;
};

}  // namespace render

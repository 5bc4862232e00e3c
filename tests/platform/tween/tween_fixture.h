#pragma once
// A stand-in for engine objects in the tween tests: a box whose alpha and scale are tweened only
// through getters and setters, as engine code will do.

#include <vector>

#include "platform/tween/tween_manager.h"

namespace tween::fixture {

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend Vec3 operator*(const Vec3& v, float s) { return {v.x * s, v.y * s, v.z * s}; }
    friend Vec3 operator+(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend bool operator==(const Vec3&, const Vec3&) = default;
};

struct Box {
    float alpha = 0.0f;
    Vec3 scale;
    std::vector<float> writes;  // every alpha the tween wrote, in order
};

inline Tweener<float> Alpha(TweenManager& m, Box& box, float end, float duration) {
    return m.To<float>(
        &box, [&box] { return box.alpha; },
        [&box](const float& v) {
            box.alpha = v;
            box.writes.push_back(v);
        },
        end, duration);
}

inline Tweener<Vec3> Scale(TweenManager& m, Box& box, Vec3 end, float duration) {
    return m.To<Vec3>(
        &box, [&box] { return box.scale; }, [&box](const Vec3& v) { box.scale = v; }, end, duration);
}

inline void Advance(TweenManager& m, float seconds, float dt = 0.125f) {
    for (float t = 0.0f; t < seconds; t += dt) m.Update(dt, dt);
}

}  // namespace tween::fixture

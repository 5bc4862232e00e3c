#pragma once
// Private helpers between engine values and Box2D: vector conversion and the rigid pose of an
// object (where its body sits), with mirrored transforms read as facing left.

#include <box2d/box2d.h>

#include <cmath>

#include "platform/engine/transform.h"

namespace physics {

inline b2Vec2 ToB2(engine::Vec2 v) {
    return {v.x, v.y};
}
inline engine::Vec2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

struct Pose {
    engine::Vec2 position;
    float angle = 0;  // radians

    bool operator==(const Pose&) const = default;
};

inline float Determinant(const engine::Affine2& m) {
    return m.a * m.d - m.b * m.c;
}

// The rotation part of a world matrix. A mirrored matrix counts as a mirror in x, so an actor that
// faces left keeps an upright body and only its shapes are mirrored.
inline Pose PoseOf(const engine::Affine2& m) {
    float angle = Determinant(m) < 0 ? std::atan2(-m.b, -m.a) : std::atan2(m.b, m.a);
    return {{m.tx, m.ty}, angle};
}
inline Pose PoseOf(const engine::Transform& t) {
    return PoseOf(t.WorldMatrix());
}

inline engine::Affine2 FrameOf(const Pose& p) {
    return engine::Affine2::Trs(p.position, p.angle * engine::Rad2Deg, {1, 1});
}

// Moves the transform so that its pose becomes `p`, keeping z and scale.
inline void WritePose(engine::Transform& t, const Pose& p) {
    Pose now = PoseOf(t);
    if (!(now.position == p.position)) t.SetPosition({p.position.x, p.position.y, t.Position().z});
    if (now.angle != p.angle) {
        // Under a mirrored parent a local turn shows the other way round.
        engine::Transform* parent = t.Parent();
        float sign = parent && Determinant(parent->WorldMatrix()) < 0 ? -1.0f : 1.0f;
        float delta = std::remainder(p.angle - now.angle, 2.0f * b2_pi);
        t.SetLocalRotation(t.LocalRotation() + sign * delta * engine::Rad2Deg);
    }
}

}  // namespace physics

/*
 * Composes a bone's world matrix from its parent's matrix and its own local pose, then reads
 * angles, scales and local points back out of that stored matrix.
 */
#include "platform/anim/bone.h"

#include <cmath>
#include <numbers>

namespace anim {
namespace {

constexpr float RadiansToDegrees = 180.0f / std::numbers::pi_v<float>;

}  // namespace

void Bone::UpdateWorldTransform(const Affine2& parentWorld) {
    _world = parentWorld * Affine2::Trs({_local.x, _local.y}, _local.rotation, {_local.scaleX, _local.scaleY});
}

float Bone::WorldRotationX() const {
    return std::atan2(_world.b, _world.a) * RadiansToDegrees;
}
float Bone::WorldRotationY() const {
    return std::atan2(_world.d, _world.c) * RadiansToDegrees;
}
float Bone::WorldScaleX() const {
    return std::hypot(_world.a, _world.b);
}
float Bone::WorldScaleY() const {
    return std::hypot(_world.c, _world.d);
}

Vec2 Bone::WorldToLocal(Vec2 world) const {
    const float determinant = _world.a * _world.d - _world.b * _world.c;
    // The negated >= also catches a NaN determinant, which a plain < would let through to Inverse.
    // Scales of 0.001 on both axes give about 1e-6, well above the limit.
    if (!(std::fabs(determinant) >= 1e-12f)) return {};
    return _world.Inverse().Apply(world);
}

}  // namespace anim

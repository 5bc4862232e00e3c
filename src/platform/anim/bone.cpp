#include "platform/anim/bone.h"

#include <cmath>
#include <numbers>

namespace anim {
namespace {

constexpr float RadiansToDegrees = 180.0f / std::numbers::pi_v<float>;

}  // namespace

void Bone::UpdateWorldTransform(const Affine2D& parentWorld) {
    _world = parentWorld * Affine2D::FromTransform(_local.x, _local.y, _local.rotation, _local.scaleX, _local.scaleY);
}

float Bone::WorldRotationX() const { return std::atan2(_world.c, _world.a) * RadiansToDegrees; }
float Bone::WorldRotationY() const { return std::atan2(_world.d, _world.b) * RadiansToDegrees; }
float Bone::WorldScaleX() const { return std::hypot(_world.a, _world.c); }
float Bone::WorldScaleY() const { return std::hypot(_world.b, _world.d); }

}  // namespace anim

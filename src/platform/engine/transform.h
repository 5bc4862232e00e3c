#pragma once
// Position, rotation and scale of a scene object, local to its parent. The world values are
// computed through the parent chain on demand, so they are never stale after a parent moves.
// Rotation is about the z axis only, in degrees; facing is the sign of the local x scale.

#include "platform/engine/math.h"

namespace engine {

class Object;

// A 2D affine map: world = M * local. Kept as 2x2 plus translation.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1;  // columns (a, b) and (c, d)
    float tx = 0, ty = 0;

    static Affine2 Trs(Vec2 t, float degrees, Vec2 s);
    Affine2 operator*(const Affine2& o) const;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2 Inverse() const;
};

class Transform {
public:
    explicit Transform(Object& owner) : _owner(owner) {}

    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 p) { _localPosition = p; }
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees) { _localRotation = degrees; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 s) { _localScale = s; }

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    // World rotation: the chain's local rotations, each turned the other way under a mirrored
    // parent, so that the world matrix is Rotation() then LossyScale() (exact for uniform scales).
    float Rotation() const;
    void SetRotation(float worldDegrees);
    Vec3 LossyScale() const;  // product of the chain's scales, ignoring shear

    Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }
    Vec2 TransformDirection(Vec2 local) const;  // rotation only
    Vec2 Right() const { return TransformDirection({1, 0}); }
    Vec2 Up() const { return TransformDirection({0, 1}); }

    // Facing: +1 when the local x scale is positive (faces right), else -1.
    float Facing() const { return _localScale.x >= 0 ? 1.0f : -1.0f; }
    void SetFacing(float sign);

    Affine2 LocalMatrix() const;
    Affine2 WorldMatrix() const;
    Object& GetObject() const { return _owner; }
    Transform* Parent() const;

private:
    Object& _owner;
    Vec3 _localPosition{};
    float _localRotation = 0;
    Vec3 _localScale{1, 1, 1};
};

}  // namespace engine

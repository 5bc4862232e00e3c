/*
 * Derives world values from the stored local ones by walking the parent chain on each call. The
 * world setters go the other way and take the parent's share out before storing.
 */
#include "platform/engine/transform.h"

#include <cmath>

#include "platform/engine/object.h"

namespace engine {

Affine2 Affine2::Trs(Vec2 t, float degrees, Vec2 s) {
    // Scale acts first, then rotation, then translation: with 90 degrees and scale (2, 1), the
    // point (1, 0) lands at t + (0, 2).
    float r = degrees * Deg2Rad, cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

Affine2 Affine2::operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2 Affine2::Inverse() const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return {};  // a zero scale somewhere: no meaningful inverse
    float inv = 1.0f / det;
    Affine2 r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    // Chosen so that the inverse maps (tx, ty) back to the origin.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Transform* Transform::Parent() const {
    Object* p = _owner.Parent();
    return p ? &p->GetTransform() : nullptr;
}

Affine2 Transform::LocalMatrix() const {
    return Affine2::Trs(_localPosition.XY(), _localRotation, {_localScale.x, _localScale.y});
}

Affine2 Transform::WorldMatrix() const {
    Affine2 m = LocalMatrix();
    // Parents multiply from the left, so a point passes through the innermost matrix first.
    for (Transform* p = Parent(); p; p = p->Parent()) m = p->LocalMatrix() * m;
    return m;
}

Vec3 Transform::Position() const {
    Transform* p = Parent();
    if (!p) return _localPosition;
    Vec2 w = p->WorldMatrix().Apply(_localPosition.XY());
    // z is a plain sum along the chain, untouched by parent scale; SetPosition subtracts it the
    // same way.
    return {w.x, w.y, p->Position().z + _localPosition.z};
}

void Transform::SetPosition(Vec3 world) {
    Transform* p = Parent();
    if (!p) {
        _localPosition = world;
        return;
    }
    Vec2 l = p->WorldMatrix().Inverse().Apply(world.XY());
    _localPosition = {l.x, l.y, world.z - p->Position().z};
}

namespace {
// A mirrored scale (one axis negative) turns every rotation below it the other way round.
float MirrorSign(Vec3 s) {
    return s.x * s.y < 0 ? -1.0f : 1.0f;
}
}  // namespace

float Transform::Rotation() const {
    float r = _localRotation;
    // A local 30 under a parent at 10 with x mirrored gives 10 - 30 = -20.
    for (Transform* p = Parent(); p; p = p->Parent()) r = p->_localRotation + MirrorSign(p->_localScale) * r;
    return r;
}

void Transform::SetRotation(float worldDegrees) {
    Transform* p = Parent();
    if (!p) {
        _localRotation = worldDegrees;
        return;
    }
    float mirror = 1;
    for (Transform* a = p; a; a = a->Parent()) mirror *= MirrorSign(a->_localScale);
    // The sign product undoes itself: for that example, -1 * (-20 - 10) = 30.
    _localRotation = mirror * (worldDegrees - p->Rotation());
}

Vec3 Transform::LossyScale() const {
    Vec3 s = _localScale;
    for (Transform* p = Parent(); p; p = p->Parent()) {
        s.x *= p->_localScale.x;
        s.y *= p->_localScale.y;
        s.z *= p->_localScale.z;
    }
    return s;
}

Vec2 Transform::TransformDirection(Vec2 local) const {
    return mathf::Rotate(local, Rotation());
}

void Transform::SetFacing(float sign) {
    // Taking the magnitude first keeps repeated calls from flipping the side; a sign of 0 faces
    // right.
    float mag = std::fabs(_localScale.x);
    _localScale.x = sign >= 0 ? mag : -mag;
}

}  // namespace engine

#include "actors/controller_2d.h"

#include <algorithm>
#include <cmath>

#include "objects/conveyor.h"
#include "platform/engine/object.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float Pi = 3.14159265358979f;

float Sign(float v) {
    return v >= 0 ? 1.0f : -1.0f;
}
float Rad(float degrees) {
    return degrees * Pi / 180.0f;
}

// Unsigned angle between a surface normal and straight up, in degrees.
float SurfaceAngle(Vec2 normal) {
    double len = std::sqrt(static_cast<double>(normal.x) * normal.x + static_cast<double>(normal.y) * normal.y);
    if (len < 1e-15) return 0;
    double c = std::clamp(static_cast<double>(normal.y) / len, -1.0, 1.0);
    return static_cast<float>(std::acos(c) * 180.0 / 3.14159265358979323846);
}

}  // namespace

void Controller2D::Start() {
    collider = GetObject().GetComponent<physics::BoxCollider2D>();
    CalculateRaySpacing();
}

void Controller2D::CalculateRaySpacing() {
    _ready = true;
    horizontalRayCount = std::max(horizontalRayCount, 2);
    verticalRayCount = std::max(verticalRayCount, 2);
    Vec2 min, max;
    if (!ShrunkBounds(min, max)) return;
    horizontalRaySpacing = (max.y - min.y) / static_cast<float>(horizontalRayCount - 1);
    verticalRaySpacing = (max.x - min.x) / static_cast<float>(verticalRayCount - 1);
}

void Controller2D::UpdateRaycastOrigins() {
    Vec2 min, max;
    if (!ShrunkBounds(min, max)) return;
    raycastOrigins.bottomLeft = {min.x, min.y};
    raycastOrigins.bottomRight = {max.x, min.y};
    raycastOrigins.topLeft = {min.x, max.y};
    raycastOrigins.topRight = {max.x, max.y};
}

void Controller2D::Update() {
    CarryBySupport();
}

void Controller2D::Move(Vec3 v) {
    // A move asked for before the first frame (a test, a designer hook) still needs the spacing.
    if (!_ready) Start();
    // A platform that rose this frame would otherwise sit above the feet, where no ray sees it.
    CarryBySupport();
    _rayCount = 0;
    UpdateRaycastOrigins();
    collisions.Reset();
    collisions.velocityOld = v;
    if (v.y < 0) DescendSlope(v);
    if (v.x != 0) HorizontalCollisions(v);
    if (v.y != 0) VerticalCollisions(v);
    auto& t = GetTransform();
    t.SetPosition(t.Position() + v);
}

void Controller2D::HorizontalCollisions(Vec3& v) {
    float dirX = Sign(v.x);
    float rayLength = std::fabs(v.x) + skinWidth;
    for (int i = 0; i < horizontalRayCount; ++i) {
        Vec2 origin = dirX == -1 ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight;
        origin.y += horizontalRaySpacing * static_cast<float>(i);
        Hit hit = Cast(origin, {dirX, 0}, rayLength);
        if (!hit.hit) continue;
        float angle = SurfaceAngle(hit.normal);
        if (i == 0 && angle <= maxClimbAngle) {
            if (collisions.descendingSlope) {
                // A descent that runs into a rising slope is undone.
                collisions.descendingSlope = false;
                v = collisions.velocityOld;
            }
            float distanceToSlopeStart = 0;
            if (angle != collisions.slopeAngleOld) {
                // Walk up to the foot of the new slope first, then climb with what is left.
                distanceToSlopeStart = hit.distance - skinWidth;
                v.x -= distanceToSlopeStart * dirX;
            }
            ClimbSlope(v, angle);
            v.x += distanceToSlopeStart * dirX;
        }
        if (!collisions.climbingSlope || angle > maxClimbAngle) {
            v.x = (hit.distance - skinWidth) * dirX;
            rayLength = hit.distance;  // later rays can only shorten the move further
            if (collisions.climbingSlope) v.y = std::tan(Rad(collisions.slopeAngle)) * std::fabs(v.x);
            collisions.left = dirX == -1;
            collisions.right = dirX == 1;
        }
    }
}

void Controller2D::VerticalCollisions(Vec3& v) {
    float dirY = Sign(v.y);
    float rayLength = std::fabs(v.y) + skinWidth;
    for (int i = 0; i < verticalRayCount; ++i) {
        Vec2 origin = dirY == -1 ? raycastOrigins.bottomLeft : raycastOrigins.topLeft;
        // Cast from where the horizontal part of the move will put the box.
        origin.x += verticalRaySpacing * static_cast<float>(i) + v.x;
        Hit hit = Cast(origin, {0, dirY}, rayLength);
        if (!hit.hit) continue;
        v.y = (hit.distance - skinWidth) * dirY;
        rayLength = hit.distance;
        // A ceiling over a slope also shortens the horizontal part.
        if (collisions.climbingSlope) v.x = v.y / std::tan(Rad(collisions.slopeAngle)) * Sign(v.x);
        collisions.below = dirY == -1;
        collisions.above = dirY == 1;
    }
    if (collisions.climbingSlope) {
        // The slope may change within this move: stop at the foot of the next one.
        float dirX = Sign(v.x);
        float length = std::fabs(v.x) + skinWidth;
        Vec2 origin = dirX == -1 ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight;
        origin.y += v.y;
        Hit hit = Cast(origin, {dirX, 0}, length);
        if (hit.hit) {
            float angle = SurfaceAngle(hit.normal);
            if (angle != collisions.slopeAngle) {
                v.x = (hit.distance - skinWidth) * dirX;
                collisions.slopeAngle = angle;
            }
        }
    }
}

void Controller2D::ClimbSlope(Vec3& v, float slopeAngle) {
    float distance = std::fabs(v.x);
    float climbY = std::sin(Rad(slopeAngle)) * distance;
    if (v.y > climbY) return;  // already rising faster than the slope, as in a jump
    v.y = climbY;
    v.x = std::cos(Rad(slopeAngle)) * distance * Sign(v.x);
    collisions.below = true;
    collisions.climbingSlope = true;
    collisions.slopeAngle = slopeAngle;
}

void Controller2D::DescendSlope(Vec3& v) {
    float dirX = Sign(v.x);
    // The back foot: the slope must fall away under it in the direction of travel.
    Vec2 origin = dirX == -1 ? raycastOrigins.bottomRight : raycastOrigins.bottomLeft;
    Hit hit = Cast(origin, {0, -1}, physics::Infinity);
    if (!hit.hit) return;
    float angle = SurfaceAngle(hit.normal);
    if (angle == 0 || angle > maxDescendAngle) return;
    if (Sign(hit.normal.x) != dirX) return;
    if (hit.distance - skinWidth > std::tan(Rad(angle)) * std::fabs(v.x)) return;
    float distance = std::fabs(v.x);
    v.x = std::cos(Rad(angle)) * distance * Sign(v.x);
    v.y -= std::sin(Rad(angle)) * distance;
    collisions.slopeAngle = angle;
    collisions.descendingSlope = true;
    collisions.below = true;
}

void Controller2D::CarryBySupport() {
    if (!_ready || _carriedFrame == Time().frameCount) return;
    _carriedFrame = Time().frameCount;
    Vec2 delta{};
    physics::Collider2D* support = _support.Get();
    if (support && support->GetObject().ActiveInHierarchy()) {
        delta = support->GetTransform().TransformPoint(_supportLocal) - _supportPoint;
        if (const auto* belt = support->GetObject().GetComponent<Conveyor>())
            delta.x += belt->_speed * Time().deltaTime;
    }
    if (delta.x != 0 || delta.y != 0) {
        // Carried sideways only as far as the walls allow; up and down as the support went.
        UpdateRaycastOrigins();
        delta.x = FreeCarry(delta.x);
        auto& t = GetTransform();
        t.SetPosition(t.Position() + Vec3{delta.x, delta.y, 0});
    }
    FindSupport();
}

float Controller2D::FreeCarry(float dx) {
    physics::PhysicsWorld* world = physics::PhysicsWorld::Of(GetScene());
    if (!world || dx == 0) return dx;
    float dir = Sign(dx);
    float length = std::fabs(dx) + skinWidth;
    for (int i = 0; i < horizontalRayCount; ++i) {
        Vec2 origin = dir == -1 ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight;
        origin.y += horizontalRaySpacing * static_cast<float>(i);
        if (auto hit = world->Raycast(origin, {dir, 0}, length, collisionMask)) length = hit->distance;
    }
    return std::max(length - skinWidth, 0.0f) * dir;
}

void Controller2D::FindSupport() {
    _support.Reset();
    physics::PhysicsWorld* world = physics::PhysicsWorld::Of(GetScene());
    if (!world) return;
    UpdateRaycastOrigins();
    // Just under the feet: a support a little below still counts, one the actor falls towards not.
    const float reach = skinWidth + SupportReach;
    for (int i = 0; i < verticalRayCount; ++i) {
        Vec2 origin = raycastOrigins.bottomLeft;
        origin.x += verticalRaySpacing * static_cast<float>(i);
        auto hit = world->Raycast(origin, {0, -1}, reach, collisionMask);
        if (!hit || !hit->collider) continue;
        _support = hit->collider;
        _supportPoint = hit->point;
        _supportLocal = hit->collider->GetTransform().InverseTransformPoint(hit->point);
        return;
    }
}

bool Controller2D::ShrunkBounds(Vec2& min, Vec2& max) const {
    if (!collider) return false;
    physics::Bounds2D b = collider->GetBounds();
    min = b.min + Vec2{skinWidth, skinWidth};
    max = b.max - Vec2{skinWidth, skinWidth};
    return true;
}

Controller2D::Hit Controller2D::Cast(Vec2 origin, Vec2 direction, float length) {
    ++_rayCount;
    physics::PhysicsWorld* world = physics::PhysicsWorld::Of(GetScene());
    if (!world) return {};
    auto hit = world->Raycast(origin, direction, length, collisionMask);
    if (!hit) return {};
    return {true, hit->distance, hit->normal};
}

}  // namespace game

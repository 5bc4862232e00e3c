#pragma once
// Moves a walking actor by translation, bending each frame's wanted displacement with ray casts:
// it keeps the actor on the ground, stops it at walls and ceilings, walks it up and down slopes,
// and records which sides touched something so the owner can react next frame. The physics
// engine never pushes the actor; what it stands on carries it instead (a moving or turning
// platform by its own motion, a conveyor belt by the belt's speed), walking or standing, and
// lets go as soon as it stands elsewhere.

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace physics {
class Collider2D;
}

namespace game {

struct RaycastOrigins {
    engine::Vec2 topLeft, topRight;
    engine::Vec2 bottomLeft, bottomRight;
};

struct CollisionInfo {
    bool above = false, below = false;
    bool left = false, right = false;
    bool climbingSlope = false;
    bool descendingSlope = false;
    float slopeAngle = 0, slopeAngleOld = 0;
    engine::Vec3 velocityOld{};

    void Reset() {
        above = below = false;
        left = right = false;
        climbingSlope = false;
        descendingSlope = false;
        slopeAngleOld = slopeAngle;
        slopeAngle = 0;
    }
};

class Controller2D : public engine::Component {
public:
    // The ray origins sit this far inside the box so a ray never starts inside what the box touches.
    static constexpr float skinWidth = 0.015f;
    static constexpr float maxDescendAngle = 80.0f;
    // How far under the feet a surface still carries the actor (a platform sinking a little
    // faster than the actor settles onto it).
    static constexpr float SupportReach = 0.05f;

    unsigned collisionMask = 0;
    // Deliberately steep by default: the lowest ray treats anything up to 150 degrees as a slope to
    // climb. Actors that must stop at walls set a lower limit in their templates.
    float maxClimbAngle = 150.0f;
    int horizontalRayCount = 4;
    int verticalRayCount = 4;

    static void Fields(engine::FieldList<Controller2D>& f);

    float horizontalRaySpacing = 0;
    float verticalRaySpacing = 0;
    engine::Ref<physics::Collider2D> collider;  // the box on the same object
    RaycastOrigins raycastOrigins;
    CollisionInfo collisions;

    // Corrects x and y of this frame's displacement (z passes through), moves the object by it and
    // leaves what it touched in `collisions`.
    void Move(engine::Vec3 velocity);

    // Ray casts made by the last Move; the tests use it to check that idle axes cast nothing.
    int LastRayCount() const { return _rayCount; }

protected:
    void Start() override;
    // Carries a standing actor too: its owner may not move it at all.
    void Update() override;

private:
    struct Hit {
        bool hit = false;
        float distance = 0;
        engine::Vec2 normal;
    };

    void CalculateRaySpacing();
    void UpdateRaycastOrigins();
    void HorizontalCollisions(engine::Vec3& v);
    void VerticalCollisions(engine::Vec3& v);
    void ClimbSlope(engine::Vec3& v, float slopeAngle);
    void DescendSlope(engine::Vec3& v);
    // The box's world bounds shrunk by the skin on every side: min and max corners.
    bool ShrunkBounds(engine::Vec2& min, engine::Vec2& max) const;
    Hit Cast(engine::Vec2 origin, engine::Vec2 direction, float length);
    // Once a frame, before the owner's move: follows what it stood on since the last frame.
    void CarryBySupport();
    // How far of a sideways carry of `dx` is free of walls.
    float FreeCarry(float dx);
    void FindSupport();

    bool _ready = false;
    int _rayCount = 0;
    engine::Ref<physics::Collider2D> _support;
    engine::Vec2 _supportLocal;  // the foot point in the support's own space
    engine::Vec2 _supportPoint;  // that point in the world when it was taken
    long long _carriedFrame = -1;
};

}  // namespace game

#pragma once
// Plain value types of the physics layer: body kinds, force modes, layer masks, query hits and the
// contact data handed to contact receivers. Units are metres, seconds and degrees.

#include <array>
#include <limits>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"

namespace engine {
class Object;
}

namespace physics {

using engine::Vec2;

class Collider2D;
class Rigidbody2D;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };
enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };
// Names a template may give for these fields.
constexpr std::array<std::string_view, 3> EnumNames(RigidbodyType2D) {
    return {"Dynamic", "Kinematic", "Static"};
}
constexpr std::array<std::string_view, 2> EnumNames(CapsuleDirection2D) {
    return {"Vertical", "Horizontal"};
}

inline constexpr unsigned AllLayers = 0xffffffffu;
// Every layer but "Ignore Raycast" (layer 2), the mask queries use when none is given.
inline constexpr unsigned DefaultRaycastLayers = ~(1u << 2);
// A ray of "unlimited" length is cut here: far beyond any level, and short enough that the hit
// fraction keeps sub-millimetre precision in single floats.
inline constexpr float MaxRayDistance = 1000.0f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

struct Bounds2D {
    Vec2 min, max;

    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    Vec2 Extents() const { return (max - min) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

struct RaycastHit2D {
    Vec2 point;          // where the ray met the surface
    Vec2 normal;         // surface normal at the point, unit length
    float distance = 0;  // from the origin along the ray
    float fraction = 0;  // distance / the ray's length
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // the collider's body; null for a static collider
};

struct ContactPoint2D {
    Vec2 point;
    Vec2 normal;           // points from the other collider towards the receiver's own collider
    float separation = 0;  // negative while the shapes overlap
};

// What a collision report tells one side about the other. "Own" is the collider whose object
// receives the report.
struct Collision2D {
    Collider2D* collider = nullptr;    // the other collider
    Rigidbody2D* rigidbody = nullptr;  // the other collider's body; null when static
    Collider2D* ownCollider = nullptr;
    Rigidbody2D* ownRigidbody = nullptr;
    Vec2 relativeVelocity;                 // own velocity minus the other's, as the contact began (Enter) or now
    std::vector<ContactPoint2D> contacts;  // empty in Exit reports

    engine::Object& GameObject() const;  // the other collider's object
};

}  // namespace physics

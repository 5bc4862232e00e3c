#pragma once
// Base of the 2D colliders: the shape a body collides with, or a trigger area. A collider joins the
// nearest Rigidbody2D on its object or a parent (at its offset in that body's space); without one it
// is static and gets a static body of its own, which follows its object when code moves it. Shapes
// use the object's lossy scale, and a negative x scale (facing left) mirrors them.

#include <memory>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/physics/physics_types.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace physics {

class PhysicsWorld;
using ShapeList = std::vector<std::unique_ptr<b2Shape>>;

class Collider2D : public engine::Component {
public:
    ~Collider2D() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset);
    float Density() const { return _density; }
    void SetDensity(float density);
    float Friction() const { return _friction; }
    void SetFriction(float friction);
    float Bounciness() const { return _bounciness; }
    void SetBounciness(float bounciness);

    // The body this collider moves with; null when it is static.
    Rigidbody2D* GetAttachedRigidbody() const;
    // The point of the collider nearest to `point`; `point` itself when it lies inside. A collider
    // that is not in the world (inactive, or no PhysicsWorld) returns `point`.
    Vec2 ClosestPoint(Vec2 point) const;
    bool OverlapPoint(Vec2 point) const;
    // World box around the shapes, from the object's current transform (so it is right even before
    // the next physics step has seen a move).
    Bounds2D GetBounds() const;
    bool IsTouching(const Collider2D& other) const;

    bool InWorld() const { return !_fixtures.empty(); }
    const std::vector<b2Fixture*>& Fixtures() const { return _fixtures; }

    static void Fields(engine::FieldList<Collider2D>& f);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The shapes in body space; `toBody` maps the collider's local space (offset included by the
    // caller's points) to the body's space. Degenerate input adds nothing and logs.
    virtual void BuildShapes(const engine::Affine2& toBody, ShapeList& out) const = 0;
    // Nothing set yet (a polygon without points): not worth an error line.
    virtual bool IsEmpty() const { return false; }
    // Shape fields changed: build the fixtures again, keeping ongoing contacts.
    void Rebuild();
    std::string Describe() const;  // "BoxCollider2D on Crate", for log lines

private:
    friend class PhysicsWorld;
    friend class ContactTracker;
    friend class Rigidbody2D;

    static Rigidbody2D* FindRigidbody(const engine::Object& o);
    void Attach();
    void Detach(bool endContacts);
    void Sync();  // once per step: follow moves, scale and layer changes made by game code
    void Forget();
    engine::Affine2 ShapeMatrix(const engine::Object& owner) const;
    engine::Object& Owner() const;  // the object whose pose the body has

    bool _isTrigger = false;
    Vec2 _offset;
    float _density = 1;
    float _friction = 0.4f;
    float _bounciness = 0;

    PhysicsWorld* _world = nullptr;
    b2Body* _body = nullptr;
    bool _ownsBody = false;  // a static collider's own body
    engine::Ref<Rigidbody2D> _rigidbody;
    std::vector<b2Fixture*> _fixtures;
    engine::Affine2 _shapeMatrix;
    int _layer = 0;
    bool _loggedEmpty = false;
    bool _loggedFar = false;  // the "too far to turn" line was written
    bool _wanted = false;     // enabled: it belongs in the world
};

}  // namespace physics

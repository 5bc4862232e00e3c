#include "actors/zombie_movement.h"

#include "actors/controller_2d.h"
#include "platform/engine/object.h"
#include "platform/engine/scene.h"
#include "platform/physics/physics_world.h"

namespace game {

void ZombieMovement::Start() {
    _controller = GetObject().GetComponent<Controller2D>();
}

void ZombieMovement::Update() {
    if (!IsMoving || !_controller) return;
    float dt = Time().deltaTime;
    const CollisionInfo& c = _controller->collisions;
    // Standing on something or bumping a ceiling ends the fall the last move reported.
    if (c.above || c.below) _velocity.y = 0;
    physics::PhysicsWorld* world = physics::PhysicsWorld::Of(GetScene());
    _velocity.y += (world ? world->Gravity().y : 0.0f) * dt;
    _velocity.x = MoveSpeed;
    _controller->Move({MoveSpeed * dt, _velocity.y * dt, _velocity.z * dt});
}

}  // namespace game

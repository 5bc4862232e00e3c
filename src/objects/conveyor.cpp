#include "objects/conveyor.h"

#include <algorithm>

#include "platform/engine/layers.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"

namespace game {

void Conveyor::OnCollisionStay2D(const physics::Collision2D& collision) {
    if (!collision.collider) return;
    if (collision.GameObject().Layer() == engine::Layers::NameToLayer("Border")) return;
    // Actors moved by translation (kinematic bodies) are carried by their mover while they stand
    // on the belt; a velocity set here would fling them on through walls long after they left.
    physics::Rigidbody2D* body = collision.rigidbody;
    if (body && body->BodyType() == physics::RigidbodyType2D::Dynamic)
        if (std::find(_rigides.begin(), _rigides.end(), body) == _rigides.end()) _rigides.emplace_back(body);
    for (auto& rb : _rigides)
        if (rb) rb->SetVelocity({_speed, rb->Velocity().y});
}

}  // namespace game

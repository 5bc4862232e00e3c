#pragma once
// A conveyor belt: while anything rests on it, every body that has ever touched it is driven at
// the belt's speed (its fall is left alone). Borders touching the belt change nothing.

#include <vector>

#include "platform/engine/field_list.h"
#include "platform/physics/contact_receiver.h"
#include "platform/physics/rigidbody2d.h"

namespace game {

class Conveyor : public engine::Component, public physics::ContactReceiver {
public:
    float _speed = 0;  // world units per second; the sign is the direction

    // Run-time: bodies in the order they first touched the belt; it only grows.
    std::vector<engine::Ref<physics::Rigidbody2D>> _rigides;

    static void Fields(engine::FieldList<Conveyor>& f) { f.Add("_speed", &Conveyor::_speed); }

    void OnCollisionStay2D(const physics::Collision2D& collision) override;
};

}  // namespace game

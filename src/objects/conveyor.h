#pragma once
// A conveyor belt: while anything rests on it, every loose body that has ever touched it is driven
// at the belt's speed (its fall is left alone). Borders touching the belt change nothing. Walking
// actors are not driven here: their mover carries them at the belt's speed while they stand on it.

#include <vector>

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/physics/contact_receiver.h"
#include "platform/physics/rigidbody2d.h"

namespace game {

class Conveyor : public engine::Component, public physics::ContactReceiver {
public:
    float _speed = 0;  // world units per second; the sign is the direction

    // Run-time: dynamic bodies in the order they first touched the belt; it only grows.
    std::vector<engine::Ref<physics::Rigidbody2D>> _rigides;

    static void Fields(engine::FieldList<Conveyor>& f);

    void OnCollisionStay2D(const physics::Collision2D& collision) override;
};

}  // namespace game

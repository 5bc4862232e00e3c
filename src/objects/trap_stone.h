#pragma once
// A falling stone: each contact that begins with a living zombie (its solid body, or a collider
// linked to it) deals one hit with a ragdoll, so a stone that bounces and lands again hits again. The hostage and the
// archer die of its touch on their own side.

#include <vector>

#include "core/i_damageable.h"
#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/physics/contact_receiver.h"

namespace game {

class TrapStone : public engine::Component, public IDamageable, public physics::ContactReceiver {
public:
    // One contact that has dealt its hit: the collider met and the stone's own count of contacts.
    struct ContactRecord {
        engine::Ref<physics::Collider2D> collider;
        int serial = 0;
        bool operator==(const ContactRecord&) const = default;
    };

    std::vector<ContactRecord> damages;  // run-time

    static void Fields(engine::FieldList<TrapStone>&) {}

    void OnCollisionEnter2D(const physics::Collision2D& collision) override;

private:
    int _contacts = 0;
};

}  // namespace game

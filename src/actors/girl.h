#pragma once
// The hostage. Anything deadly that reaches her (an explosion, a box, spikes, a stone) puts her
// ragdoll in her place, shows a hit effect where she was struck and loses the level; an arrow
// that hits her calls SpawnLoseRagdoll and reports the loss itself.

#include <vector>

#include "platform/engine/object_template.h"
#include "objects/show_hide.h"
#include "platform/engine/field_list.h"
#include "platform/physics/contact_receiver.h"

namespace game {

class Girl : public engine::Component, public physics::ContactReceiver {
public:
    // Designer fields.
    engine::ObjectTemplate _hitRagdoll;  // may be empty: then she dies without a ragdoll
    engine::Ref<ShowHide> ShowHideLose;
    std::vector<engine::Ref<engine::Object>> hidesWhenDied;

    static void Fields(engine::FieldList<Girl>& f) {
        f.Add("_hitRagdoll", &Girl::_hitRagdoll).Add("ShowHideLose", &Girl::ShowHideLose);
        f.Add("hidesWhenDied", &Girl::hidesWhenDied);
    }

    // The ragdoll has been spawned; it is spawned at most once.
    bool IsRagdollSpawn = false;

    // Puts her ragdoll in her place once and hides her; nothing without a ragdoll template.
    void SpawnLoseRagdoll();

    void OnTriggerEnter2D(physics::Collider2D& other) override;
    void OnCollisionEnter2D(const physics::Collision2D& collision) override;

private:
    void DieByContact(engine::Object& other, engine::Vec2 hitPoint);
};

}  // namespace game

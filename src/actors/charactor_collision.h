#pragma once
// The archer's hit box. An explosion, a deadly area (LosePlace), a box, spikes, an axe or a stone
// that reaches it puts the archer's ragdoll in his place, shows a hit effect where he was struck
// and, while the level is still open, hides his figure and loses the level.

#include <vector>

#include "platform/engine/object_template.h"
#include "objects/show_hide.h"
#include "platform/engine/field_list.h"
#include "platform/physics/contact_receiver.h"

namespace game {

class CharactorCollision : public engine::Component, public physics::ContactReceiver {
public:
    // Designer fields.
    engine::ObjectTemplate _hitRagdoll;  // must be set
    engine::Ref<ShowHide> ShowHideLose;
    std::vector<engine::Ref<engine::Object>> hidesWhenDiedByBoom;

    static void Fields(engine::FieldList<CharactorCollision>& f) {
        f.Add("_hitRagdoll", &CharactorCollision::_hitRagdoll).Add("ShowHideLose", &CharactorCollision::ShowHideLose);
        f.Add("hidesWhenDiedByBoom", &CharactorCollision::hidesWhenDiedByBoom);
    }

    // The ragdoll has been spawned (or its spawn was attempted); at most once.
    bool IsRagdollSpawn = false;

    // Puts the archer's ragdoll in the hit box's place once and switches the hit box off.
    void SpawnLoseRagdoll();
    // The ragdoll once spawned; null before, or when it could not be made.
    engine::Object* Ragdoll() const { return _ragdoll.Get(); }

    // The archer dies of `other` reaching him at `hitPoint`: ragdoll, hit effect on `other`, and
    // while the level is open his lose set, the boom hide list and the loss.
    void DieByContact(engine::Object& other, engine::Vec2 hitPoint);

    void OnTriggerEnter2D(physics::Collider2D& other) override;
    void OnCollisionEnter2D(const physics::Collision2D& collision) override;

private:
    engine::Ref<engine::Object> _ragdoll;
};

}  // namespace game

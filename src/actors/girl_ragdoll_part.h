#pragma once
// One body of the hostage's ragdoll. Its first trigger contact spends it; when that contact is an
// arrow in flight and no other part of her ragdoll holds one, it catches the arrow and follows it.
// The spring stays after the arrow is gone, holding her where the arrow last was.

#include "actors/ragdoll_part.h"

namespace game {

class GirlRagdoll;

class GirlRagdollPart : public RagdollPart {
public:
    static void Fields(engine::FieldList<GirlRagdollPart>&) {}

    // The ragdoll this part belongs to; set by the hostage when she spawns it.
    engine::Ref<game::GirlRagdoll> GirlRagdoll;

    void StickToObject(engine::Object& obj);

    void OnTriggerEnter2D(physics::Collider2D& other) override;
};

}  // namespace game

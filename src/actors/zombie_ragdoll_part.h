#pragma once
// One body of a zombie's ragdoll. Its first trigger contact spends it; when that contact is an
// arrow still in flight and no other part of the same zombie holds one, the part catches it and
// is dragged along until the arrow is gone, then falls freely.

#include "actors/ragdoll_part.h"

namespace game {

class Zombie;

class ZombieRagdollPart : public RagdollPart {
public:
    static void Fields(engine::FieldList<ZombieRagdollPart>&) {}

    // The zombie whose death made this ragdoll; set by the zombie on every listed part.
    engine::Ref<game::Zombie> Zombie;

    // Ties the part to `obj` (an arrow's pinning body) and shows the hit effect on the part.
    void StickToObject(engine::Object& obj);
    // Points the spring at a freshly stuck arrow copy until the next physics step follows the
    // held arrow again.
    void ChangeStickTarget(engine::Object* obj);

    void OnTriggerEnter2D(physics::Collider2D& other) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void StopListening();

    bool _listening = false;
};

}  // namespace game

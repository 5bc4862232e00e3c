#pragma once
// A laser beam (a trigger): every projectile that touches it is destroyed with a spark, and each
// zombie that walks into it takes one hit without leaving a ragdoll, shown with the electric
// effect (the boss's own effect clings to it).

#include <vector>

#include "core/i_damageable.h"
#include "platform/audio/audio_clip.h"
#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/physics/contact_receiver.h"

namespace game {

class Zombie;

class TrapLaser : public engine::Component, public IDamageable, public physics::ContactReceiver {
public:
    audio::AudioClipRef _arrow_Electric;
    audio::AudioClipRef _zombie_Electric;

    std::vector<engine::Ref<Zombie>> damages;  // run-time: zombies this laser has hit

    static void Fields(engine::FieldList<TrapLaser>& f);

    void OnTriggerEnter2D(physics::Collider2D& other) override;

private:
    void HitZombie(physics::Collider2D& other);
};

}  // namespace game

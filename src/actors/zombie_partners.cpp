#include "actors/zombie_partners.h"

#include "actors/zombie.h"
#include "platform/engine/object.h"

namespace game {

IDamageable* ZombiePartners::ExplosionHit(engine::Object& /*other*/, Zombie& /*zombie*/) {
    // Until explosions exist, no trigger damages a zombie.
    return nullptr;
}

void ZombiePartners::AddExplosionForce(IDamageable& /*explosion*/) {}

}  // namespace game

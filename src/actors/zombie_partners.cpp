#include "actors/zombie_partners.h"

#include "actors/zombie.h"
#include "platform/physics/collider2d.h"

namespace game {

IDamageable* ZombiePartners::ExplosionHit(physics::Collider2D& /*entered*/, Zombie& /*zombie*/) {
    // Until explosions exist, no trigger damages a zombie.
    return nullptr;
}

void ZombiePartners::AddExplosionForce(IDamageable& /*explosion*/) {}

}  // namespace game

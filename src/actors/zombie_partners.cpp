/*
 * Lets one blast hurt a given zombie once. ExplosionHit only prepares the hit and leaves the
 * damage to the caller, which asks for the push afterwards if the zombie has no hit points left.
 */
#include "actors/zombie_partners.h"

#include "actors/zombie.h"
#include "objects/boom_collision.h"
#include "platform/physics/collider2d.h"

namespace game {

IDamageable* ZombiePartners::ExplosionHit(physics::Collider2D& entered, Zombie& zombie) {
    engine::Object& blastObject = entered.GetObject();
    auto* blast = blastObject.GetComponent<BoomCollision>();
    if (!blast || blast->HasDamaged(&zombie)) return nullptr;
    // Recorded before returning, so entering the same blast again yields null.
    blast->damages.emplace_back(&zombie);
    engine::Vec2 p = entered.ClosestPoint(zombie.GetTransform().Position().XY());
    blast->ContactPoint = {p.x, p.y, 0};
    blast->FxHitParent = &blastObject;
    return blast;
}

void ZombiePartners::AddExplosionForce(IDamageable& explosion) {
    if (auto* blast = dynamic_cast<BoomCollision*>(&explosion)) blast->AddExplosionForce();
}

}  // namespace game

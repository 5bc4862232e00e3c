/*
 * Lists what kills the archer on contact and swaps his hit box for a ragdoll when he dies.
 */
#include "actors/charactor_collision.h"

#include "actors/figure_death.h"
#include "actors/lose_place.h"
#include "objects/boom_collision.h"
#include "objects/box.h"
#include "objects/trap.h"
#include "objects/trap_stone.h"
#include "platform/engine/log.h"

namespace game {

void CharactorCollision::SpawnLoseRagdoll() {
    // The flag is set before the template is checked, so a failed attempt is not repeated either.
    if (IsRagdollSpawn) return;
    IsRagdollSpawn = true;
    if (!_hitRagdoll)
        engine::Log::Error("ARCHER: " + GetObject().Name() + " has no ragdoll template; it dies without one");
    else
        _ragdoll = FigureDeath::SpawnRagdoll(_hitRagdoll, GetObject());
    // Reached with or without a ragdoll.
    GetObject().SetActive(false);
}

FigureHitBox::KillLists CharactorCollision::Kills() const {
    // Explosions and deadly areas appear only among the triggers, the solid hazards only among the
    // collisions.
    static constexpr KillTest triggers[] = {Carries<BoomCollision>, Carries<LosePlace>};
    static constexpr KillTest collisions[] = {Carries<Box>, Carries<TrapSpikes>, Carries<TrapAxe>, Carries<TrapStone>};
    return {triggers, collisions};
}

void CharactorCollision::HideOnLoss() {
    FigureDeath::Deactivate(hidesWhenDiedByBoom);
}

}  // namespace game

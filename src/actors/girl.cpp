/*
 * Swaps the figure for its ragdoll at most once, linking the ragdoll's parts to their shared
 * owner, and lists the components whose touch is deadly.
 */
#include "actors/girl.h"

#include "actors/figure_death.h"
#include "actors/girl_ragdoll.h"
#include "actors/girl_ragdoll_part.h"
#include "objects/boom_collision.h"
#include "objects/box.h"
#include "objects/trap.h"
#include "objects/trap_stone.h"

namespace game {

void Girl::SpawnLoseRagdoll() {
    // Without a template this returns before anything is hidden, and the flag stays false.
    if (IsRagdollSpawn || !_hitRagdoll) return;
    // Set before the spawn, so a failed one is not tried again, though the figure is still hidden
    // below.
    IsRagdollSpawn = true;
    if (engine::Object* ragdoll = FigureDeath::SpawnRagdoll(_hitRagdoll, GetObject())) {
        // The parts take their one-arrow limit from the ragdoll they belong to.
        if (auto* owner = ragdoll->GetComponent<GirlRagdoll>())
            for (auto& part : owner->_ragdolls)
                if (part) part->GirlRagdoll = owner;
    }
    FigureDeath::Deactivate(hidesWhenDied);
    GetObject().SetActive(false);
}

FigureHitBox::KillLists Girl::Kills() const {
    // The returned spans only point at these arrays, so they must be static to outlive the call.
    static constexpr KillTest triggers[] = {Carries<BoomCollision>, Carries<Box>};
    static constexpr KillTest collisions[] = {Carries<Box>, Carries<TrapSpikes>, Carries<TrapStone>};
    return {triggers, collisions};
}

}  // namespace game

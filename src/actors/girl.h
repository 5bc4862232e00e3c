#pragma once
// The hostage. Anything deadly that reaches her (an explosion, a box, spikes, a stone) puts her
// ragdoll in her place, shows a hit effect where she was struck and loses the level; an arrow
// that hits her calls SpawnLoseRagdoll and reports the loss itself.

#include <vector>

#include "actors/figure_hit_box.h"

namespace game {

class Girl : public FigureHitBox {
public:
    // Designer fields; her _hitRagdoll may be empty: then she dies without a ragdoll.
    std::vector<engine::Ref<engine::Object>> hidesWhenDied;

    static void Fields(engine::FieldList<Girl>& f);

    // Puts her ragdoll in her place once and hides her; nothing without a ragdoll template.
    void SpawnLoseRagdoll() override;

protected:
    KillLists Kills() const override;
};

}  // namespace game

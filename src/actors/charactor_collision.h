#pragma once
// The archer's hit box. An explosion, a deadly area (LosePlace), a box, spikes, an axe or a stone
// that reaches it puts the archer's ragdoll in his place, shows a hit effect where he was struck
// and, while the level is still open, hides his figure and loses the level.

#include <vector>

#include "actors/figure_hit_box.h"

namespace game {

class CharactorCollision : public FigureHitBox {
public:
    // Designer fields; his _hitRagdoll must be set.
    std::vector<engine::Ref<engine::Object>> hidesWhenDiedByBoom;

    static void Fields(engine::FieldList<CharactorCollision>& f);

    // Puts the archer's ragdoll in the hit box's place once and switches the hit box off.
    void SpawnLoseRagdoll() override;
    // The ragdoll once spawned; null before, or when it could not be made.
    engine::Object* Ragdoll() const { return _ragdoll.Get(); }

protected:
    KillLists Kills() const override;
    void HideOnLoss() override;

private:
    engine::Ref<engine::Object> _ragdoll;
};

}  // namespace game

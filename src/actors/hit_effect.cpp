#include "actors/hit_effect.h"

#include "objects/fx_hit_pool.h"
#include "objects/object_pool_manager.h"

namespace game {

engine::Object* HitEffect::Spawn(engine::Vec3 point, engine::Object* parent) {
    engine::Object* fx =
        FxHitPool::Spawn(&ObjectPoolManager::fxHitTemplate, point, "HITFX: no \"FxHit\" pool to show a hit effect");
    if (fx && parent) fx->SetParent(parent, true);
    return fx;
}

}  // namespace game

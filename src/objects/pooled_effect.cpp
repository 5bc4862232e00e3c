#include "objects/pooled_effect.h"

#include "core/utility.h"
#include "objects/fx_hit_pool.h"
#include "objects/pool.h"
#include "platform/engine/object.h"

namespace game {

void PooledEffect::ReturnAfter(float seconds) {
    Utility::Delay(
        this, [this] { ReturnToPool(); }, seconds);
}

void PooledEffect::ReturnToPool() {
    if (Pool* pool = FxHitPool::Get()) pool->DeSpawn(&GetObject());
    GetObject().SetActive(false);
}

void PooledEffect::OnDisable() {
    // Switched off while still out: whatever it was stuck to went away with its wait. The
    // deactivation is still walking the hierarchy, so the pool takes it back a frame later.
    if (GetObject().DestroyRequested()) return;
    Pool* pool = FxHitPool::Get();
    if (pool && pool->IsHandedOut(&GetObject())) pool->DeSpawnWhenSwitchedOff(&GetObject());
}

}  // namespace game

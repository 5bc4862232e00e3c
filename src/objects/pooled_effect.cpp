#include "objects/pooled_effect.h"

#include "core/utility.h"
#include "objects/object_pool_manager.h"
#include "platform/engine/object.h"

namespace game {

Pool* PooledEffect::FxHitPool() {
    ObjectPoolManager* manager = ObjectPoolManager::instance;
    return manager ? manager->GetPool(ObjectPoolManager::fxHitPool) : nullptr;
}

void PooledEffect::ReturnAfter(float seconds) {
    Utility::Delay(
        this, [this] { ReturnToPool(); }, seconds);
}

void PooledEffect::ReturnToPool() {
    if (Pool* pool = FxHitPool()) pool->DeSpawn(&GetObject());
    GetObject().SetActive(false);
}

void PooledEffect::OnDisable() {
    // Switched off while still out: whatever it was stuck to went away with its wait. The
    // deactivation is still walking the hierarchy, so the pool takes it back a frame later.
    if (GetObject().DestroyRequested()) return;
    Pool* pool = FxHitPool();
    if (pool && pool->IsHandedOut(&GetObject())) pool->DeSpawnWhenSwitchedOff(&GetObject());
}

}  // namespace game

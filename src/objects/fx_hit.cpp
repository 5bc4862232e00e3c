#include "objects/fx_hit.h"

#include "core/utility.h"
#include "objects/object_pool_manager.h"

namespace game {

void FXHit::OnEnable() {
    for (auto& p : _particles)
        if (p) p->Play();
    Utility::Delay(
        this, [this] { ReturnToPool(); }, ReturnDelay);
}

void FXHit::ReturnToPool() {
    Pool* pool =
        ObjectPoolManager::instance ? ObjectPoolManager::instance->GetPool(ObjectPoolManager::fxHitPool) : nullptr;
    if (pool) pool->DeSpawn(&GetObject());
    GetObject().SetActive(false);
}

}  // namespace game

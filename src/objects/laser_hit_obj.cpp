#include "objects/laser_hit_obj.h"

#include "core/utility.h"
#include "objects/object_pool_manager.h"
#include "platform/anim/skeleton_animation.h"

namespace game {

void LaserHitObj::OnEnable() {
    if (_skeleton && !_anim.empty()) _skeleton->SetAnimation(_anim, false);
    Utility::Delay(
        this, [this] { ReturnToPool(); }, ReturnDelay);
}

void LaserHitObj::ReturnToPool() {
    Pool* pool =
        ObjectPoolManager::instance ? ObjectPoolManager::instance->GetPool(ObjectPoolManager::fxHitPool) : nullptr;
    if (pool) pool->DeSpawn(&GetObject());
    GetObject().SetActive(false);
}

}  // namespace game

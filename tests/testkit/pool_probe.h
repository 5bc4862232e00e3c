#pragma once
// What the game's hit-effect pool has handed out, for tests that check effects come back.

#include <string>
#include <vector>

#include "objects/object_pool_manager.h"

namespace game::test {

// The copies of a template that the "FxHit" pool has handed out and not taken back (none
// without a pool manager).
inline std::vector<engine::Object*> OutOfPool(const std::string& templatePath) {
    std::vector<engine::Object*> out;
    Pool* pool =
        ObjectPoolManager::instance ? ObjectPoolManager::instance->GetPool(ObjectPoolManager::fxHitPool) : nullptr;
    if (!pool) return out;
    for (auto& entry : pool->_PoolOptions)
        if (entry.objTemplate.Path() == templatePath)
            for (auto& o : entry.active)
                if (o) out.push_back(o.Get());
    return out;
}

}  // namespace game::test

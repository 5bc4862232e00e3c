/*
 * Maps names to pool handles behind one static pointer, which Awake sets. Pools enter the map when
 * they wake and leave it when they are destroyed, so a lookup gives a live pool or null.
 */
#include "objects/object_pool_manager.h"

#include "platform/engine/log.h"
#include "platform/engine/object.h"

namespace game {

ObjectPoolManager* ObjectPoolManager::instance = nullptr;

void ObjectPoolManager::Awake() {
    instance = this;
}

void ObjectPoolManager::OnDestroy() {
    // A manager that woke later stays in place when this one goes.
    if (instance == this) instance = nullptr;
}

bool ObjectPoolManager::AddNewPool(Pool* pool) {
    if (!pool) return false;
    for (auto& [name, registered] : _Pool)
        if (registered.Get() == pool) return true;
    const std::string& name = pool->GetObject().Name();
    auto it = _Pool.find(name);
    // A name whose pool is gone is free again: the dead handle tests false, so the new pool
    // replaces it.
    if (it != _Pool.end() && it->second) {
        engine::Log::Error("POOL: a pool named " + name + " is already registered; the second one stays empty");
        return false;
    }
    _Pool[name] = pool;
    return true;
}

void ObjectPoolManager::RemovePool(Pool* pool) {
    // Handles that have gone dead are swept out along the way.
    std::erase_if(_Pool, [pool](const auto& kv) { return kv.second.Get() == pool || !kv.second; });
}

Pool* ObjectPoolManager::GetPool(std::string_view name) const {
    auto it = _Pool.find(name);
    return it == _Pool.end() ? nullptr : it->second.Get();
}

}  // namespace game

/*
 * Finds the PoolOptions entry that a request concerns and passes the work to it. Awake registers
 * the pool before filling its entries; from then on Spawn moves a copy into an entry's active list
 * and DeSpawn moves it back. An effect switched off from outside comes back through a delayed
 * DeSpawn.
 */
#include "objects/pool.h"

#include "core/utility.h"
#include "objects/object_pool_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"

namespace game {

void Pool::Awake() {
    ObjectPoolManager* manager = ObjectPoolManager::instance;
    if (!manager) {
        engine::Log::Error("POOL: pool " + GetObject().Name() + " was created before the ObjectPoolManager");
        return;
    }
    // A pool that cannot be found by name would hand out copies nobody could return.
    if (!manager->AddNewPool(this)) return;
    // Init gives an entry its container. After either early return above the entries have none, so
    // spawning from them gives null.
    for (auto& entry : _PoolOptions) entry.Init(&GetTransform());
    _filled = true;
}

void Pool::OnDestroy() {
    if (ObjectPoolManager::instance) ObjectPoolManager::instance->RemovePool(this);
}

engine::Object* Pool::Spawn(const engine::ObjectTemplate& objTemplate, engine::Vec3 pos, float ros) {
    if (PoolOptions* entry = FindEntry(objTemplate)) return entry->Active(pos, ros);
    NotInList();
    return nullptr;
}

engine::Object* Pool::Spawn(std::string_view templateName, engine::Vec3 pos, float ros) {
    for (auto& entry : _PoolOptions)
        if (entry.objTemplate && entry.objTemplate.Name() == templateName) return entry.Active(pos, ros);
    NotInList();
    return nullptr;
}

engine::Object* Pool::SpawnLocal(const engine::ObjectTemplate& objTemplate, engine::Vec3 localPos, float localRos,
                                 engine::Object* parent) {
    if (PoolOptions* entry = FindEntry(objTemplate)) return entry->ActiveLocal(localPos, localRos, parent);
    NotInList();
    return nullptr;
}

void Pool::DeSpawn(engine::Object* obj) {
    for (auto& entry : _PoolOptions) {
        // IsActive refuses null, so a null object falls through to the error line below.
        if (entry.IsActive(obj)) {
            entry.Deactive(obj);
            return;
        }
    }
    engine::Log::Error("Gameobject " + (obj ? obj->Name() : std::string("null")) + " does not exist in active list!");
}

void Pool::DeSpawnWhenSwitchedOff(engine::Object* obj) {
    // A handle, not the raw pointer, is captured: the copy may be destroyed before the routine
    // runs, and the handle then tests false.
    engine::Ref<engine::Object> copy = obj;
    // Hosted by the pool, which stays on: the copy's own routines ended with its deactivation.
    Utility::Delay(
        this,
        [this, copy] {
            if (copy && !copy->ActiveInHierarchy() && IsHandedOut(copy.Get())) DeSpawn(copy.Get());
        },
        0);
}

bool Pool::IsHandedOut(const engine::Object* obj) const {
    for (const auto& entry : _PoolOptions)
        if (entry.IsActive(obj)) return true;
    return false;
}

void Pool::DeActiveAll() {
    for (auto it = _PoolOptions.rbegin(); it != _PoolOptions.rend(); ++it) it->DeactiveAll();
}

PoolOptions* Pool::FindEntry(const engine::ObjectTemplate& objTemplate) {
    // An unset template must not match an entry whose own template is unset.
    if (!objTemplate) return nullptr;
    // When two entries hold the same template, the first one serves the request.
    for (auto& entry : _PoolOptions)
        if (entry.objTemplate == objTemplate) return &entry;
    return nullptr;
}

void Pool::NotInList() {
    engine::Log::Error("Gameobject does not exist in list Pool!");
}

}  // namespace game

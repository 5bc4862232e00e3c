/*
 * Takes effect copies out of the pool that Get looks up on the current manager. Spawn resolves
 * that pool, picks the template through the member pointer and lets Pool::Spawn do the work. No
 * state is kept here, so the rotation is read through Resources again on each spawn.
 */
#include "objects/fx_hit_pool.h"

#include <nlohmann/json.hpp>
#include <string>

#include "objects/object_pool_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"

namespace game {
namespace {

// The rotation the template's root was made with; a template that cannot be read has none.
float TemplateRotation(const engine::ObjectTemplate& objTemplate) {
    auto doc = engine::Resources::LoadJson(objTemplate.Path());
    if (!doc || !doc->contains("root")) return 0;
    const auto& root = doc->at("root");
    auto it = root.find("rotation");
    return it != root.end() && it->is_number() ? it->get<float>() : 0.0f;
}

}  // namespace

Pool* FxHitPool::Get() {
    ObjectPoolManager* manager = ObjectPoolManager::instance;
    return manager ? manager->GetPool(ObjectPoolManager::fxHitPool) : nullptr;
}

engine::Object* FxHitPool::Spawn(engine::ObjectTemplate ObjectPoolManager::*effect, engine::Vec3 at,
                                 std::string_view missingLine) {
    Pool* pool = Get();
    if (!pool) {
        engine::Log::Error(std::string(missingLine));
        return nullptr;
    }
    ObjectPoolManager& manager = *ObjectPoolManager::instance;
    at.z = 0;
    // The angle comes from fxHitTemplate whichever effect is chosen; a rotation in the chosen
    // template is not consulted here.
    return pool->Spawn(manager.*effect, at, TemplateRotation(manager.fxHitTemplate));
}

}  // namespace game

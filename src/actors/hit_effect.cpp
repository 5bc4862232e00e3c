/*
 * Takes a hit effect from the pool and turns it to the rotation written in its template, which is
 * looked up on each call. A missing manager and a missing pool end alike, with one error line and
 * null, so callers must test the result.
 */
#include "actors/hit_effect.h"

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
    // A rotation that is absent or not a number counts as 0.
    return it != root.end() && it->is_number() ? it->get<float>() : 0.0f;
}

}  // namespace

engine::Object* HitEffect::Spawn(engine::Vec3 point, engine::Object* parent) {
    ObjectPoolManager* manager = ObjectPoolManager::instance;
    Pool* pool = manager ? manager->GetPool(ObjectPoolManager::fxHitPool) : nullptr;
    if (!pool) {
        engine::Log::Error("HITFX: no \"FxHit\" pool to show a hit effect");
        return nullptr;
    }
    // Effects lie in the z = 0 plane: a hit at (3, 2, -5) shows at (3, 2, 0).
    point.z = 0;
    engine::Object* fx = pool->Spawn(manager->fxHitTemplate, point, TemplateRotation(manager->fxHitTemplate));
    if (fx && parent) fx->SetParent(parent, true);
    return fx;
}

}  // namespace game

#include "objects/trap_laser.h"

#include <algorithm>
#include <cmath>

#include "actors/zombie.h"
#include "actors/zombie_collision.h"
#include "audio/sound_manager.h"
#include "core/bullet.h"
#include "objects/object_pool_manager.h"
#include "platform/engine/layers.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/physics/collider2d.h"

namespace game {
namespace {

// The rotation the generic hit effect's template was made with: the laser effects start from it.
float FxHitRotation(const ObjectPoolManager& manager) {
    auto doc = engine::Resources::LoadJson(manager.fxHitTemplate.Path());
    if (!doc || !doc->contains("root")) return 0;
    const auto& root = doc->at("root");
    auto it = root.find("rotation");
    return it != root.end() && it->is_number() ? it->get<float>() : 0.0f;
}

engine::Object* SpawnEffect(const engine::ObjectTemplate& effect, engine::Vec3 at) {
    ObjectPoolManager* manager = ObjectPoolManager::instance;
    Pool* pool = manager ? manager->GetPool(ObjectPoolManager::fxHitPool) : nullptr;
    if (!pool) {
        engine::Log::Error("LASER: no \"FxHit\" pool to show the laser's effect");
        return nullptr;
    }
    at.z = 0;
    return pool->Spawn(effect, at, FxHitRotation(*manager));
}

void Play(const audio::AudioClipRef& clip) {
    if (SoundManager::Instance) SoundManager::Instance->PlayAudioClip(clip);
}

}  // namespace

void TrapLaser::OnTriggerEnter2D(physics::Collider2D& other) {
    engine::Object& o = other.GetObject();
    if (auto* bullet = o.GetComponent<Bullet>()) {
        if (ObjectPoolManager* manager = ObjectPoolManager::instance)
            if (engine::Object* fx = SpawnEffect(manager->laserHitArrow, o.GetTransform().Position()))
                fx->GetTransform().SetRotation(o.GetTransform().Rotation());
        bullet->DestroyBullet();
        Play(_arrow_Electric);
        return;
    }
    if (o.Layer() == engine::Layers::NameToLayer("Enemy")) HitZombie(other);
}

void TrapLaser::HitZombie(physics::Collider2D& other) {
    engine::Object& o = other.GetObject();
    auto* link = o.GetComponent<ZombieCollision>();
    Zombie* zombie = link ? link->Zombie.Get() : nullptr;
    if (!zombie || zombie->Died()) return;
    if (std::find(damages.begin(), damages.end(), zombie) != damages.end()) return;
    engine::Vec2 p = other.ClosestPoint(GetTransform().Position().XY());
    ContactPoint = {p.x, p.y, 0};
    FxHitParent = &o;
    StickObjParent = &link->GetObject();
    zombie->Damage(1, this, false);
    damages.emplace_back(zombie);

    ObjectPoolManager* manager = ObjectPoolManager::instance;
    const engine::Transform& hit = o.GetTransform();
    if (manager && zombie->type == ZombieType::Bot5Hit) {
        // The boss's spark clings to it, facing with the collider it came through. A boss this hit
        // has killed is already switched off: under it the spark would never show, so it stays
        // where the boss was.
        if (engine::Object* fx = SpawnEffect(manager->laserHitBoss, hit.Position())) {
            auto& t = fx->GetTransform();
            if (!zombie->Died()) {
                fx->SetParent(&zombie->GetObject(), true);
                t.SetLocalPosition({0, 0, 0});
                t.SetLocalScale({1, 1, 1});
            }
            engine::Vec3 s = t.LocalScale();
            t.SetLocalScale({std::fabs(hit.LocalScale().x), s.y, s.z});
        }
    } else if (manager) {
        if (engine::Object* fx = SpawnEffect(manager->laserHitCharactor, hit.Position()))
            fx->GetTransform().SetLocalScale(hit.LocalScale());
    }
    Play(_zombie_Electric);
}

}  // namespace game

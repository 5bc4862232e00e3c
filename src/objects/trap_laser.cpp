/*
 * Sorts what enters the beam: a bullet is destroyed with a spark and a sound, while an enemy's
 * collider is traced to its zombie, which takes one point of damage. The laser passes itself to
 * Damage as the source, with its contact fields filled in beforehand. `damages` remembers the
 * zombies already hit. Effects need the ObjectPoolManager; damage and sounds go ahead without it.
 */
#include "objects/trap_laser.h"

#include <algorithm>
#include <cmath>

#include "actors/zombie.h"
#include "actors/zombie_collision.h"
#include "audio/sound_manager.h"
#include "core/bullet.h"
#include "objects/fx_hit_pool.h"
#include "objects/object_pool_manager.h"
#include "platform/engine/layers.h"
#include "platform/physics/collider2d.h"

namespace game {
namespace {

// The laser's sparks come from the "FxHit" pool like every hit effect.
engine::Object* SpawnEffect(engine::ObjectTemplate ObjectPoolManager::*effect, engine::Vec3 at) {
    // The member pointer lets callers choose one of the manager's templates without touching the
    // manager themselves.
    return FxHitPool::Spawn(effect, at, "LASER: no \"FxHit\" pool to show the laser's effect");
}

void Play(const audio::AudioClipRef& clip) {
    if (SoundManager::Instance) SoundManager::Instance->PlayAudioClip(clip);
}

}  // namespace

void TrapLaser::OnTriggerEnter2D(physics::Collider2D& other) {
    engine::Object& o = other.GetObject();
    if (auto* bullet = o.GetComponent<Bullet>()) {
        // The spark copies the arrow's position and rotation, so it is placed before DestroyBullet
        // is called.
        if (ObjectPoolManager::instance)
            if (engine::Object* fx = SpawnEffect(&ObjectPoolManager::laserHitArrow, o.GetTransform().Position()))
                fx->GetTransform().SetRotation(o.GetTransform().Rotation());
        bullet->DestroyBullet();
        Play(_arrow_Electric);
        return;
    }
    if (o.Layer() == engine::Layers::NameToLayer("Enemy")) HitZombie(other);
}

void TrapLaser::HitZombie(physics::Collider2D& other) {
    engine::Object& o = other.GetObject();
    // The collider may belong to a part of the zombie, so the zombie is reached through the link
    // on that part; without a link there is nothing to hurt.
    auto* link = o.GetComponent<ZombieCollision>();
    Zombie* zombie = link ? link->Zombie.Get() : nullptr;
    if (!zombie || zombie->Died()) return;
    // A zombie can enter with several colliders; while it is listed here, the later ones neither
    // hurt it nor play the sound again.
    if (std::find(damages.begin(), damages.end(), zombie) != damages.end()) return;
    // The hit is taken as the point of the zombie's collider nearest the laser's own position.
    // These fields must be set before Damage, which receives this laser and can read them.
    engine::Vec2 p = other.ClosestPoint(GetTransform().Position().XY());
    ContactPoint = {p.x, p.y, 0};
    FxHitParent = &o;
    StickObjParent = &link->GetObject();
    zombie->Damage(1, this, false);
    damages.emplace_back(zombie);

    ObjectPoolManager* manager = ObjectPoolManager::instance;
    const engine::Transform& hit = o.GetTransform();
    // Tested after Damage, so the Died check below sees the result of this very hit.
    if (manager && zombie->type == ZombieType::Bot5Hit) {
        // The boss's spark clings to it, facing with the collider it came through. A boss this hit
        // has killed is already switched off: under it the spark would never show, so it stays
        // where the boss was.
        if (engine::Object* fx = SpawnEffect(&ObjectPoolManager::laserHitBoss, hit.Position())) {
            auto& t = fx->GetTransform();
            if (!zombie->Died()) {
                fx->SetParent(&zombie->GetObject(), true);
                // Attaching kept the spark's world placement; these two lines move it to the
                // boss's origin at plain scale.
                t.SetLocalPosition({0, 0, 0});
                t.SetLocalScale({1, 1, 1});
            }
            engine::Vec3 s = t.LocalScale();
            t.SetLocalScale({std::fabs(hit.LocalScale().x), s.y, s.z});
        }
    } else if (manager) {
        // Other zombies' sparks are not attached to them. They take the collider's whole scale,
        // sign included, so a collider mirrored with x at -1 mirrors its spark too.
        if (engine::Object* fx = SpawnEffect(&ObjectPoolManager::laserHitCharactor, hit.Position()))
            fx->GetTransform().SetLocalScale(hit.LocalScale());
    }
    Play(_zombie_Electric);
}

}  // namespace game

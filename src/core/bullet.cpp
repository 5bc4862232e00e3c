/*
 * Moves projectiles and settles what they hit. StartMove launches one, FixedUpdate holds an
 * arrow's speed, and the trigger and collision handlers turn contacts into sticking, zombie
 * damage, a lost level or a stun. IsStick ends both the flight and the trigger handling, and
 * _launched tells a waiting arrow from a flying one. BulletCollisionStick works from the other
 * side: the object that is hit asks the projectile to stick to it.
 */
#include "core/bullet.h"

#include <cmath>

#include "actors/girl.h"
#include "actors/zombie.h"
#include "actors/zombie_collision.h"
#include "core/charactor_stun.h"
#include "core/event_dispacher.h"
#include "core/event_name.h"
#include "core/game_controller.h"
#include "core/level_state.h"
#include "platform/engine/layers.h"
#include "platform/engine/scene.h"
#include "platform/physics/collider2d.h"

namespace game {

// Looks the body up on first use, since StartMove can run before Start. It may return null, so
// callers test the result.
physics::Rigidbody2D* Bullet::Body() {
    if (!Rb) Rb = GetObject().GetComponent<physics::Rigidbody2D>();
    return Rb.Get();
}

void Bullet::Start() {
    // A loaded arrow hangs on the archer without physics; a launch may already have come first.
    if (physics::Rigidbody2D* rb = Body(); rb && !_launched) rb->SetSimulated(false);
}

void Bullet::StartMove(engine::Vec2 force) {
    physics::Rigidbody2D* rb = Body();
    // Set before anything else, so that a Start arriving later does not switch the physics off
    // again.
    _launched = true;
    if (bulletType == BulletType::Arrow) {
        if (rb) rb->SetSimulated(true);
        GetTransform().SetRotation(std::atan2(MoveDirection.y, MoveDirection.x) * engine::Rad2Deg);
        // The launch speed follows the object's right axis after that turn: MoveDirection itself,
        // and +x for a zero direction (which the next step's speed then holds still).
        if (rb) {
            rb->SetVelocity({0, 0});
            rb->SetVelocity(engine::mathf::FromAngleDeg(GetTransform().Rotation()) * GlobalParameters::ArrowSpeed);
        }
    } else if (bulletType == BulletType::Skeleton) {
        if (!rb) return;
        rb->SetSimulated(true);
        rb->AddForce(force, physics::ForceMode2D::Force);
        rb->AddTorque(SkeletonTorque, physics::ForceMode2D::Force);
    }
}

void Bullet::FixedUpdate() {
    // Nothing slows or turns an arrow in flight: its speed is set again before every step.
    if (bulletType != BulletType::Arrow || IsStick || !_launched) return;
    // MoveDirection has to be of unit length: one of length 0.5 would launch at full ArrowSpeed
    // and then fly at half of it from the next step on.
    if (physics::Rigidbody2D* rb = Body()) rb->SetVelocity(MoveDirection * GlobalParameters::ArrowSpeed);
}

// Leaves IsStick to the caller. An arrow stopped without it would get its flight speed back in the
// next FixedUpdate.
void Bullet::Stop() {
    if (physics::Rigidbody2D* rb = Body()) {
        rb->SetVelocity({0, 0});
        rb->SetBodyType(physics::RigidbodyType2D::Kinematic);
    }
}

void Bullet::OnTriggerEnter2D(physics::Collider2D& other) {
    if (IsStick) return;
    engine::Object& obj = other.GetObject();
    Girl* girl = obj.GetComponent<Girl>();
    int layer = obj.Layer();
    if (layer == engine::Layers::NameToLayer("Ground") || layer == engine::Layers::NameToLayer("Border")) {
        Stop();
        IsStick = true;
        return;
    }
    // A bone skips this branch, so it does no damage to zombies, but it can still reach the
    // hostage test below.
    if (layer == engine::Layers::NameToLayer("Enemy") && bulletType != BulletType::Skeleton) {
        DamageZombie(other);
        return;
    }
    if (girl) {
        girl->SpawnLoseRagdoll();
        GameController* gc = GameController::instance;
        Level* level = gc ? gc->currentLevel.Get() : nullptr;
        // The ragdoll appears at each such hit, but the loss is declared only while the level is
        // undecided, so a won or lost level keeps its result.
        if (level && !level->IsWin() && !level->IsLose()) {
            level->SetCurrentShowHide(girl->ShowHideLose.Get());
            gc->DoLose();
        }
    }
}

void Bullet::DamageZombie(physics::Collider2D& other) {
    ZombieCollision* zc = other.GetObject().GetComponent<ZombieCollision>();
    if (!zc || !zc->Zombie) return;
    Zombie& z = *zc->Zombie;
    // Skips a dead zombie and one that reports this projectile as already stuck, so further
    // contacts with its parts do not count again.
    if (z.Died() || z.IsBulletStick(this)) return;
    engine::Vec2 p = other.ClosestPoint(GetTransform().Position().XY());
    // The contact details are filled in before Damage, which receives this projectile and can read
    // them from it. Both parents are the object that was hit.
    ContactPoint = {p.x, p.y, 0};
    FxHitParent = &other.GetObject();
    StickObjParent = &zc->GetObject();
    z.Damage(_damage, this, true);
}

void Bullet::OnCollisionEnter2D(const physics::Collision2D& collision) {
    if (bulletType != BulletType::Skeleton) return;
    CharactorStun* stun = collision.GameObject().GetComponent<CharactorStun>();
    // A bone that meets an object without CharactorStun stays active and can still stun on a later
    // contact.
    if (!stun) return;
    GetObject().SetActive(false);
    stun->Stun();
}

void Bullet::StickToObject(engine::Object* obj, engine::Vec3 pos, bool isSpawnNewBullet) {
    // A missile with no stuck copy of its own (a thrower's bone) stops where it is instead.
    if (isSpawnNewBullet && !_stickObj.empty()) {
        engine::Object* copy = GetScene().Instantiate(_stickObj);
        if (copy) {
            copy->GetTransform().SetPosition(pos);
            copy->GetTransform().SetRotation(GetTransform().Rotation());
            if (obj) copy->SetParent(obj, true);
            // Sent after the copy is placed and parented, so listeners receive it in its final
            // position. The flying projectile is then destroyed, even when no copy could be made.
            EventDispacher<engine::Object*>::Dispatch(EventName::OnChangeStickTarget, copy);
        }
        GetScene().Destroy(&GetObject());
        return;
    }
    // Here the projectile stays where it is and pos goes unused.
    Stop();
    if (obj) GetObject().SetParent(obj, true);
    IsStick = true;
}

void Bullet::DestroyBullet() {
    GetScene().Destroy(&GetObject());
}

void BulletCollisionStick::OnTriggerEnter2D(physics::Collider2D& other) {
    Bullet* b = other.GetObject().GetComponent<Bullet>();
    if (!b) return;
    // This is the point of the projectile's collider nearest to this object's position, and it is
    // where the stuck copy is placed.
    engine::Vec2 p = other.ClosestPoint(GetTransform().Position().XY());
    b->StickToObject(&GetObject(), {p.x, p.y, 0}, true);
}

}  // namespace game

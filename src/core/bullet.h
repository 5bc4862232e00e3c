#pragma once
// Every projectile: the archer's arrow and the bone a throwing skeleton throws. An arrow waits at
// the fire point with its physics off, flies straight at constant speed once fired, sticks in
// ground and borders, damages zombies and kills the hostage. A bone flies under physics and
// stuns the archer.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/i_damageable.h"
#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/physics/contact_receiver.h"
#include "platform/physics/rigidbody2d.h"

namespace game {

enum class BulletType : int32_t { Arrow = 0, Skeleton = 1 };
constexpr std::array<std::string_view, 2> EnumNames(BulletType) {
    return {"Arrow", "Skeleton"};
}

class Bullet : public engine::Component, public IDamageable, public physics::ContactReceiver {
public:
    static constexpr float SkeletonTorque = 3.0f;

    // Designer fields.
    BulletType bulletType = BulletType::Arrow;
    engine::Ref<physics::Rigidbody2D> _stickRigidbody;  // what ragdoll parts follow when pierced
    std::string _stickObj;                              // template of the stuck copy
    int _damage = 1;

    static void Fields(engine::FieldList<Bullet>& f);

    // Run-time state.
    engine::Ref<physics::Rigidbody2D> Rb;
    engine::Vec2 MoveDirection;  // unit length; set by the shooter before StartMove
    bool IsStick = false;        // stopped in ground or a border, or stuck in place

    // Launch: an arrow flies along MoveDirection at ArrowSpeed; a bone gets `force` over the next
    // step and a spin, then moves under physics only.
    void StartMove(engine::Vec2 force);
    // With isSpawnNewBullet a stuck copy replaces the projectile under obj; without, the projectile
    // itself stops and becomes obj's child.
    void StickToObject(engine::Object* obj, engine::Vec3 pos, bool isSpawnNewBullet);
    void DestroyBullet();

    void OnTriggerEnter2D(physics::Collider2D& other) override;
    void OnCollisionEnter2D(const physics::Collision2D& collision) override;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    physics::Rigidbody2D* Body();
    void Stop();
    void DamageZombie(physics::Collider2D& other);

    bool _launched = false;
};

// Marks an object that an arriving projectile sticks into as a fresh stuck copy.
class BulletCollisionStick : public engine::Component, public physics::ContactReceiver {
public:
    static void Fields(engine::FieldList<BulletCollisionStick>&) {}

    void OnTriggerEnter2D(physics::Collider2D& other) override;
};

}  // namespace game

#pragma once
// An enemy of the level: walks or stands, turns at "ReverseDirection" markers, loses the level by
// touching the hostage or the archer, and dies after its hit points are spent: surviving hits tint
// it and may knock pieces off (the last piece pins the arrow in), the killing hit replaces it by a
// ragdoll and asks the level to check for a win.

#include <string>
#include <vector>

#include "actors/hit_attribute.h"
#include "actors/shed_pieces.h"
#include "actors/zombie_type.h"
#include "core/i_damageable.h"
#include "platform/engine/field_list_fwd.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/object_template.h"
#include "platform/physics/contact_receiver.h"

namespace anim {
class SkeletonAnimation;
}

namespace game {

class Bullet;
class ZombieMovement;

class Zombie : public engine::Component, public IDamageable, public physics::ContactReceiver {
public:
    // Designer fields.
    ZombieType type = ZombieType::Normal;
    int _hitPoint = 1;  // hits left; never negative
    bool _isMove = true;
    engine::Ref<ZombieMovement> _movement;
    std::vector<ZombieHitAttribute> _hitAttributes;
    // Worn only by the two-hit zombie, so the player knows it before the first shot; that shot
    // knocks all of it off at once. Each piece's attachment has its slot's name.
    std::vector<HitAttribute> _armour;
    engine::ObjectTemplate _hitRagdoll;  // replaces the zombie when it dies
    engine::Color _hitColor{224 / 255.0f, 104 / 255.0f, 104 / 255.0f, 1.0f};
    engine::Ref<anim::SkeletonAnimation> SkeletonAnim;
    std::string _attackAnim;

    static void Fields(engine::FieldList<Zombie>& f);

    bool Died() const { return _died; }
    void SetDied(bool died) { _died = died; }
    // Set by the ragdoll's parts once one of them holds an arrow.
    bool IsStick() const { return _isStick; }
    void SetIsStick(bool isStick) { _isStick = isStick; }
    int TotalHit() const { return _totalHit; }
    const ShedPieces& Shed() const { return _shed; }
    bool WearsArmour() const { return _armoured; }

    // Called before the first frame; the throwing zombie replaces it.
    virtual void OnStart();
    void StartMove();
    // An arrow pinned into this zombie never damages it again.
    bool IsBulletStick(const Bullet* bullet) const;
    void Damage(int damage, IDamageable* iDamageable, bool spawnRagdoll);

    void OnCollisionEnter2D(const physics::Collision2D& collision) override;
    void OnTriggerEnter2D(physics::Collider2D& other) override;

protected:
    void Start() override {
        WearArmour();
        OnStart();
    }
    // After the animations have posed the skeleton: shed pieces stay off whatever they key.
    void LateUpdate() override;

private:
    void StopMove();
    void FaceDirection(float speed);
    // Turns back at a "ReverseDirection" marker, facing the new way.
    void Reverse();
    // Pushes a fresh ragdoll's upper body the way this zombie faces.
    void KnockOver(engine::Object* ragdoll);
    void SpawnRagdoll();
    void SpawnHitEffect(IDamageable* iDamageable);
    void PlayHitSound();
    void BeginHitReaction(bool isLeftDirection, IDamageable* iDamageable);
    engine::Routine DetachRoutine(bool isLeftDirection, engine::Ref<engine::Component> source);
    void DetachPiece(const HitAttribute& piece, bool isLeftDirection);
    // Puts a knocked-off piece where its bone is, turned the way the figure faces.
    void PlacePiece(engine::Object& piece, const std::string& boneName, bool isLeftDirection);
    void WearArmour();
    // Only shows: the armour flies off without a body, so the hit plays out as for any zombie.
    void KnockOffArmour(bool isLeftDirection);
    static IDamageable* TrapOn(engine::Object& other);

    bool _died = false;
    bool _isStick = false;
    bool _armoured = false;
    std::vector<engine::Ref<Bullet>> _bulletCollision;
    int _totalHit = 0;
    ShedPieces _shed;
};

}  // namespace game

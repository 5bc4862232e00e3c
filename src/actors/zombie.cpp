/*
 * Turns contacts into turning back, losing the level or taking damage. Damage splits in two: a
 * killing hit swaps the figure for a ragdoll and lets the level check for a win, while a surviving
 * one tints it, drops its armour and starts a routine that detaches pieces. _totalHit picks those
 * pieces, and _shed remembers what is gone, for the skeleton each frame and for the ragdoll at
 * death. The facing is kept in the sign of the local x scale, which the hit and blow code reads
 * back.
 */
#include "actors/zombie.h"

#include <algorithm>
#include <cmath>

#include "actors/charactor_collision.h"
#include "actors/figure_death.h"
#include "actors/girl.h"
#include "actors/hit_effect.h"
#include "actors/tumbling_piece.h"
#include "actors/zombie_movement.h"
#include "actors/zombie_partners.h"
#include "actors/zombie_ragdoll.h"
#include "audio/sound_manager.h"
#include "core/bullet.h"
#include "core/game_controller.h"
#include "core/main_level.h"
#include "core/show_hide.h"
#include "core/utility.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/engine/scene.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"

namespace game {
namespace {

constexpr const char* ReverseTag = "ReverseDirection";
constexpr float TintTime = 0.1f;
// Counted from the hit, not from the end of the tint: full colour at 0.1 s, fading from 0.25 s,
// white again at 0.35 s.
constexpr float TintHold = 0.25f;
constexpr float PieceInterval = 0.1f;
constexpr engine::Vec2 PieceForce{100, 20};
constexpr float PieceTorque = 3;
// The blow of a zombie that reaches the archer: on the parts above this height over his feet.
constexpr float BlowHeight = 0.8f;
constexpr float BlowImpulse = 1.2f;

}  // namespace

void Zombie::OnStart() {
    if (_isMove) StartMove();
}

void Zombie::StartMove() {
    if (!_movement) return;
    FaceDirection(_movement->MoveSpeed);
    _movement->IsMoving = true;
}

void Zombie::StopMove() {
    if (_movement) _movement->IsMoving = false;
    _isMove = false;
}

void Zombie::FaceDirection(float speed) {
    GetTransform().SetFacing(speed < 0 ? -1.0f : 1.0f);
}

bool Zombie::IsBulletStick(const Bullet* bullet) const {
    // A null bullet matches nothing; without that test it would equal a handle whose arrow is
    // gone.
    return std::any_of(_bulletCollision.begin(), _bulletCollision.end(),
                       [bullet](const engine::Ref<Bullet>& b) { return bullet && b.Get() == bullet; });
}

void Zombie::Damage(int damage, IDamageable* iDamageable, bool spawnRagdoll) {
    int remaining = _hitPoint - damage;
    // Clamped so that overkill leaves 0: 1 point and 3 damage give remaining -2 and _hitPoint 0.
    // OnTriggerEnter2D relies on that 0 to recognise a kill.
    _hitPoint = std::max(remaining, 0);
    ++_totalHit;
    if (remaining <= 0) {
        // Set before CheckWin, so that a level asking Died() already counts this zombie as dead.
        _died = true;
        if (spawnRagdoll) SpawnRagdoll();
        SpawnHitEffect(iDamageable);
        if (auto* gc = GameController::instance)
            if (MainLevel* level = gc->CurrentMainLevel()) level->CheckWin();
        // Switched off, not destroyed: the ragdoll's parts go on reading type and IsStick() from
        // this zombie, and catch no arrow without it.
        GetObject().SetActive(false);
        PlayHitSound();
        return;
    }
    const bool isLeftDirection = GetTransform().LocalScale().x < 0;
    if (_armoured) KnockOffArmour(isLeftDirection);
    BeginHitReaction(isLeftDirection, iDamageable);
    SpawnHitEffect(iDamageable);
    PlayHitSound();
}

void Zombie::SpawnRagdoll() {
    engine::Object* ragdoll = FigureDeath::SpawnRagdoll(_hitRagdoll, GetObject());
    if (!ragdoll) return;
    auto* root = ragdoll->GetComponent<ZombieRagdoll>();
    if (!root) return;
    for (auto& part : root->_ragdolls)
        if (part) part->Zombie = this;
    _shed.ApplyTo(*root);
}

void Zombie::LateUpdate() {
    if (_shed.Empty() || !SkeletonAnim || !SkeletonAnim->GetSkeleton()) return;
    _shed.KeepHidden(*SkeletonAnim->GetSkeleton());
}

void Zombie::SpawnHitEffect(IDamageable* iDamageable) {
    if (!iDamageable) return;
    HitEffect::Spawn(iDamageable->ContactPoint, iDamageable->FxHitParent.Get());
}

void Zombie::PlayHitSound() {
    SoundManager* sound = SoundManager::Instance;
    if (!sound) return;
    if (type == ZombieType::Bot5Hit)
        sound->PlayAudioClip(sound->shootToBoss);
    else
        sound->PlayRandomAudioClip(sound->listShootToZombies);
}

// The cast below gives null for a source that is no component; pieces still fall then, but no
// arrow is pinned.
void Zombie::BeginHitReaction(bool isLeftDirection, IDamageable* iDamageable) {
    Utility::DOColor(SkeletonAnim.Get(), _hitColor, TintTime);
    Utility::Delay(
        this, [this] { Utility::DOColor(SkeletonAnim.Get(), engine::Color::White(), TintTime); }, TintHold);
    // The source may go away while the routine waits between pieces: hold it by a handle.
    engine::Ref<engine::Component> source = dynamic_cast<engine::Component*>(iDamageable);
    StartRoutine(DetachRoutine(isLeftDirection, source));
}

// Uses the first entry whose IdHit equals the number of hits taken so far, so the first surviving
// hit looks for 1. A hit without an entry, or with an empty piece list, detaches nothing and pins
// no arrow.
engine::Routine Zombie::DetachRoutine(bool isLeftDirection, engine::Ref<engine::Component> source) {
    auto entry = std::find_if(_hitAttributes.begin(), _hitAttributes.end(),
                              [this](const ZombieHitAttribute& a) { return a.IdHit == _totalHit; });
    if (entry == _hitAttributes.end()) co_return;
    // Copied: the designer list is not expected to change, but the routine outlives this frame.
    std::vector<HitAttribute> pieces = entry->AttachmentsToHide;
    for (size_t i = 0; i < pieces.size(); ++i) {
        DetachPiece(pieces[i], isLeftDirection);
        // The arrow is pinned with the last piece: of three, detached at about 0, 0.1 and 0.2 s,
        // the third one pins it. The source is read only now, and a handle that has become null
        // fails the cast.
        if (i + 1 == pieces.size()) {
            auto* arrow = dynamic_cast<Bullet*>(source.Get());
            if (arrow && arrow->bulletType == BulletType::Arrow) {
                // Recorded before the pinned copy replaces it, while the arrow is still alive.
                _bulletCollision.emplace_back(arrow);
                arrow->StickToObject(arrow->StickObjParent.Get(), arrow->ContactPoint, true);
            }
        }
        co_await engine::WaitSeconds(PieceInterval);
    }
}

void Zombie::DetachPiece(const HitAttribute& piece, bool isLeftDirection) {
    Level* level = FigureDeath::CurrentLevel();
    engine::Object* obj = GetScene().Instantiate(piece.objToSpawn.Path(), level ? &level->GetObject() : nullptr);
    anim::SkeletonAnimation* skeleton = SkeletonAnim.Get();
    if (obj) PlacePiece(*obj, piece.boneToSpawn, isLeftDirection);
    // Done even when the piece could not be created, so the figure loses the slot either way.
    if (skeleton && skeleton->GetSkeleton()) _shed.Shed(*skeleton->GetSkeleton(), piece.SlotToHide, piece.boneToSpawn);
    if (!obj) return;
    if (auto* body = obj->GetComponent<physics::Rigidbody2D>()) {
        // Backwards and spinning, away from the way the zombie faces.
        body->AddForce(isLeftDirection ? PieceForce : engine::Vec2{-PieceForce.x, PieceForce.y});
        body->AddTorque(isLeftDirection ? -PieceTorque : PieceTorque);
    }
}

void Zombie::PlacePiece(engine::Object& piece, const std::string& boneName, bool isLeftDirection) {
    anim::SkeletonAnimation* skeleton = SkeletonAnim.Get();
    if (!skeleton) return;
    auto& t = piece.GetTransform();
    t.SetPosition(skeleton->BoneWorldPosition(boneName));
    // Rotations in the skeleton's own space, as the art was drawn facing right.
    anim::Skeleton* pose = skeleton->GetSkeleton();
    const anim::Bone* bone = pose ? pose->FindBone(boneName) : nullptr;
    // Without a bone the defaults give the same angle both ways: 0 - 90 = -90 facing left, 90 +
    // 180 = 270 facing right.
    float rotX = bone ? bone->WorldRotationX() : 0.0f;
    float rotY = bone ? bone->WorldRotationY() : 90.0f;
    t.SetRotation(isLeftDirection ? rotX - 90.0f : rotY + 180.0f);
    if (!isLeftDirection) {
        engine::Vec3 s = t.LocalScale();
        t.SetLocalScale({s.x, -s.y, s.z});
    }
}

void Zombie::WearArmour() {
    if (type != ZombieType::Enemy2Hit || _armour.empty() || !SkeletonAnim) return;
    anim::Skeleton* skeleton = SkeletonAnim->GetSkeleton();
    if (!skeleton) return;
    // The |= still evaluates its right side once _armoured is true, so every piece is put on; one
    // that attaches is enough to count as armoured.
    for (const HitAttribute& piece : _armour) _armoured |= skeleton->SetAttachment(piece.SlotToHide, piece.SlotToHide);
}

void Zombie::KnockOffArmour(bool isLeftDirection) {
    _armoured = false;
    anim::Skeleton* skeleton = SkeletonAnim ? SkeletonAnim->GetSkeleton() : nullptr;
    Level* level = FigureDeath::CurrentLevel();
    // Away from the way the zombie faces, as the pieces an arrow knocks off fly.
    const float away = isLeftDirection ? 1.0f : -1.0f;
    for (size_t i = 0; i < _armour.size(); ++i) {
        const HitAttribute& piece = _armour[i];
        engine::Object* obj = GetScene().Instantiate(piece.objToSpawn.Path(), level ? &level->GetObject() : nullptr);
        if (obj) {
            PlacePiece(*obj, piece.boneToSpawn, isLeftDirection);
            if (auto* tumble = obj->GetComponent<TumblingPiece>()) {
                // Later pieces start flatter and faster sideways: index 0 at 1.6 across and 3.2
                // up, index 1 at 2.2 and 2.4. At index 4 the upward speed reaches 0, and beyond
                // that it points down.
                tumble->velocity = {away * (1.6f + 0.6f * static_cast<float>(i)), 3.2f - 0.8f * static_cast<float>(i)};
                tumble->spin = away * 420.0f;
            }
        }
        if (skeleton) _shed.Shed(*skeleton, piece.SlotToHide, piece.boneToSpawn);
    }
}

void Zombie::OnCollisionEnter2D(const physics::Collision2D& collision) {
    if (_died || !collision.collider) return;
    engine::Object& other = collision.GameObject();
    if (other.CompareTag(ReverseTag)) {
        Reverse();
        return;
    }
    engine::Vec2 point =
        collision.contacts.empty() ? other.GetTransform().Position().XY() : collision.contacts[0].point;
    auto* girl = other.GetComponent<Girl>();
    auto* archer = other.GetComponent<CharactorCollision>();
    if (girl || archer) {
        if (SkeletonAnim && !_attackAnim.empty()) SkeletonAnim->SetAnimation(_attackAnim, true);
        // The attack animation and the stop happen even on a decided level; only the losing is
        // held back here.
        if (FigureDeath::LevelOpen()) {
            if (girl) {
                FigureDeath::CurrentLevel()->SetCurrentShowHide(girl->ShowHideLose.Get());
                if (GameController::instance) GameController::instance->DoLose();
            } else {
                // The archer's lose set hides his figure: he dies the way any deadly touch kills
                // him, his ragdoll in his place, and the blow knocks it over so the loss shows.
                archer->SpawnLoseRagdoll();
                // Needs the ragdoll SpawnLoseRagdoll has just made; KnockOver does nothing when
                // there is none.
                KnockOver(archer->Ragdoll());
                archer->DieByContact(GetObject(), point);
            }
        }
        StopMove();
        return;
    }
    if (IDamageable* trap = TrapOn(other)) {
        // Filled in before Damage, because SpawnHitEffect reads both the point and the parent from
        // the source.
        trap->ContactPoint = {point.x, point.y, 0};
        trap->FxHitParent = &other;
        Damage(1, trap, true);
    }
}

// A component already marked for destruction no longer counts, and one that is not an IDamageable
// is passed over. Null means the contact does no harm.
IDamageable* Zombie::TrapOn(engine::Object& other) {
    // Found by its registered name, so the zombie needs no trap class.
    for (const auto& c : other.Components())
        if (!c->DestroyRequested() && c->TypeName() == "Trap")
            if (auto* trap = dynamic_cast<IDamageable*>(c.get())) return trap;
    return nullptr;
}

// Takes the ragdoll root's y as the feet: with the root at y = 2, bodies above 2.8 get an impulse
// of 1.2 the way the zombie faces and 0.36 up.
void Zombie::KnockOver(engine::Object* ragdoll) {
    if (!ragdoll) return;
    float facing = GetTransform().LocalScale().x < 0 ? -1.0f : 1.0f;
    float waist = ragdoll->GetTransform().Position().y + BlowHeight;
    // Only the upper body is struck, so the figure topples away from the zombie.
    for (auto* body : ragdoll->GetComponentsInChildren<physics::Rigidbody2D>())
        if (body->GetTransform().Position().y > waist)
            body->AddForce(BlowImpulse * engine::Vec2{facing, 0.3f}, physics::ForceMode2D::Impulse);
}

void Zombie::Reverse() {
    if (!_movement) return;
    _movement->MoveSpeed = -_movement->MoveSpeed;
    FaceDirection(_movement->MoveSpeed);
}

void Zombie::OnTriggerEnter2D(physics::Collider2D& other) {
    if (_died) return;
    // Markers are mostly triggers, so nothing else in the level bumps into them.
    if (other.GetObject().CompareTag(ReverseTag)) {
        Reverse();
        return;
    }
    IDamageable* explosion = ZombiePartners::ExplosionHit(other, *this);
    if (!explosion) return;
    Damage(1, explosion, true);
    // Comes after Damage, which spawns the ragdoll, so the push can reach its bodies; a hit that
    // leaves points sends none.
    if (_hitPoint == 0) ZombiePartners::AddExplosionForce(*explosion);
}

}  // namespace game

/*
 * Runs a throw as a chain of delayed calls, not as per-frame state. OnStart waits delayThrowing
 * and enters ThrowCycle, which aims for AimTime, calls Throw and books itself again after
 * RestTime, so throws come 4 + 1 = 5 seconds apart. The chain ends when an aim finishes on a dead
 * zombie or a decided level. Throw creates the bone, and _bullet carries it to the launch
 * LaunchDelay later.
 */
#include "actors/throwing_zombie.h"

#include "actors/figure_death.h"
#include "core/bullet.h"
#include "core/level.h"
#include "core/utility.h"
#include "platform/anim/skeleton.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/engine/scene.h"

namespace game {

void ThrowingZombie::OnStart() {
    if (SkeletonAnim && SkeletonAnim->GetSkeleton() && !_heldSlot.empty())
        SkeletonAnim->GetSkeleton()->SetAttachment(_heldSlot, _heldAttachment);
    Utility::Delay(
        this, [this] { ThrowCycle(); }, delayThrowing);
}

void ThrowingZombie::ThrowCycle() {
    if (SkeletonAnim && !_readyAnim.empty()) SkeletonAnim->SetAnimation(_readyAnim, true);
    Utility::Delay(
        this,
        [this] {
            // The level decided while it aimed: this was the last cycle.
            if (Died() || !FigureDeath::LevelOpen()) return;
            Throw();
            Utility::Delay(
                this, [this] { ThrowCycle(); }, RestTime);
        },
        AimTime);
}

void ThrowingZombie::Throw() {
    if (SkeletonAnim && !_throwAnim.empty()) {
        SkeletonAnim->SetAnimation(_throwAnim, false);
        SkeletonAnim->Step(0);  // the throw's first pose shows in this very frame
    }
    engine::Object* bone = GetScene().Instantiate(_shootTemplate.Path());
    if (!bone) return;
    engine::Vec3 from = _firePoint ? _firePoint->GetTransform().Position() : GetTransform().Position();
    bone->GetTransform().SetPosition(from);
    bone->GetTransform().SetRotation(0);
    if (Level* level = FigureDeath::CurrentLevel()) bone->SetParent(&level->GetObject(), true);
    _bullet = bone->GetComponent<Bullet>();
    Utility::Delay(
        this,
        [this] {
            // The bone may be gone before the launch; the handle then yields null and nothing is
            // launched.
            if (Bullet* b = _bullet.Get()) b->StartMove(force);
            _bullet.Reset();
        },
        LaunchDelay);
}

}  // namespace game

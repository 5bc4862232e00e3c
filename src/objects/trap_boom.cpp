#include "objects/trap_boom.h"

#include "actors/charactor_collision.h"
#include "actors/figure_death.h"
#include "actors/girl.h"
#include "actors/zombie.h"
#include "core/bullet.h"
#include "core/charactor.h"
#include "core/level.h"
#include "objects/box.h"
#include "objects/show_play_hide.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/physics/collider2d.h"

namespace game {

void TrapBoom::OnTriggerEnter2D(physics::Collider2D& other) {
    // Several contacts of one step may arrive after the first has already set the bomb off.
    if (!GetObject().ActiveInHierarchy()) return;
    if (SetsOff(other.GetObject())) Explode();
}

bool TrapBoom::SetsOff(const engine::Object& other) {
    if (const auto* bullet = other.GetComponent<Bullet>())
        if (!bullet->IsStick && bullet->bulletType == BulletType::Arrow) return true;
    return other.GetComponent<Zombie>() || other.GetComponent<Girl>() || other.GetComponent<Charactor>() ||
           other.GetComponent<CharactorCollision>() || other.GetComponent<Box>();
}

void TrapBoom::Explode() {
    if (anim::SkeletonAnimation* blast = _skeletonHit.Get()) {
        engine::Object& obj = blast->GetObject();
        // Under the level (or the scene root without one), so that hiding the bomb leaves it shown.
        Level* level = FigureDeath::CurrentLevel();
        obj.SetParent(level ? &level->GetObject() : nullptr, true);
        ShowPlayHide(*blast, _hitAnim, ExplosionTime);
    }
    GetObject().SetActive(false);
}

}  // namespace game

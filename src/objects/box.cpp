#include "objects/box.h"

#include "actors/figure_death.h"
#include "core/level.h"
#include "objects/boom_collision.h"
#include "objects/show_play_hide.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/physics/collider2d.h"

namespace game {

void Box::OnTriggerEnter2D(physics::Collider2D& other) {
    if (!GetObject().ActiveInHierarchy()) return;
    auto* boom = other.GetObject().GetComponent<BoomCollision>();
    if (!boom) return;
    boom->AddExplosionForce();
    if (anim::SkeletonAnimation* broken = _skeletonHit.Get()) {
        engine::Object& obj = broken->GetObject();
        // Data keeps it outside the box; one left inside would vanish with the box, so move it out.
        if (obj.IsChildOf(&GetObject())) {
            Level* level = FigureDeath::CurrentLevel();
            obj.SetParent(level ? &level->GetObject() : nullptr, true);
        }
        // The box may have fallen or been pushed since the level began: break where it is now.
        obj.GetTransform().SetPosition(GetTransform().Position());
        ShowPlayHide(*broken, _hitAnim, BreakTime);
    }
    GetObject().SetActive(false);
}

}  // namespace game

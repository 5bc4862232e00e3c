#include "actors/girl.h"

#include "actors/figure_death.h"
#include "actors/girl_ragdoll.h"
#include "actors/girl_ragdoll_part.h"
#include "actors/hit_effect.h"
#include "core/game_controller.h"
#include "core/level.h"
#include "platform/physics/collider2d.h"

namespace game {

void Girl::SpawnLoseRagdoll() {
    if (IsRagdollSpawn || !_hitRagdoll) return;
    IsRagdollSpawn = true;
    if (engine::Object* ragdoll = FigureDeath::SpawnRagdoll(_hitRagdoll, GetObject())) {
        // The parts take their one-arrow limit from the ragdoll they belong to.
        if (auto* owner = ragdoll->GetComponent<GirlRagdoll>())
            for (auto& part : owner->_ragdolls)
                if (part) part->GirlRagdoll = owner;
    }
    FigureDeath::Deactivate(hidesWhenDied);
    GetObject().SetActive(false);
}

void Girl::OnTriggerEnter2D(physics::Collider2D& other) {
    engine::Object& o = other.GetObject();
    if (!FigureDeath::Carries(o, {"BoomCollision", "Box"})) return;
    DieByContact(o, other.ClosestPoint(GetTransform().Position().XY()));
}

void Girl::OnCollisionEnter2D(const physics::Collision2D& collision) {
    engine::Object& o = collision.GameObject();
    if (!FigureDeath::Carries(o, {"Box", "TrapSpikes", "TrapStone"})) return;
    engine::Vec2 p = collision.contacts.empty() ? GetTransform().Position().XY() : collision.contacts.front().point;
    DieByContact(o, p);
}

void Girl::DieByContact(engine::Object& other, engine::Vec2 hitPoint) {
    SpawnLoseRagdoll();
    HitEffect::Spawn(hitPoint, &other);
    if (FigureDeath::LevelOpen()) {
        FigureDeath::CurrentLevel()->SetCurrentShowHide(ShowHideLose.Get());
        GameController::instance->DoLose();
    }
    GetObject().SetActive(false);
}

}  // namespace game

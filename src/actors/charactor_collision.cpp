#include "actors/charactor_collision.h"

#include "actors/figure_death.h"
#include "actors/hit_effect.h"
#include "core/game_controller.h"
#include "core/level.h"
#include "platform/engine/log.h"
#include "platform/physics/collider2d.h"

namespace game {

void CharactorCollision::SpawnLoseRagdoll() {
    if (IsRagdollSpawn) return;
    IsRagdollSpawn = true;
    if (!_hitRagdoll)
        engine::Log::Error("ARCHER: " + GetObject().Name() + " has no ragdoll template; it dies without one");
    else
        _ragdoll = FigureDeath::SpawnRagdoll(_hitRagdoll, GetObject());
    GetObject().SetActive(false);
}

void CharactorCollision::OnTriggerEnter2D(physics::Collider2D& other) {
    engine::Object& o = other.GetObject();
    if (!FigureDeath::Carries(o, {"BoomCollision", "LosePlace"})) return;
    DieByContact(o, other.ClosestPoint(GetTransform().Position().XY()));
}

void CharactorCollision::OnCollisionEnter2D(const physics::Collision2D& collision) {
    engine::Object& o = collision.GameObject();
    if (!FigureDeath::Carries(o, {"Box", "TrapSpikes", "TrapAxe", "TrapStone"})) return;
    engine::Vec2 p = collision.contacts.empty() ? GetTransform().Position().XY() : collision.contacts.front().point;
    DieByContact(o, p);
}

void CharactorCollision::DieByContact(engine::Object& other, engine::Vec2 hitPoint) {
    SpawnLoseRagdoll();
    HitEffect::Spawn(hitPoint, &other);
    if (FigureDeath::LevelOpen()) {
        FigureDeath::CurrentLevel()->SetCurrentShowHide(ShowHideLose.Get());
        FigureDeath::Deactivate(hidesWhenDiedByBoom);
        GameController::instance->DoLose();
    }
    GetObject().SetActive(false);
}

}  // namespace game

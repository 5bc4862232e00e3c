/*
 * Filters contacts through the figure's own kill lists, trigger entries and body collisions
 * separately, and turns the first match into a death at a world point. The death places the
 * ragdoll and the effect first, then reports the loss, and switches the figure off last.
 */
#include "actors/figure_hit_box.h"

#include "actors/figure_death.h"
#include "actors/hit_effect.h"
#include "core/game_controller.h"
#include "core/level.h"
#include "platform/physics/collider2d.h"

namespace game {

bool FigureHitBox::AnyOf(std::span<const KillTest> tests, const engine::Object& other) {
    for (KillTest test : tests)
        if (test(other)) return true;
    return false;
}

void FigureHitBox::OnTriggerEnter2D(physics::Collider2D& other) {
    engine::Object& o = other.GetObject();
    if (!AnyOf(Kills().triggers, o)) return;
    DieByContact(o, other.ClosestPoint(GetTransform().Position().XY()));
}

void FigureHitBox::OnCollisionEnter2D(const physics::Collision2D& collision) {
    engine::Object& o = collision.GameObject();
    if (!AnyOf(Kills().collisions, o)) return;
    // A collision may carry no contact points; the figure's own position then serves as the hit
    // point.
    engine::Vec2 p = collision.contacts.empty() ? GetTransform().Position().XY() : collision.contacts.front().point;
    DieByContact(o, p);
}

void FigureHitBox::DieByContact(engine::Object& other, engine::Vec2 hitPoint) {
    SpawnLoseRagdoll();
    HitEffect::Spawn(hitPoint, &other);
    // An open level implies a controller, so neither pointer needs a test of its own inside.
    if (FigureDeath::LevelOpen()) {
        FigureDeath::CurrentLevel()->SetCurrentShowHide(ShowHideLose.Get());
        HideOnLoss();
        GameController::instance->DoLose();
    }
    // Needed even though SpawnLoseRagdoll can switch the figure off, because it may return early
    // without doing so.
    GetObject().SetActive(false);
}

}  // namespace game

/*
 * Looks up the current level afresh on each call, so a missing controller or level is an ordinary
 * case: no loss can be reported then, and a ragdoll is created without a parent object.
 */
#include "actors/figure_death.h"

#include <cmath>

#include "core/game_controller.h"
#include "core/level.h"
#include "platform/engine/scene.h"

namespace game {

Level* FigureDeath::CurrentLevel() {
    return GameController::instance ? GameController::instance->currentLevel.Get() : nullptr;
}

bool FigureDeath::LevelOpen() {
    Level* level = CurrentLevel();
    return level && !level->IsWin() && !level->IsLose();
}

engine::Object* FigureDeath::SpawnRagdoll(const engine::ObjectTemplate& ragdoll, const engine::Object& figure) {
    Level* level = CurrentLevel();
    engine::Object* parent = level ? &level->GetObject() : nullptr;
    engine::Object* instance = figure.GetScene().Instantiate(ragdoll.Path(), parent);
    if (!instance) return nullptr;
    auto& t = instance->GetTransform();
    t.SetPosition(figure.GetTransform().Position());
    engine::Vec3 scale = t.LocalScale();
    float magnitude = std::fabs(scale.x);
    // Only the sign comes from the figure: a template scale of -0.5 becomes 0.5 under a figure
    // scale of 2 and stays -0.5 under -2. A figure scale of 0 counts as negative.
    scale.x = figure.GetTransform().LocalScale().x > 0 ? magnitude : -magnitude;
    t.SetLocalScale(scale);
    return instance;
}

void FigureDeath::Deactivate(const std::vector<engine::Ref<engine::Object>>& objects) {
    for (const auto& o : objects)
        if (o) o->SetActive(false);
}

}  // namespace game

#pragma once
// What every figure that dies in a level shares (hostage, archer, zombie): the ragdoll that falls
// in its place, and the level that only the first death loses.

#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/object_template.h"

namespace game {

class Level;

class FigureDeath {
public:
    // The current level, or null when none is loaded.
    static Level* CurrentLevel();
    // True while a level is loaded and neither won nor lost: only then may a death report a loss.
    static bool LevelOpen();
    // An instance of `ragdoll` under the current level's object at the figure's world position,
    // facing the figure's way with its own scale magnitude; null (with an error line from the
    // loader) when the template cannot be made.
    static engine::Object* SpawnRagdoll(const engine::ObjectTemplate& ragdoll, const engine::Object& figure);
    static void Deactivate(const std::vector<engine::Ref<engine::Object>>& objects);
};

}  // namespace game

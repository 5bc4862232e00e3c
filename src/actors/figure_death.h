#pragma once
// What the hostage and the archer share when something deadly reaches them: the ragdoll that
// falls in their place, the level that only the first death loses, and the test of their kill
// lists. Those lists name the level objects' behaviours by their registered type names, so the
// traps and props stay free to change without the figures including their classes.

#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/engine/object_template.h"
#include "platform/engine/object.h"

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
    // True when `other` carries a behaviour registered under one of `typeNames`, enabled or not.
    static bool Carries(const engine::Object& other, std::initializer_list<std::string_view> typeNames);
    static void Deactivate(const std::vector<engine::Ref<engine::Object>>& objects);
};

}  // namespace game

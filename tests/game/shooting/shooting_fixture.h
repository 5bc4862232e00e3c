#pragma once
// The hand-built level around the real archer template, in the air (no gravity), on the gameplay
// screen; the pointer is driven at world points through the main camera.

#include <string>

#include "core/charactor.h"
#include "core/prediction_manager.h"
#include "platform/physics/physics_world.h"
#include "testkit/hand_level_fixture.h"

namespace game::test {

class ShootingFixture : public HandLevelFixture {
protected:
    // The archer's fire point sits at the world origin.
    static constexpr const char* ArcherAtOrigin =
        R"({"name": "Archer", "template": "Actors/Archer", "position": [-0.45, -0.85]})";

    // A launch of its own with the archer and `children`, extra level objects as JSON text (walls,
    // ground, a hostage...).
    void StartLevel(const std::string& children = "") {
        StartAnew(R"({"name": "TestLevel", "components": [{"type": "MainLevel", "charactor": "Archer/Charactor"}],
            "children": [)" +
                  std::string(ArcherAtOrigin) + (children.empty() ? "" : ", " + children) + "]}");
        // Nothing falls: an arrow's flight and the aim are the whole story here.
        physics::PhysicsWorld::Of(*scene)->SetGravity({0, 0});
        OpenGamePlay();
        Prediction().ResetHint();
        Frame();  // wakes the level and lets the static colliders join the world
    }

    Charactor& Archer() { return *Lvl().charactor; }
    PredictionManager& Prediction() { return *PredictionManager::instance; }
};

}  // namespace game::test

#pragma once
// The main scene with a physics world, in its play state, and a hand-made level around the real
// archer template; the pointer is driven at world points through the main camera.

#include <string>

#include "core/charactor.h"
#include "core/main_level.h"
#include "core/prediction_manager.h"
#include "platform/input/pointer_input.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "testkit/game_fixture.h"

namespace game::test {

class ShootingFixture : public GameFixture {
protected:
    // The archer's fire point sits at the world origin.
    static constexpr const char* ArcherAtOrigin =
        R"({"name": "Archer", "template": "Actors/Archer", "position": [-0.45, -0.85]})";

    // `children` are extra level objects as JSON text (walls, ground, a hostage...).
    void StartLevel(const std::string& children = "") {
        NotFirstLaunch();
        scene = std::make_unique<engine::Scene>();
        scene->Extension<physics::PhysicsWorld>().SetGravity({0, 0});
        ASSERT_TRUE(scene->LoadSceneFile("Scenes/Main"));
        scene->StartPending();
        ASSERT_NE(GameController::instance, nullptr);
        Ui().HideMainMenu();
        Ui().gamePlay->OnOpen();
        std::string text = R"({"version": 1, "root": {"name": "TestLevel",
            "components": [{"type": "MainLevel", "charactor": "Archer/Charactor"}],
            "children": [)" +
                           std::string(ArcherAtOrigin) + (children.empty() ? "" : ", " + children) + "]}}";
        engine::Object* obj = scene->InstantiateJson(engine::Json::parse(text), Gc().levelParent.Get(), "test level");
        ASSERT_NE(obj, nullptr);
        Gc().currentLevelObject = obj;
        Gc().currentLevel = obj->GetComponent<Level>();
        // The level is built by hand: the lose pop-up's restart would load the shipped level over it.
        if (UIController::instance) UIController::instance->losePopup = nullptr;
        Gc().currentState = GameController::State::Play;
        PredictionManager::instance->ResetHint();
        Frame();  // wakes the level and lets the static colliders join the world
    }

    void Frame() { scene->Tick(FrameTime); }

    input::PointerInput& Pointer() { return input::PointerInput::Of(*scene); }
    engine::Vec2 ToScreen(engine::Vec2 world) {
        return render::Camera::Main(*scene)->WorldToScreenPoint({world.x, world.y, 0}).XY();
    }
    // Each feeds one event and runs the frame that sees it.
    void Press(engine::Vec2 world) {
        Pointer().Press(ToScreen(world));
        Frame();
    }
    void Move(engine::Vec2 world) {
        Pointer().Move(ToScreen(world));
        Frame();
    }
    void Release(engine::Vec2 world) {
        Pointer().Release(ToScreen(world));
        Frame();
    }

    MainLevel& Main() { return *Gc().CurrentMainLevel(); }
    Charactor& Archer() { return *Main().charactor; }
    PredictionManager& Prediction() { return *PredictionManager::instance; }
};

}  // namespace game::test

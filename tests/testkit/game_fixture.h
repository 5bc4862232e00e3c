#pragma once
// Runs the real game headless for tests: the shipped assets and layers, every component type,
// a fresh in-memory preferences store that a test may fill before Boot() loads the main scene,
// and frames of 1/60 s.

#include <gtest/gtest.h>

#include <memory>

#include "core/game_boot.h"
#include "core/game_controller.h"
#include "platform/engine/layers.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/screen.h"
#include "platform/store/prefs_store.h"
#include "save/prefs.h"
#include "ui/ui_controller.h"

namespace game::test {

class GameFixture : public ::testing::Test {
protected:
    static constexpr float FrameTime = 1.0f / 60.0f;

    void SetUp() override {
        ASSERT_TRUE(PrepareAssets(DD_ASSETS_DIR));
        engine::Screen::Set(540, 960);  // the default window: 16:9 portrait
        Prefs::Use(store::PrefsStore::OpenInMemory());
    }

    void TearDown() override { scene.reset(); }

    // The game's store; fill it before Boot() to stand for what earlier runs left.
    store::PrefsStore& Store() { return Prefs::Get(); }
    // Stands for a player who has launched the game before.
    void NotFirstLaunch() { Store().SetInt("FirstOpenKey", 0); }

    // One launch: the main scene's creation hooks, then its before-first-frame hooks. Calling it
    // again ends the previous launch first and starts anew on the same store.
    void Boot() {
        scene.reset();
        scene = std::make_unique<engine::Scene>();
        PrepareScene(*scene);
        ASSERT_TRUE(scene->LoadSceneFile("Scenes/Main"));
        scene->StartPending();
        ASSERT_NE(GameController::instance, nullptr);
    }

    void Advance(float seconds) { scene->RunFor(seconds, FrameTime); }

    GameController& Gc() { return *GameController::instance; }
    UIController& Ui() { return *UIController::instance; }

    engine::LogCapture log;  // declared first: it outlives the scene and sees its teardown
    std::unique_ptr<engine::Scene> scene;
};

}  // namespace game::test

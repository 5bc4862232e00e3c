#pragma once
// Runs the real game headless for tests: the shipped assets (or a test's own folder) and layers,
// every component type, a fresh in-memory preferences store that a test may fill before Boot()
// loads the main scene, frames of 1/60 s, and the pointer driven at world points.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "core/game_boot.h"
#include "core/game_controller.h"
#include "core/main_level.h"
#include "platform/engine/layers.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/screen.h"
#include "platform/input/pointer_input.h"
#include "platform/render/camera.h"
#include "platform/services/curl/curl_transport.h"
#include "platform/services/ffmpeg/video_decoder.h"
#include "platform/services/service_registry.h"
#include "platform/services/service_time.h"
#include "platform/services/thread_log.h"
#include "platform/store/prefs_store.h"
#include "save/prefs.h"
#include "testkit/inline_document.h"
#include "testkit/run_until.h"
#include "ui/ui_controller.h"

namespace game::test {

class GameFixture : public ::testing::Test {
protected:
    static constexpr float FrameTime = 1.0f / 60.0f;

    void SetUp() override {
        ASSERT_TRUE(PrepareAssets(assets));
        engine::Screen::Set(540, 960);  // the default window: 16:9 portrait
        Prefs::Use(store::PrefsStore::OpenInMemory());
        // As in a headless run, the services answer on the game's clock: in the same frame on
        // every run, however slow the build.
        services::ServiceTime::SetDriven(true);
        services::curl::Install();  // the game's own web and video
        services::ffmpeg::Install();
    }

    void TearDown() override {
        scene.reset();
        // The launch's services end with it, and what their threads still had to say lands in
        // this test's log rather than in the next test's.
        services::StopServices();
        services::ThreadLog::Flush();
        services::ServiceTime::SetDriven(false);
        // The resource root is the process's: the next test finds the shipped assets again.
        if (assets != DD_ASSETS_DIR) PrepareAssets(DD_ASSETS_DIR);
    }

    // The game's store; fill it before Boot() to stand for what earlier runs left.
    store::PrefsStore& Store() { return Prefs::Get(); }
    // Stands for a player who has launched the game before.
    void NotFirstLaunch() { Store().SetInt("FirstOpenKey", 0); }

    // A scene prepared as the game prepares its own (physics world, pointer, UI events) with
    // nothing in it, for tests that build all they need. It ends the previous launch first.
    void NewScene() {
        scene.reset();
        scene = std::make_unique<engine::Scene>();
        PrepareScene(*scene);
    }

    // One launch: the main scene's creation hooks, then its before-first-frame hooks. Calling it
    // again ends the previous launch first and starts anew on the same store.
    void Boot() {
        NewScene();
        ASSERT_TRUE(scene->LoadSceneFile("Scenes/Main"));
        scene->StartPending();
        ASSERT_NE(GameController::instance, nullptr);
    }

    // The gameplay screen in place of the main menu, as the play button opens it.
    void OpenGamePlay() {
        Ui().HideMainMenu();
        if (Ui().gamePlay) Ui().gamePlay->OnOpen();
    }

    // One object tree from inline JSON (the "root" of a template document) under `parent`
    // (null: the scene's root).
    engine::Object* Make(const std::string& rootJson, engine::Object* parent = nullptr) {
        return testkit::InstantiateText(*scene, R"({"version": 1, "root": )" + rootJson + "}", parent, "test");
    }

    void Frame() { scene->Tick(FrameTime); }
    void Advance(float seconds) { scene->RunFor(seconds, FrameTime); }
    // Frames for `seconds` of real time: the player's clock, which goes on while the game is
    // paused under a full-screen ad (game time does not).
    void AdvanceRealTime(float seconds) {
        scene->RunFrames(static_cast<int>(std::lround(seconds / FrameTime)), FrameTime);
    }
    // Frames until `done` holds (true) or `seconds` have passed (false).
    template <class F>
    bool RunUntil(F done, float seconds) {
        return game::test::RunUntil(*scene, done, seconds, FrameTime);
    }

    input::PointerInput& Pointer() { return input::PointerInput::Of(*scene); }
    // Where a world point shows on the screen, through the main camera.
    engine::Vec2 ToScreen(engine::Vec2 world) {
        return render::Camera::Main(*scene)->WorldToScreenPoint({world.x, world.y, 0}).XY();
    }
    // Each feeds one pointer event at a world point and runs the frame that sees it.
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

    GameController& Gc() { return *GameController::instance; }
    UIController& Ui() { return *UIController::instance; }
    MainLevel& Lvl() { return *Gc().CurrentMainLevel(); }

    // The assets the game reads; a test may point it at a folder of its own before SetUp().
    std::filesystem::path assets = DD_ASSETS_DIR;
    engine::LogCapture log;  // declared before the scene: it outlives the scene and sees its teardown
    std::unique_ptr<engine::Scene> scene;
};

}  // namespace game::test

#pragma once
// The main scene booted headless for a returning player, with a physics world and an empty shooter
// level built by hand in play state, so a test places only the objects it needs (from their
// templates or inline data) and runs the real physics.

#include <memory>
#include <string>

#include "core/bullet.h"
#include "core/main_level.h"
#include "platform/physics/physics_world.h"
#include "testkit/game_fixture.h"
#include "testkit/run_until.h"

namespace game::test {

class HandLevelFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        NotFirstLaunch();  // the main menu, not a level, after the launch
        Boot();
        if (!physics::PhysicsWorld::Of(*scene)) _world = std::make_unique<physics::PhysicsWorld>(*scene);
        level = Make(R"({"name": "TestLevel", "components": [{"type": "MainLevel"}]})", Gc().levelParent.Get());
        ASSERT_NE(level, nullptr);
        Gc().currentLevel = level->GetComponent<Level>();
        Gc().currentLevelObject = level;
        // The level is built by hand: the lose pop-up's restart would load the shipped level over it.
        if (UIController::instance) UIController::instance->losePopup = nullptr;
        Gc().currentLevelID = 1;
        Gc().currentState = GameController::State::Play;
        log.Clear();  // a test counts only its own lines
    }

    void TearDown() override {
        _world.reset();  // the world lets go of the bodies before the scene frees them
        GameFixture::TearDown();
    }

    // One object tree from inline JSON (the "root" of a template document), in the level or
    // under `parent` (null: the scene's root).
    engine::Object* Make(const std::string& rootJson) { return Make(rootJson, level); }
    engine::Object* Make(const std::string& rootJson, engine::Object* parent) {
        auto doc = engine::Json::parse(R"({"version": 1, "root": )" + rootJson + "}");
        return scene->InstantiateJson(doc, parent, "test");
    }
    // A copy of a template at `at`, in the level unless a parent is given.
    engine::Object* Spawn(const std::string& resourcePath, engine::Vec2 at, engine::Object* parent = nullptr) {
        engine::Object* o = scene->Instantiate(resourcePath, parent ? parent : level);
        EXPECT_NE(o, nullptr) << resourcePath;
        if (o) o->GetTransform().SetPosition(at);
        return o;
    }
    // An arrow from the archer's template, launched from `from` along `dir`.
    Bullet* Shoot(engine::Vec2 from, engine::Vec2 dir) {
        engine::Object* arrow = Spawn("Actors/Arrow", from);
        auto* bullet = arrow ? arrow->GetComponent<Bullet>() : nullptr;
        if (!bullet) return nullptr;
        bullet->MoveDirection = dir.Normalized();
        bullet->StartMove({0, 0});
        return bullet;
    }
    // The object a component sits on, or null for none (a shot that could not be made).
    static engine::Object* ObjectOf(engine::Component* c) { return c ? &c->GetObject() : nullptr; }
    // Frames until `done` holds (true) or `seconds` have passed (false).
    template <class F>
    bool RunUntil(F done, float seconds) {
        return game::test::RunUntil(*scene, done, seconds, FrameTime);
    }
    MainLevel& Lvl() { return *dynamic_cast<MainLevel*>(Gc().currentLevel.Get()); }

    engine::Object* level = nullptr;

private:
    std::unique_ptr<physics::PhysicsWorld> _world;
};

}  // namespace game::test

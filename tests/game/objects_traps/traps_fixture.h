#pragma once
// The main scene booted headless with an empty shooter level loaded by hand and a strip of
// ground, so a test places only the traps, props and actors it needs (from their templates or
// inline data) and runs the real physics.

#include <memory>
#include <string>
#include <vector>

#include "../game_fixture.h"
#include "../run_until.h"
#include "actors/zombie.h"
#include "audio/sound_manager.h"
#include "core/bullet.h"
#include "core/main_level.h"
#include "objects/object_pool_manager.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"

namespace game::test {

class TrapsFixture : public GameFixture {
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
        ground = Make(R"({"name": "Ground", "layer": "Ground", "position": [0, -0.5], "components": [
            {"type": "BoxCollider2D", "size": [40, 1]}]})", level);
        log.Clear();
    }

    void TearDown() override {
        _world.reset();
        GameFixture::TearDown();
    }

    // One object tree from inline JSON (the "root" of a template document).
    engine::Object* Make(const std::string& rootJson, engine::Object* parent = nullptr) {
        auto doc = engine::Json::parse(R"({"version": 1, "root": )" + rootJson + "}");
        return scene->InstantiateJson(doc, parent ? parent : level, "test");
    }
    engine::Object* Spawn(const std::string& resourcePath, engine::Vec2 at) {
        engine::Object* o = scene->Instantiate(resourcePath, level);
        EXPECT_NE(o, nullptr) << resourcePath;
        if (o) o->GetTransform().SetPosition(at);
        return o;
    }
    // A zombie standing still with its feet at `feet`.
    Zombie* StandingZombie(engine::Vec2 feet, int hitPoint, const char* path = "Actors/Zombie") {
        engine::Object* o = Spawn(path, feet);
        Zombie* z = o ? o->GetComponent<Zombie>() : nullptr;
        if (!z) return nullptr;
        z->_isMove = false;
        z->_hitPoint = hitPoint;
        return z;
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
    // A free body without gravity that only the test (or a push) moves.
    physics::Rigidbody2D* Probe(engine::Vec2 at, const char* layer = "Prop") {
        engine::Object* o = Make(std::string(R"({"name": "Probe", "layer": ")") + layer + R"(", "components": [
            {"type": "Rigidbody2D", "gravityScale": 0, "mass": 1, "freezeRotation": true},
            {"type": "CircleCollider2D", "radius": 0.1}]})");
        o->GetTransform().SetPosition(at);
        return o->GetComponent<physics::Rigidbody2D>();
    }
    // Active children of `parent` with that name.
    static std::vector<engine::Object*> ActiveNamed(engine::Object* parent, const std::string& name) {
        std::vector<engine::Object*> out;
        for (engine::Object* c : parent->Children())
            if (c->Name() == name && c->ActiveSelf() && !c->DestroyRequested()) out.push_back(c);
        return out;
    }
    // The copies of a template that the "FxHit" pool has handed out and not taken back.
    static std::vector<engine::Object*> OutOfPool(const std::string& templatePath) {
        std::vector<engine::Object*> out;
        Pool* pool = ObjectPoolManager::instance ? ObjectPoolManager::instance->GetPool("FxHit") : nullptr;
        if (!pool) return out;
        for (auto& entry : pool->_PoolOptions)
            if (entry.objTemplate.Path() == templatePath)
                for (auto& o : entry.active)
                    if (o) out.push_back(o.Get());
        return out;
    }
    // Frames until `done` holds (true) or `seconds` have passed (false).
    template <class F>
    bool RunUntil(F done, float seconds) {
        return game::test::RunUntil(*scene, done, seconds, FrameTime);
    }
    double Now() const { return scene->GetClock().time; }
    // Times the sound manager started that clip (resource path) since the test began.
    static int Played(const std::string& clip) {
        int n = 0;
        if (SoundManager::Instance)
            for (const auto& p : SoundManager::Instance->Played()) n += p.clip == clip;
        return n;
    }

    engine::Object* level = nullptr;
    engine::Object* ground = nullptr;

private:
    std::unique_ptr<physics::PhysicsWorld> _world;
};

}  // namespace game::test

#pragma once
// The main scene booted headless with a physics world and an empty shooter level loaded by hand,
// so a test places only the figures, ragdolls and contacts it needs. The level objects that kill
// (explosions, boxes, traps) come in later; until they are registered, behaviours of the same
// names stand in for them, since the figures recognise them by their registered names.

#include <memory>
#include <string>

#include "../game_fixture.h"
#include "../run_until.h"
#include "core/bullet.h"
#include "core/main_level.h"
#include "objects/fx_hit.h"
#include "platform/engine/registry.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/capsule_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/hinge_joint2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/physics/target_joint2d.h"

namespace game::test {

class ActorsFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        auto& r = engine::Registry::Instance();
        r.Register<physics::Rigidbody2D>("Rigidbody2D");
        r.Register<physics::BoxCollider2D>("BoxCollider2D");
        r.Register<physics::CircleCollider2D>("CircleCollider2D");
        r.Register<physics::CapsuleCollider2D>("CapsuleCollider2D");
        r.Register<physics::HingeJoint2D>("HingeJoint2D");
        r.Register<physics::TargetJoint2D>("TargetJoint2D");
        NotFirstLaunch();  // the main menu, not a level, after the launch
        Boot();
        world = std::make_unique<physics::PhysicsWorld>(*scene);
        level = Make(R"({"name": "TestLevel", "components": [{"type": "MainLevel"}]})", Gc().levelParent.Get());
        ASSERT_NE(level, nullptr);
        Gc().currentLevel = level->GetComponent<Level>();
        Gc().currentLevelObject = level;
        // The level is built by hand: the lose pop-up's restart would load the shipped level over it.
        if (UIController::instance) UIController::instance->losePopup = nullptr;
        Gc().currentState = GameController::State::Play;
        log.Clear();  // a test that starts over counts only its own losses
    }

    void TearDown() override {
        world.reset();  // the world lets go of the bodies before the scene frees them
        GameFixture::TearDown();
    }

    // One object tree from inline JSON (the "root" of a template document).
    engine::Object* Make(const std::string& rootJson, engine::Object* parent = nullptr) {
        auto doc = engine::Json::parse(R"({"version": 1, "root": )" + rootJson + "}");
        return scene->InstantiateJson(doc, parent, "test");
    }

    engine::Object* Spawn(const std::string& resourcePath, engine::Vec2 at, engine::Object* parent = nullptr) {
        engine::Object* o = scene->Instantiate(resourcePath, parent ? parent : level);
        if (o) o->GetTransform().SetPosition(at);
        return o;
    }

    int Losses() const { return log.Count("Fail 01"); }
    MainLevel& Lvl() { return *dynamic_cast<MainLevel*>(Gc().currentLevel.Get()); }

    // Children of the level made from a template (copies carry the template's root name).
    std::vector<engine::Object*> LevelChildren(const std::string& name) const {
        std::vector<engine::Object*> out;
        for (engine::Object* c : level->Children())
            if (c->Name() == name && !c->DestroyRequested()) out.push_back(c);
        return out;
    }

    // An arrow from the archer's template, launched from `from` along `dir`.
    engine::Object* Shoot(engine::Vec2 from, engine::Vec2 dir) {
        engine::Object* arrow = Spawn("Actors/Arrow", from);
        auto* bullet = arrow ? arrow->GetComponent<Bullet>() : nullptr;
        if (!bullet) return nullptr;
        bullet->MoveDirection = dir.Normalized();
        bullet->StartMove({0, 0});
        return arrow;
    }

    // Frames until `done` holds (true) or `seconds` have passed (false).
    template <class F>
    bool RunUntil(F done, float seconds) {
        return game::test::RunUntil(*scene, done, seconds, FrameTime);
    }

    std::unique_ptr<physics::PhysicsWorld> world;
    engine::Object* level = nullptr;
};

}  // namespace game::test

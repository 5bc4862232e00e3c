#pragma once
// The main scene booted headless for a returning player, with a physics world and an empty shooter
// level built by hand in play state, so a test places only the objects it needs (from their
// templates or inline data) and runs the real physics.

#include <string>
#include <vector>

#include "actors/zombie.h"
#include "core/bullet.h"
#include "core/main_level.h"
#include "testkit/game_fixture.h"

namespace game::test {

class HandLevelFixture : public GameFixture {
protected:
    static constexpr const char* EmptyLevel = R"({"name": "TestLevel", "components": [{"type": "MainLevel"}]})";

    void SetUp() override {
        GameFixture::SetUp();
        StartAnew();
    }

    // A launch as a returning player (the main menu, not a level) with `levelJson`, the root object
    // of a level with a MainLevel, built by hand as the current level in play state. Calling it
    // again ends the previous launch first.
    void StartAnew(const std::string& levelJson = EmptyLevel) {
        NotFirstLaunch();
        Boot();
        level = Make(levelJson, Gc().levelParent.Get());
        ASSERT_NE(level, nullptr);
        Gc().currentLevel = level->GetComponent<Level>();
        Gc().currentLevelObject = level;
        // The level is built by hand: the lose pop-up's restart would load the shipped level over it.
        if (UIController::instance) UIController::instance->losePopup = nullptr;
        Gc().currentLevelID = 1;
        Gc().currentState = GameController::State::Play;
        log.Clear();  // a test counts only its own lines
    }

    // One object tree from inline JSON, in the level or under `parent` (null: the scene's root).
    engine::Object* Make(const std::string& rootJson) { return GameFixture::Make(rootJson, level); }
    engine::Object* Make(const std::string& rootJson, engine::Object* parent) {
        return GameFixture::Make(rootJson, parent);
    }
    // A copy of a template at `at`, in the level unless a parent is given.
    engine::Object* Spawn(const std::string& resourcePath, engine::Vec2 at, engine::Object* parent = nullptr) {
        engine::Object* o = scene->Instantiate(resourcePath, parent ? parent : level);
        EXPECT_NE(o, nullptr) << resourcePath;
        if (o) o->GetTransform().SetPosition(at);
        return o;
    }
    // A strip of ground 40 wide whose top is the line y = 0, for what stands or lands on it.
    engine::Object* Ground() {
        return Make(R"({"name": "Ground", "layer": "Ground", "position": [0, -0.5], "components": [
            {"type": "BoxCollider2D", "size": [40, 1]}]})");
    }
    // A zombie from its template with its feet at `feet`.
    Zombie* SpawnZombie(const std::string& resourcePath, engine::Vec2 feet) {
        engine::Object* o = Spawn(resourcePath, feet);
        return o ? o->GetComponent<Zombie>() : nullptr;
    }
    // One that stands still and takes `hitPoint` hits.
    Zombie* StandingZombie(engine::Vec2 feet, int hitPoint, const std::string& resourcePath = "Actors/Zombie") {
        Zombie* z = SpawnZombie(resourcePath, feet);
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
    // Children of the level made from a template (copies carry the template's root name), not
    // about to go.
    std::vector<engine::Object*> LevelChildren(const std::string& name) const {
        std::vector<engine::Object*> out;
        for (engine::Object* c : level->Children())
            if (c->Name() == name && !c->DestroyRequested()) out.push_back(c);
        return out;
    }
    // The object a component sits on, or null for none (a shot that could not be made).
    static engine::Object* ObjectOf(engine::Component* c) { return c ? &c->GetObject() : nullptr; }

    engine::Object* level = nullptr;
};

}  // namespace game::test

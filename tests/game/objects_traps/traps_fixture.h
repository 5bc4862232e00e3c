#pragma once
// The hand-built level with a strip of ground, for the traps, props and actors placed on it.

#include <memory>
#include <string>
#include <vector>

#include "actors/zombie.h"
#include "audio/sound_manager.h"
#include "core/bullet.h"
#include "core/main_level.h"
#include "objects/object_pool_manager.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "testkit/hand_level_fixture.h"
#include "testkit/pool_probe.h"

namespace game::test {

class TrapsFixture : public HandLevelFixture {
protected:
    void SetUp() override {
        HandLevelFixture::SetUp();
        ground = Ground();
        log.Clear();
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
    double Now() const { return scene->GetClock().time; }
    // Times the sound manager started that clip (resource path) since the test began.
    static int Played(const std::string& clip) {
        int n = 0;
        if (SoundManager::Instance)
            for (const auto& p : SoundManager::Instance->Played()) n += p.clip == clip;
        return n;
    }

    engine::Object* ground = nullptr;
};

}  // namespace game::test

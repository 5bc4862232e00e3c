#pragma once
// The main scene booted headless with an empty shooter level and a floor, for tests that place
// zombies (from the shipped templates) and hit them as arrows, traps and explosions do.

#include <gtest/gtest.h>

#include <memory>

#include "actors/zombie.h"
#include "core/bullet.h"
#include "core/main_level.h"
#include "game/game_fixture.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/engine/registry.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/register_components.h"

namespace game::test {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

class ZombieTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        physics::RegisterComponents();
        Boot();
        if (!physics::PhysicsWorld::Of(*scene)) _world = std::make_unique<physics::PhysicsWorld>(*scene);
        levelObject = scene->CreateObject("TestLevel", Gc().levelParent.Get());
        level = levelObject->AddComponent<MainLevel>();
        Gc().currentLevel = level;
        Gc().currentLevelObject = levelObject;
        // The level is built by hand: the lose pop-up's restart would load the shipped level over it.
        if (UIController::instance) UIController::instance->losePopup = nullptr;
        Gc().currentLevelID = 1;
        Gc().currentState = GameController::State::Play;
        Block("Ground", {-20, -1}, {20, 0}, "Ground");
    }
    void TearDown() override {
        _world.reset();
        GameFixture::TearDown();
    }

    Object* Block(const char* name, Vec2 min, Vec2 max, const char* layer) {
        Object* o = scene->CreateObject(name, levelObject);
        o->SetLayer(engine::Layers::NameToLayer(layer));
        o->GetTransform().SetPosition((min + max) * 0.5f);
        o->AddComponent<physics::BoxCollider2D>()->SetSize(max - min);
        return o;
    }
    Zombie* Spawn(const char* path, Vec2 feet) {
        Object* o = scene->Instantiate(path, levelObject);
        EXPECT_NE(o, nullptr) << path;
        o->GetTransform().SetPosition(feet);
        return o->GetComponent<Zombie>();
    }
    Zombie* Standing(int hitPoint) {
        Zombie* z = Spawn("Actors/Zombie", {0, 0});
        z->_isMove = false;
        z->_hitPoint = hitPoint;
        return z;
    }
    // A loaded arrow that has just entered the zombie's hit box, filled in as an arrow does.
    Bullet* ArrowInto(Zombie& z) {
        Object* a = scene->Instantiate("Actors/Arrow", levelObject);
        Bullet* b = a->GetComponent<Bullet>();
        Object* hitBox = z.GetObject().Find("HitBox");
        b->ContactPoint = hitBox->GetTransform().Position();
        b->FxHitParent = hitBox;
        b->StickObjParent = hitBox;
        return b;
    }
    int CountInLevel(std::string_view name) const {
        int n = 0;
        for (Object* o : levelObject->Children()) n += o->Name() == name && !o->DestroyRequested();
        return n;
    }
    const anim::Attachment* Shown(Zombie& z, const char* slot) {
        return z.SkeletonAnim->GetSkeleton()->FindSlot(slot)->GetAttachment();
    }

    Object* levelObject = nullptr;
    MainLevel* level = nullptr;

private:
    std::unique_ptr<physics::PhysicsWorld> _world;
};

}  // namespace game::test

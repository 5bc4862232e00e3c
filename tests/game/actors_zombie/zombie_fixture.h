#pragma once
// The hand-built level with a floor, for tests that place zombies (from the shipped templates)
// and hit them as arrows, traps and explosions do.

#include <gtest/gtest.h>

#include <string_view>

#include "actors/zombie.h"
#include "core/bullet.h"
#include "core/main_level.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/physics/box_collider2d.h"
#include "testkit/hand_level_fixture.h"

namespace game::test {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

class ZombieTest : public HandLevelFixture {
protected:
    void SetUp() override {
        HandLevelFixture::SetUp();
        Block("Ground", {-20, -1}, {20, 0}, "Ground");
    }

    Object* Block(const char* name, Vec2 min, Vec2 max, const char* layer) {
        Object* o = scene->CreateObject(name, level);
        o->SetLayer(engine::Layers::NameToLayer(layer));
        o->GetTransform().SetPosition((min + max) * 0.5f);
        o->AddComponent<physics::BoxCollider2D>()->SetSize(max - min);
        return o;
    }
    Zombie* SpawnZombie(const char* path, Vec2 feet) {
        Object* o = Spawn(path, feet);
        return o ? o->GetComponent<Zombie>() : nullptr;
    }
    Zombie* Standing(int hitPoint) {
        Zombie* z = SpawnZombie("Actors/Zombie", {0, 0});
        z->_isMove = false;
        z->_hitPoint = hitPoint;
        return z;
    }
    // A loaded arrow that has just entered the zombie's hit box, filled in as an arrow does.
    Bullet* ArrowInto(Zombie& z) {
        Object* a = scene->Instantiate("Actors/Arrow", level);
        Bullet* b = a->GetComponent<Bullet>();
        Object* hitBox = z.GetObject().Find("HitBox");
        b->ContactPoint = hitBox->GetTransform().Position();
        b->FxHitParent = hitBox;
        b->StickObjParent = hitBox;
        return b;
    }
    int CountInLevel(std::string_view name) const {
        int n = 0;
        for (Object* o : level->Children()) n += o->Name() == name && !o->DestroyRequested();
        return n;
    }
    const anim::Attachment* Shown(Zombie& z, const char* slot) {
        return z.SkeletonAnim->GetSkeleton()->FindSlot(slot)->GetAttachment();
    }
};

}  // namespace game::test

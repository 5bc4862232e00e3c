#pragma once
// The hand-built level with a floor, for tests that place zombies (from the shipped templates)
// and hit them as arrows, traps and explosions do.

#include <gtest/gtest.h>

#include <string>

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
        Ground();
    }

    Object* Block(const char* name, Vec2 min, Vec2 max, const char* layer) {
        Object* o = scene->CreateObject(name, level);
        o->SetLayer(engine::Layers::NameToLayer(layer));
        o->GetTransform().SetPosition((min + max) * 0.5f);
        o->AddComponent<physics::BoxCollider2D>()->SetSize(max - min);
        return o;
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
    int CountInLevel(const std::string& name) const { return static_cast<int>(LevelChildren(name).size()); }
    const anim::Attachment* Shown(Zombie& z, const char* slot) {
        return z.SkeletonAnim->GetSkeleton()->FindSlot(slot)->GetAttachment();
    }
};

}  // namespace game::test

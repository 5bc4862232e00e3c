#include <gtest/gtest.h>

#include <string>

#include "actors/girl.h"
#include "actors/girl_ragdoll.h"
#include "actors/girl_ragdoll_part.h"
#include "actors/zombie.h"
#include "actors/zombie_ragdoll.h"
#include "actors/zombie_ragdoll_part.h"
#include "actors_fixture.h"
#include "core/event_dispacher.h"
#include "core/event_name.h"

namespace game::test {
namespace {

using engine::Object;
using engine::Vec2;
using StickEvent = EventDispacher<engine::Object*>;

// Head height of the zombie ragdoll at the origin: an arrow there meets the head only.
constexpr float HeadY = 1.77f;

class RagdollTest : public ActorsFixture {
protected:
    // A zombie that has just died into its ragdoll at the origin, as the zombie links it.
    ZombieRagdoll& DeadZombie(ZombieType type) {
        Object* z = Make(R"({"name": "Zombie", "components": [{"type": "Zombie", "_isMove": false}]})", level);
        zombie = z->GetComponent<Zombie>();
        zombie->type = type;
        z->SetActive(false);
        auto& ragdoll = *Spawn("Actors/ZombieRagdoll", {0, 0})->GetComponent<ZombieRagdoll>();
        for (auto& part : ragdoll._ragdolls) part->Zombie = zombie;
        return ragdoll;
    }
    template <class R>
    static int Caught(const R& ragdoll) {
        int n = 0;
        for (auto& part : ragdoll._ragdolls) n += part->Joint() != nullptr;
        return n;
    }
    ZombieRagdollPart& Part(ZombieRagdoll& r, const char* name) {
        return *r.GetObject().Find(name)->GetComponent<ZombieRagdollPart>();
    }

    Zombie* zombie = nullptr;
};

struct CatchCase {
    const char* name;
    ZombieType type;
    bool spentFirst;  // an explosion's trigger touched the head before the arrow
    bool catches;
};

class ZombieCatchTest : public RagdollTest, public ::testing::WithParamInterface<CatchCase> {};

TEST_P(ZombieCatchTest, FirstTriggerContactDecides) {
    const CatchCase& c = GetParam();
    ZombieRagdoll& ragdoll = DeadZombie(c.type);
    ZombieRagdollPart& head = Part(ragdoll, "Head");
    if (c.spentFirst) {
        Make(R"({"name": "Blast", "position": [0, 1.77], "components": [
            {"type": "BoxCollider2D", "isTrigger": true, "size": [0.2, 0.2]}]})",
             level);
        Advance(0.05f);
        ASSERT_TRUE(head.IsStick) << "spent by a contact that was no arrow";
    }
    Object* arrow = ObjectOf(Shoot({-2, HeadY}, {1, 0}));
    Advance(0.5f);
    EXPECT_EQ(Caught(ragdoll), c.catches ? 1 : 0);
    EXPECT_EQ(zombie->IsStick(), c.catches);
    EXPECT_EQ(head._objectToStick.Get() == arrow, c.catches);
    if (c.catches) {
        // Dragged along at arrow speed: 2.5 units on from where it hung.
        EXPECT_GT(head.GetTransform().Position().x, 1.5f);
        EXPECT_NE(head.GetObject().GetComponentInChildren<FXHit>(), nullptr) << "hit effect on the part";
    } else {
        EXPECT_LT(head.GetTransform().Position().x, 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Parts, ZombieCatchTest,
                         ::testing::Values(CatchCase{"Fresh", ZombieType::Normal, false, true},
                                           CatchCase{"Boss", ZombieType::Bot5Hit, false, false},
                                           CatchCase{"SpentByBlast", ZombieType::Normal, true, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(RagdollTest, TwoArrowsThroughOneZombieCatchOnePart) {
    ZombieRagdoll& ragdoll = DeadZombie(ZombieType::Normal);
    Shoot({-2, HeadY}, {1, 0});
    Shoot({-2, 0.4f}, {1, 0});  // through both legs
    Advance(0.5f);
    EXPECT_EQ(Caught(ragdoll), 1);
    EXPECT_TRUE(Part(ragdoll, "LegB").IsStick) << "spent by the second arrow without catching it";
}

// A held part follows its arrow each step; a freshly stuck copy of any arrow turns the spring
// towards it until the next step; when the held arrow is gone the part lets go and falls.
TEST_F(RagdollTest, HeldPartFollowsRetargetsAndFallsWhenItsArrowIsGone) {
    ZombieRagdoll& ragdoll = DeadZombie(ZombieType::Normal);
    ZombieRagdollPart& head = Part(ragdoll, "Head");
    Object* arrow = ObjectOf(Shoot({-2, HeadY}, {1, 0}));
    ASSERT_TRUE(RunUntil([&] { return head.Joint() != nullptr; }, 0.5f));
    EXPECT_EQ(StickEvent::ListenerCount(EventName::OnChangeStickTarget), 1u);

    Object* copy = scene->CreateObject("ArrowStick", level);
    copy->GetTransform().SetPosition({5, 5});
    StickEvent::Dispatch(EventName::OnChangeStickTarget, copy);
    EXPECT_EQ(head.Joint()->Target(), (Vec2{5, 5}));
    Advance(0.05f);
    EXPECT_LT(Vec2::Distance(head.Joint()->Target(), arrow->GetTransform().Position().XY()), 0.25f);

    scene->Destroy(arrow);
    scene->Tick(FrameTime);  // the arrow goes at the end of this frame
    scene->Tick(FrameTime);  // the first frame without it
    EXPECT_EQ(head.Joint(), nullptr);
    EXPECT_EQ(StickEvent::ListenerCount(EventName::OnChangeStickTarget), 0u);
    float y = head.GetTransform().Position().y;
    Advance(0.5f);
    EXPECT_LT(head.GetTransform().Position().y, y - 0.3f) << "falls freely";
}

TEST_F(RagdollTest, DestroyedHeldPartLeavesNoListener) {
    ZombieRagdoll& ragdoll = DeadZombie(ZombieType::Normal);
    Shoot({-2, HeadY}, {1, 0});
    ASSERT_TRUE(RunUntil([&] { return Caught(ragdoll) == 1; }, 0.5f));
    scene->Destroy(level);  // the level is unloaded with the ragdoll still holding
    Gc().currentLevel.Reset();
    scene->Tick(FrameTime);
    EXPECT_EQ(StickEvent::ListenerCount(EventName::OnChangeStickTarget), 0u);
}

// The hostage's ragdoll takes one arrow, hangs where it stopped in a wall, and keeps hanging there
// after the arrow is gone.
TEST_F(RagdollTest, HostageRagdollHangsWhereTheArrowStopped) {
    Girl& girl = *Spawn("Actors/Girl", {0, 0})->GetComponent<Girl>();
    girl.SpawnLoseRagdoll();
    auto ragdolls = LevelChildren("GirlRagdoll");
    ASSERT_EQ(ragdolls.size(), 1u);
    auto& ragdoll = *ragdolls[0]->GetComponent<GirlRagdoll>();
    Make(R"({"name": "Wall", "layer": "Ground", "position": [2.5, 1], "components": [
        {"type": "BoxCollider2D", "size": [0.4, 4]}]})",
         level);
    Object* arrow = ObjectOf(Shoot({-2, 0.9f}, {1, 0}));
    Shoot({-2.5f, 1.3f}, {1, 0});
    Advance(2.0f);
    ASSERT_TRUE(arrow->GetComponent<Bullet>()->IsStick) << "stopped in the wall";
    ASSERT_EQ(Caught(ragdoll), 1);
    EXPECT_TRUE(ragdoll.IsStick);
    GirlRagdollPart* held = nullptr;
    for (auto& part : ragdoll._ragdolls)
        if (part->Joint()) held = part.Get();
    Vec2 pin = arrow->GetTransform().Position().XY();
    EXPECT_LT(Vec2::Distance(held->GetTransform().Position().XY(), pin), 0.3f);

    scene->Destroy(arrow);
    Advance(1.0f);
    ASSERT_NE(held->Joint(), nullptr) << "the spring stays with its last target";
    EXPECT_LT(Vec2::Distance(held->GetTransform().Position().XY(), pin), 0.3f);
}

}  // namespace
}  // namespace game::test

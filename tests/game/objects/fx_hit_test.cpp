/*
 * Follows a hit effect out of the pool and back: Spawn enables it, enabling plays its particle
 * systems, and half a second later it hands itself back. Two further tests leave that path, one by
 * switching off the object the effect hangs on, one with an effect that no pool handed out. Time
 * is stepped by hand, so each check falls at a known moment.
 */
#include "objects/fx_hit.h"

#include "objects_fixture.h"

namespace game::test {
namespace {

const engine::ObjectTemplate FxHitTemplate("Objects/FxHit");

class FxHitTest : public ObjectsFixture {
protected:
    // Bursts of every particle system of the effect, which plays them all at each enabling.
    static int Bursts(engine::Object& effect) {
        int total = 0;
        // A null slot counts as 0.
        for (auto& p : effect.GetComponent<FXHit>()->_particles) total += p ? p->BurstsEmitted() : 0;
        return total;
    }
};

TEST_F(FxHitTest, EachEnablingPlaysTheParticlesAndReturnsToThePoolHalfASecondLater) {
    Pool* pool = MakeFxHitPool(1);
    ASSERT_NE(pool, nullptr);
    engine::Object* zombie = scene.CreateObject("Zombie");

    // The second round gets the copy returned by the first, which shows that a used effect plays
    // again in full.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        engine::Object* fx = pool->Spawn(FxHitTemplate, {1, 2, 0}, 0);
        ASSERT_NE(fx, nullptr);
        fx->SetParent(zombie);
        ASSERT_EQ(fx->GetComponent<FXHit>()->_particles.size(), 2u);
        // The burst counters run on across uses, so two systems give 2 in round 1 and 4 in round
        // 2.
        EXPECT_EQ(Bursts(*fx), 2 * round) << "both systems played once more";
        EXPECT_FALSE(fx->GetComponent<render::ParticleSystem>()->Particles().empty());

        // 0.45 s stops three frames short of the half second, and the next 0.1 s ends at 0.55 s,
        // three frames past it.
        Advance(0.45f);
        EXPECT_TRUE(Entry(*pool).IsActive(fx)) << "still out before half a second";
        EXPECT_EQ(fx->Parent(), zombie);
        Advance(0.1f);
        EXPECT_FALSE(Entry(*pool).IsActive(fx));
        ASSERT_EQ(Entry(*pool).inactive.size(), 1u);
        EXPECT_EQ(Entry(*pool).inactive[0].Get(), fx);
        EXPECT_EQ(fx->Parent(), poolObject);
        EXPECT_FALSE(fx->ActiveSelf());
        EXPECT_TRUE(fx->GetComponent<render::ParticleSystem>()->Particles().empty()) << "hidden effects show nothing";
    }
    EXPECT_EQ(poolObject->ChildCount(), 1u) << "the one copy served both hits";
    EXPECT_TRUE(log.Lines().empty());
}

// The zombie the effect was stuck to died (or the explosion it sat on ended) before its half
// second was up: the copy still comes back, in the next frame, and serves the next hit.
TEST_F(FxHitTest, AnEffectSwitchedOffWithItsStruckObjectComesBackToThePool) {
    Pool* pool = MakeFxHitPool(1);
    ASSERT_NE(pool, nullptr);
    engine::Object* zombie = scene.CreateObject("Zombie");
    engine::Object* fx = pool->Spawn(FxHitTemplate, {0, 0, 0}, 0);
    fx->SetParent(zombie);
    Advance(0.2f);
    zombie->SetActive(false);
    // Only 0.25 s have passed in all by now, so the half-second timer cannot be what brings the
    // copy back.
    Advance(0.05f);

    EXPECT_FALSE(Entry(*pool).IsActive(fx));
    ASSERT_EQ(Entry(*pool).inactive.size(), 1u);
    EXPECT_EQ(fx->Parent(), poolObject);
    EXPECT_FALSE(fx->ActiveSelf());
    EXPECT_EQ(pool->Spawn(FxHitTemplate, {}, 0), fx) << "the next hit reuses it";
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FxHitTest, AnEffectPlacedOutsideThePoolStillSwitchesItselfOff) {
    // With a count of 0 the pool and its entry exist but hold no copies, so the effect made below
    // is in neither list.
    ASSERT_NE(MakeFxHitPool(0), nullptr);
    engine::Object* fx = scene.Instantiate("Objects/FxHit");
    ASSERT_NE(fx, nullptr);
    Advance(0.55f);
    EXPECT_FALSE(fx->ActiveSelf());
    // The effect still asks the pool to take it back. The pool refuses with this line, and the
    // effect must end up inactive all the same.
    EXPECT_EQ(log.Count("Gameobject FxHit does not exist in active list!"), 1);
}

}  // namespace
}  // namespace game::test

/*
 * Checks the particle system on a bare scene: one-shot and looping bursts, seeding, stopping,
 * disabling and loading from data. Apart from the data test, systems are made on fresh objects,
 * get their fields before Play, and then age while Advance runs the scene in steps of 1/60 s. The
 * checks read the live particles and the burst counter, at times chosen a little to either side of
 * a limit so that frame rounding does not decide the result.
 */
#include "platform/render/particle_system.h"

#include <nlohmann/json.hpp>

#include "objects_fixture.h"
#include "platform/engine/json.h"

namespace game::test {
namespace {

class ParticleSystemTest : public ObjectsFixture {
protected:
    // The object is placed before the component is added; a later Play throws the burst from that
    // position.
    render::ParticleSystem* Make(engine::Vec3 at = {}) {
        engine::Object* o = scene.CreateObject("Fx");
        o->GetTransform().SetPosition(at);
        return o->AddComponent<render::ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, AOneShotBurstLivesForItsLifetimeThenStops) {
    render::ParticleSystem* ps = Make({2, 3, 0});
    ps->burstCount = 7;
    ps->lifetime = 0.5f;
    EXPECT_FALSE(ps->IsPlaying());
    ps->Play();
    ASSERT_EQ(ps->Particles().size(), 7u);
    for (auto& p : ps->Particles()) EXPECT_EQ(p.position, engine::Vec2(2, 3)) << "from the object";
    EXPECT_TRUE(ps->IsPlaying());

    Advance(0.45f);
    EXPECT_EQ(ps->Particles().size(), 7u);
    for (auto& p : ps->Particles()) {
        EXPECT_LT(p.size, ps->startSize) << "shrinks towards the end size";
        EXPECT_LT(p.color.a, 1.0f) << "fades towards the end colour";
    }
    // 0.45 s plus 0.1 s passes the 0.5 s lifetime, and a one-shot with no particles left no longer
    // counts as playing.
    Advance(0.1f);
    EXPECT_TRUE(ps->Particles().empty());
    EXPECT_FALSE(ps->IsPlaying());
}

TEST_F(ParticleSystemTest, TheSameSeedThrowsTheSameParticles) {
    render::ParticleSystem* a = Make();
    render::ParticleSystem* b = Make();
    render::ParticleSystem* other = Make();
    // The seed is the one field that differs, so one particle out of place is enough to show its
    // effect.
    other->seed = 99;
    for (auto* ps : {a, b, other}) ps->Play();
    Advance(0.2f);
    ASSERT_EQ(a->Particles().size(), b->Particles().size());
    bool differs = false;
    for (size_t i = 0; i < a->Particles().size(); ++i) {
        EXPECT_EQ(a->Particles()[i].position, b->Particles()[i].position);
        differs = differs || a->Particles()[i].position != other->Particles()[i].position;
    }
    EXPECT_TRUE(differs) << "another seed, another spray";
}

TEST_F(ParticleSystemTest, LoopingBurstsEachCycleUntilStoppedAndDisablingClears) {
    render::ParticleSystem* ps = Make();
    ps->looping = true;
    ps->duration = 0.25f;
    // A lifetime far beyond the run keeps particles from dying, so the count below is limited by
    // the cap.
    ps->lifetime = 10;
    ps->burstCount = 3;
    ps->maxParticles = 10;
    ps->Play();
    // Bursts fall at 0, 0.25 and 0.5 s; the extra 0.01 s carries the clock past the third.
    Advance(0.51f);
    EXPECT_EQ(ps->BurstsEmitted(), 3);
    // By 1.01 s five bursts of 3 would make 15 particles, so the cap of 10 is reached.
    Advance(0.5f);
    EXPECT_EQ(ps->Particles().size(), 10u) << "capped at maxParticles";

    ps->Stop();
    int bursts = ps->BurstsEmitted();
    Advance(0.5f);
    EXPECT_EQ(ps->BurstsEmitted(), bursts);
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_FALSE(ps->Particles().empty()) << "stopping lets the live ones finish";

    ps->GetObject().SetActive(false);
    EXPECT_TRUE(ps->Particles().empty());
    ps->Play();
    EXPECT_EQ(ps->BurstsEmitted(), bursts) << "an inactive system does not play";
}

TEST_F(ParticleSystemTest, DesignerFieldsLoadFromData) {
    engine::Object* o = scene.InstantiateJson(
        engine::Json::parse(
            R"({"version": 1, "root": {"name": "Fx", "components": [{"type": "ParticleSystem", "burstCount": 4,
            "lifetime": 0.3, "gravity": [0, -2], "startColor": "#ff000080", "looping": true,
            "playOnEnable": true}]}})"),
        nullptr, "test");
    ASSERT_NE(o, nullptr);
    auto* ps = o->GetComponent<render::ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    EXPECT_EQ(ps->burstCount, 4);
    EXPECT_EQ(ps->gravity, engine::Vec2(0, -2));
    EXPECT_TRUE(ps->IsPlaying()) << "played when enabled";
    // No frame has run yet: enabling the object is enough to throw the burst.
    EXPECT_EQ(ps->Particles().size(), 4u);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace game::test

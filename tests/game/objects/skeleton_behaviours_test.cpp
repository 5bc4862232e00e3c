/*
 * Checks two small behaviours that act on a skeleton on their own object: one starts a looping
 * animation part way in, the other makes the figure invisible whenever it is enabled. Figure
 * builds the object from inline data with the behaviour listed ahead of the skeleton, so both must
 * cope with that order. The skeleton data comes from the fixtures folder, which is the resource
 * root only while a test runs.
 */
#include <nlohmann/json.hpp>

#include "objects/delay_animation.h"
#include "objects/set_skeleton_alpha_zero.h"
#include "objects_fixture.h"
#include "platform/engine/json.h"

namespace game::test {
namespace {

// Figures from the animation fixtures: "Anim/figure" has idle, attack and hurt.
class SkeletonBehavioursTest : public ObjectsFixture {
protected:
    // The base set-up prepares the shipped assets first; the root is switched after it, and
    // TearDown switches it back for the tests that follow.
    void SetUp() override {
        ObjectsFixture::SetUp();
        engine::Resources::SetRoot(DD_FIXTURES_DIR);
    }
    void TearDown() override { engine::Resources::SetRoot(DD_ASSETS_DIR); }

    // The text in extra must be at least one whole component without a trailing comma, as a comma
    // and the skeleton follow it; an empty string would make the JSON invalid.
    engine::Object* Figure(const char* extra) {
        std::string doc =
            R"({"version": 1, "root": {"name": "Figure", "components": [)" + std::string(extra) +
            R"(, {"type": "SkeletonAnimation", "skeletonData": "Anim/figure", "animationName": "idle"}]}})";
        return scene.InstantiateJson(engine::Json::parse(doc), nullptr, "test");
    }
};

TEST_F(SkeletonBehavioursTest, DelayAnimationStartsTheLoopPartWayIn) {
    struct Case {
        float delay;
        float trackTime;
    };
    // The delay counts frames at 30 a second: 15 gives 15 / 30 = 0.5 s, 20 gives about 0.667 s,
    // and 0 starts at the beginning.
    for (const Case& c : {Case{15, 0.5f}, Case{20, 20 / 30.0f}, Case{0, 0}}) {
        SCOPED_TRACE(c.delay);
        engine::Object* o =
            Figure((R"({"type": "DelayAnimation", "_animSkeleton": ".", "_animRun": "hurt", "delay": )" +
                    std::to_string(c.delay) + "}")
                       .c_str());
        ASSERT_NE(o, nullptr);
        // Runs the pending starts without advancing time, so the track time read below is the
        // offset alone.
        scene.StartPending();
        auto* anim = o->GetComponent<anim::SkeletonAnimation>();
        anim::TrackEntry* entry = anim->State()->GetCurrent(0);
        ASSERT_NE(entry, nullptr);
        // The skeleton's own data asks for idle, so finding hurt shows that the behaviour replaced
        // it.
        EXPECT_EQ(entry->GetAnimation().Name(), "hurt");
        EXPECT_TRUE(entry->Loop());
        EXPECT_FLOAT_EQ(entry->TimeScale(), 1);
        EXPECT_NEAR(entry->TrackTime(), c.trackTime, 1e-5);
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SkeletonBehavioursTest, SetSkeletonAlphaZeroHidesTheFigureEachTimeItIsEnabled) {
    engine::Object* o = Figure(R"({"type": "SetSkeletonAlphaZero"})");
    ASSERT_NE(o, nullptr);
    auto* anim = o->GetComponent<anim::SkeletonAnimation>();
    EXPECT_FLOAT_EQ(anim->GetColor().a, 0) << "even though the skeleton sits after it on the object";
    // Makes the figure visible again, so the zero read at the end can only come from the second
    // enabling.
    anim->SetAlpha(1);
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_FLOAT_EQ(anim->GetColor().a, 0);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace game::test

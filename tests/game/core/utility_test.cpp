/*
 * Checks the delayed call and the layer-mask test of Utility. The delay tests schedule a counting
 * action on a host component in a bare scene, step the scene by hand and read the counter, so game
 * time moves only when a test moves it. The mask tests are plain calls on values.
 */
#include "core/utility.h"

#include <gtest/gtest.h>

#include "platform/engine/scene.h"

namespace game {
namespace {

constexpr float Frame = 1.0f / 60.0f;

class Host : public engine::Component {};

class DelayTest : public ::testing::Test {
protected:
    engine::Scene scene;
    engine::Object* obj = scene.CreateObject("Host");
    Host* host = obj->AddComponent<Host>();
    int runs = 0;
    Utility::Action count = [this] { ++runs; };
};

TEST_F(DelayTest, ZeroDelayRunsOnALaterFrameNeverDuringTheCall) {
    EXPECT_NE(Utility::Delay(host, count, 0), 0);
    EXPECT_EQ(runs, 0);
    scene.Tick(Frame);
    EXPECT_EQ(runs, 1);
    scene.RunFrames(10, Frame);
    EXPECT_EQ(runs, 1) << "runs once";
}

TEST_F(DelayTest, WaitsTheGivenGameTime) {
    Utility::Delay(host, count, 0.25f);
    // 0.2 s falls short of the 0.25 s delay; the next 0.1 s brings the total to 0.3 s and passes
    // it.
    scene.RunFor(0.2f, Frame);
    EXPECT_EQ(runs, 0);
    scene.RunFor(0.1f, Frame);
    EXPECT_EQ(runs, 1);
}

TEST_F(DelayTest, DeactivatingOrDestroyingTheHostCancels) {
    Utility::Delay(host, count, 0.1f);
    obj->SetActive(false);
    scene.RunFor(0.2f, Frame);
    // Switching the host back on must not revive the call: it was dropped, not paused.
    obj->SetActive(true);
    scene.RunFor(0.2f, Frame);
    EXPECT_EQ(runs, 0);

    Utility::Delay(host, count, 0.1f);
    scene.Destroy(obj);
    scene.RunFor(0.3f, Frame);
    EXPECT_EQ(runs, 0);
}

TEST_F(DelayTest, InactiveOrMissingHostAndNullActionDoNothing) {
    obj->SetActive(false);
    EXPECT_EQ(Utility::Delay(host, count, 0), 0);
    EXPECT_EQ(Utility::Delay(nullptr, count, 0), 0);
    obj->SetActive(true);
    // A null action is still scheduled and gives a non-zero result, unlike a missing or inactive
    // host, which gives 0. When its time comes it must simply do nothing.
    EXPECT_NE(Utility::Delay(host, nullptr, 0), 0);
    scene.RunFor(0.1f, Frame);
    EXPECT_EQ(runs, 0);
}

// Bit 31 is the sign bit: masking it out of a signed value gives a negative number, which does not
// count as set. Layers 0 to 30 give positive numbers.
TEST(UtilityTest, IsLayerInMaskReadsTheBitAsASignedValue) {
    for (int layer = 0; layer <= 30; ++layer) EXPECT_TRUE(Utility::IsLayerInMask(0xFFFFFFFFu, layer)) << layer;
    EXPECT_FALSE(Utility::IsLayerInMask(0xFFFFFFFFu, 31));

    struct Case {
        unsigned mask;
        int layer;
        bool expected;
    };
    const Case cases[] = {
        {1u << 8, 8, true},    {1u << 8, 7, false}, {1u << 8, 9, false},     {1u << 8, 40, true},  // 40 mod 32
        {1u << 31, 31, false}, {0u, 0, false},      {1u | 1u << 5, 5, true}, {1u, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utility::IsLayerInMask(c.mask, c.layer), c.expected) << "mask " << c.mask << " layer " << c.layer;
}

}  // namespace
}  // namespace game

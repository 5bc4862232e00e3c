#include "platform/tween/animation_curve.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/log.h"

namespace tween {
namespace {

constexpr float Inf = std::numeric_limits<float>::infinity();

TEST(AnimationCurve, HitsKeysExactlyAndFollowsHermiteBetween) {
    // Flat tangents: each segment is a smoothstep, 3s^2 - 2s^3 scaled to the keys.
    const AnimationCurve flat({{0.0f, 0.0f}, {1.0f, 2.0f}, {3.0f, -1.0f}});
    EXPECT_EQ(flat.Evaluate(0.0f), 0.0f);
    EXPECT_EQ(flat.Evaluate(1.0f), 2.0f);
    EXPECT_EQ(flat.Evaluate(3.0f), -1.0f);
    EXPECT_NEAR(flat.Evaluate(0.25f), 2.0f * 0.15625f, 1e-6f);
    EXPECT_NEAR(flat.Evaluate(2.0f), 0.5f, 1e-6f);  // midpoint of 2 .. -1

    // Tangents equal to the chord's slope make the segment a straight line.
    const AnimationCurve line({{0.0f, 1.0f, 0.0f, 2.0f}, {2.0f, 5.0f, 2.0f, 0.0f}});
    EXPECT_NEAR(line.Evaluate(0.5f), 2.0f, 1e-6f);
    EXPECT_NEAR(line.Evaluate(1.5f), 4.0f, 1e-6f);

    // Steep tangents leave the range of the key values, as designers use for a bounce.
    const AnimationCurve bounce({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, -3.0f, 0.0f}});
    EXPECT_GT(bounce.Evaluate(0.8f), 1.0f);
}

TEST(AnimationCurve, ClampsOutsideItsKeysAndHandlesSteps) {
    const AnimationCurve curve({{1.0f, 3.0f}, {2.0f, 7.0f}});
    EXPECT_EQ(curve.Evaluate(-10.0f), 3.0f);
    EXPECT_EQ(curve.Evaluate(10.0f), 7.0f);
    EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 3.0f);

    const AnimationCurve step({{0.0f, 0.0f, 0.0f, Inf}, {1.0f, 1.0f}});
    EXPECT_EQ(step.Evaluate(0.99f), 0.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 1.0f);

    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    EXPECT_EQ(AnimationCurve({{0.5f, 4.0f}}).Evaluate(0.0f), 4.0f);
}

TEST(AnimationCurve, UnsortedAndBrokenKeysAreRepairedWithAnErrorLine) {
    engine::LogCapture log;
    const AnimationCurve curve({{1.0f, 1.0f},
                                {std::numeric_limits<float>::quiet_NaN(), 9.0f},
                                {0.0f, 0.0f, 0.0f, std::numeric_limits<float>::quiet_NaN()}});
    ASSERT_EQ(curve.Keys().size(), 2u);
    EXPECT_EQ(curve.StartTime(), 0.0f);
    EXPECT_EQ(curve.EndTime(), 1.0f);
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-6f);  // NaN tangent became flat
    EXPECT_TRUE(log.Contains("TWEEN: curve key 1 has a non-finite time or value; dropped"));
    EXPECT_TRUE(log.Contains("TWEEN: curve key 2 has a NaN tangent; using 0"));
}

TEST(AnimationCurve, AsAnEaseItIsStretchedOverItsLength) {
    // Keys on 0..2: ease position 0.5 reads the curve at time 1.
    const AnimationCurve curve({{0.0f, 0.0f, 0.5f, 0.5f}, {2.0f, 1.0f, 0.5f, 0.5f}});
    EXPECT_NEAR(EaseValue(curve, 0.5f), 0.5f, 1e-6f);
    EXPECT_EQ(EaseValue(curve, 1.0f), 1.0f);
    EXPECT_EQ(EaseValue(curve, 2.0f), 1.0f);
}

}  // namespace
}  // namespace tween

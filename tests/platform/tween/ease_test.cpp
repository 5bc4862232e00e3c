/*
 * Checks the ease functions on their own, with no tween involved: EaseValue maps a position from 0
 * to 1 to a progress value. One test holds the ends exactly for the listed eases, one compares
 * interior points with hand-computed values, and one scans the back eases for their extremes,
 * which lie outside 0 to 1.
 */
#include "platform/tween/ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

namespace tween {
namespace {

// An ease missing from this list is not covered by the endpoint and clamping checks.
constexpr Ease AllEases[] = {Ease::Linear,    Ease::InQuad, Ease::OutQuad, Ease::InOutQuad,
                             Ease::InOutSine, Ease::InBack, Ease::OutBack};

TEST(Ease, EveryEaseStartsAtZeroAndEndsExactlyAtOne) {
    for (Ease e : AllEases) {
        SCOPED_TRACE(EaseName(e));
        EXPECT_EQ(EaseValue(e, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(e, 1.0f), 1.0f);
        // Out-of-range and NaN positions clamp rather than extrapolate.
        EXPECT_EQ(EaseValue(e, -0.5f), 0.0f);
        EXPECT_EQ(EaseValue(e, 1.5f), 1.0f);
        EXPECT_EQ(EaseValue(e, std::numeric_limits<float>::quiet_NaN()), 0.0f);
    }
}

TEST(Ease, KnownInteriorValues) {
    struct Case {
        Ease ease;
        float p;
        float expected;
    };
    // Worked out by hand from the textbook formulas (back overshoot s = 1.70158).
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},      {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},  {Ease::InOutSine, 0.25f, 0.1464466f},  // (1 - cos(pi/4)) / 2
        {Ease::InOutSine, 0.5f, 0.5f},     {Ease::InBack, 0.5f, -0.0876975f},     // 0.25 * (2.70158 * 0.5 - 1.70158)
        {Ease::OutBack, 0.5f, 1.0876975f},  // 1 + 0.25 * (1.70158 - 2.70158 * 0.5)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)) + " at " + std::to_string(c.p));
        EXPECT_NEAR(EaseValue(c.ease, c.p), c.expected, 1e-6f);
    }
}

TEST(Ease, BackEasesOvershootByAboutTenPercent) {
    float maxOut = 0.0f;
    float minIn = 0.0f;
    // The OutBack peak of about 1.1 lies near p = 0.58 and the InBack dip near p = 0.42. Steps of
    // 0.001 pass close enough to both for the 1e-3 tolerance.
    for (int i = 0; i <= 1000; ++i) {
        const float p = static_cast<float>(i) / 1000.0f;
        maxOut = std::max(maxOut, EaseValue(Ease::OutBack, p));
        minIn = std::min(minIn, EaseValue(Ease::InBack, p));
    }
    EXPECT_NEAR(maxOut, 1.0998f, 1e-3f);
    EXPECT_NEAR(minIn, -0.0998f, 1e-3f);
}

}  // namespace
}  // namespace tween

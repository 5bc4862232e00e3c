// An eased segment: the progress of the value for the progress through time.

#include "platform/anim/curve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace anim {
namespace {

float X(float s, float p1, float p2) {
    const float u = 1.0f - s;
    return 3.0f * u * u * s * p1 + 3.0f * u * s * s * p2 + s * s * s;
}

// The Bezier's value where its x reaches t, found the slow, sure way: halving in double precision.
float Reference(float t, float cx1, float cy1, float cx2, float cy2) {
    double low = 0, high = 1;
    for (int i = 0; i < 60; ++i) {
        double mid = 0.5 * (low + high);
        (X(static_cast<float>(mid), cx1, cx2) < t ? low : high) = mid;
    }
    return X(static_cast<float>(0.5 * (low + high)), cy1, cy2);
}

TEST(CurveTest, ABezierEaseMeetsItsCurveForEveryShapeAndTime) {
    // Control x values from 0 to 1, the ends included: flat slopes at the start and the end are
    // where a quick root finder goes astray.
    const float xs[] = {0.0f, 0.1f, 0.25f, 0.42f, 0.58f, 0.75f, 1.0f};
    const float ys[] = {-0.5f, 0.0f, 0.1f, 1.0f, 1.5f};
    float worst = 0;
    for (float cx1 : xs)
        for (float cx2 : xs)
            for (float cy1 : ys)
                for (float cy2 : ys) {
                    Curve c = Curve::Bezier(cx1, cy1, cx2, cy2);
                    for (int i = 0; i <= 100; ++i) {
                        float t = i / 100.0f;
                        float e = std::fabs(c.Ease(t) - Reference(t, cx1, cy1, cx2, cy2));
                        worst = std::max(worst, e);
                    }
                }
    EXPECT_LT(worst, 4e-6f);  // about what float halving itself reaches
}

TEST(CurveTest, TheEndsArePinnedAndTimeIsClamped) {
    Curve c = Curve::Bezier(0.42f, 0.0f, 0.58f, 1.0f);
    EXPECT_NEAR(c.Ease(0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(c.Ease(1.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(c.Ease(-3.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(c.Ease(7.0f), 1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(Curve::Linear().Ease(0.3f), 0.3f);
    EXPECT_FLOAT_EQ(Curve::Stepped().Ease(0.9f), 0.0f);
}

}  // namespace
}  // namespace anim

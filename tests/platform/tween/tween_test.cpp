/*
 * Plays single tweens through a TweenManager and checks the values that reach the setter. Each
 * test owns a manager, starts tweens on boxes or plain callbacks, then feeds frame times by hand
 * and compares the result with arithmetic on the elapsed time. Frames are mostly binary fractions
 * such as 0.125 s, so elapsed times add up without rounding and completion falls on a known frame.
 * Values at the end are compared exactly, those in between with a tolerance.
 */
#include "platform/tween/tween.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/engine/log.h"
#include "tween_fixture.h"

namespace tween {
namespace {

using namespace tween::fixture;

TEST(Tween, LinearPassesTheMidpointAndLandsExactlyOnTheEnd) {
    TweenManager m;
    Box box;
    // Pairs for which start + (end - start) * 1 misses end in float: the end must still be exact.
    box.alpha = 0.7f;
    box.scale = {1.3f, 0.9f, 0.0f};
    Alpha(m, box, 0.1f, 1.0f).SetEase(Ease::Linear);
    Scale(m, box, {0.4f, 0.2f, 0.0f}, 1.0f).SetEase(Ease::Linear);

    Advance(m, 0.5f);
    EXPECT_NEAR(box.alpha, 0.4f, 1e-6f);
    EXPECT_NEAR(box.scale.x, 0.85f, 1e-6f);
    EXPECT_NEAR(box.scale.y, 0.55f, 1e-6f);
    Advance(m, 0.5f);
    EXPECT_EQ(box.alpha, 0.1f);
    EXPECT_EQ(box.scale, (Vec3{0.4f, 0.2f, 0.0f}));
    EXPECT_FALSE(m.IsTweening(&box));
    EXPECT_EQ(m.Count(), 0);
}

TEST(Tween, OneSecondAtTheHeadlessFrameTimeEndsOnItsSixtiethFrame) {
    TweenManager m;
    Box box;
    int completed = 0;
    Alpha(m, box, 1.0f, 1.0f).OnComplete([&] { ++completed; });
    // Fifty-nine frames make about 0.983 s, so the tween must still be running. Sixty rounded
    // copies of 1/60 need not sum to exactly 1, yet the next frame has to complete it.
    for (int frame = 0; frame < 59; ++frame) m.Update(1.0f / 60.0f, 1.0f / 60.0f);
    EXPECT_EQ(completed, 0);
    m.Update(1.0f / 60.0f, 1.0f / 60.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(box.alpha, 1.0f);
}

TEST(Tween, DefaultEaseIsOutQuadAndBackOvershootReachesTheSetter) {
    TweenManager m;
    Box plain, back;
    Alpha(m, plain, 1.0f, 1.0f);
    Alpha(m, back, 1.0f, 1.0f).SetEase(Ease::OutBack);
    Advance(m, 0.5f);
    // OutQuad at half time gives 1 - 0.5 * 0.5 = 0.75, which tells the default apart from Linear's
    // 0.5.
    EXPECT_NEAR(plain.alpha, 0.75f, 1e-6f);
    EXPECT_NEAR(back.alpha, 1.0876975f, 1e-6f);  // past the end value mid-way
    Advance(m, 0.5f);
    EXPECT_EQ(back.alpha, 1.0f);
}

TEST(Tween, DelayWaitsThenStartsFromTheValueAtThatMoment) {
    TweenManager m;
    Box box;
    Alpha(m, box, 1.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Advance(m, 0.5f - 0.125f);
    EXPECT_TRUE(box.writes.empty());
    box.alpha = 0.5f;        // someone else moved it during the delay
    // Waiting has used 0.375 s, so this frame reaches 0.625 s, 0.125 s into the play. From the new
    // start that gives 0.5 + 0.5 * 0.125 = 0.5625; a start captured when the tween was made would
    // give 0.125.
    m.Update(0.25f, 0.25f);  // delay ends 0.125 s into this frame; the rest already counts
    EXPECT_NEAR(box.alpha, 0.5625f, 1e-6f);
    Advance(m, 1.0f);
    EXPECT_EQ(box.alpha, 1.0f);
}

TEST(Tween, RealClockTweensIgnoreGameTime) {
    TweenManager m;
    Box game, real;
    Alpha(m, game, 1.0f, 1.0f).SetEase(Ease::Linear);
    Alpha(m, real, 1.0f, 1.0f).SetEase(Ease::Linear).SetClock(Clock::Real);
    // Update takes game time first and real time second. Each frame here moves just one clock, so
    // a tween reading the wrong one shows up at once.
    m.Update(0.0f, 0.25f);  // game paused: time scale 0
    EXPECT_EQ(game.alpha, 0.0f);
    EXPECT_NEAR(real.alpha, 0.25f, 1e-6f);
    m.Update(0.5f, 0.0f);
    EXPECT_NEAR(game.alpha, 0.5f, 1e-6f);
    EXPECT_NEAR(real.alpha, 0.25f, 1e-6f);
}

TEST(Tween, LoopsRestartOrYoyo) {
    TweenManager m;
    Box yoyo, yoyoOdd, endless;
    int yoyoDone = 0;
    Alpha(m, yoyo, 10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++yoyoDone; });
    Alpha(m, yoyoOdd, 10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(3, LoopType::Yoyo);
    Alpha(m, endless, 10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1);

    Advance(m, 0.5f);
    EXPECT_NEAR(yoyo.alpha, 5.0f, 1e-5f);
    Advance(m, 0.75f);  // 1.25 s: on the way back
    EXPECT_NEAR(yoyo.alpha, 7.5f, 1e-5f);
    EXPECT_NEAR(endless.alpha, 2.5f, 1e-5f);
    Advance(m, 0.75f);  // 2 s
    EXPECT_EQ(yoyoDone, 1);
    EXPECT_EQ(yoyo.alpha, 0.0f);  // an even number of yoyo plays ends at the start
    Advance(m, 1.0f);
    EXPECT_EQ(yoyoOdd.alpha, 10.0f);
    // This brings the total to 103.25 s, a quarter into another play, so the endless tween is back
    // at 2.5.
    Advance(m, 100.25f);
    EXPECT_NEAR(endless.alpha, 2.5f, 1e-4f);
    EXPECT_TRUE(m.IsTweening(&endless));
}

TEST(Tween, FromRelativeAndExplicitStart) {
    TweenManager m;
    Box from, relative, start;
    from.alpha = 1.0f;
    // From() swaps the direction: the box jumps to 0 and plays back to the 1 it held. At 1.5 s,
    // one second of delay leaves half the play, hence 0.5.
    Alpha(m, from, 0.0f, 1.0f).SetEase(Ease::Linear).SetDelay(1.0f).From();
    EXPECT_EQ(from.alpha, 0.0f);  // shown at once, held through the delay
    relative.alpha = 2.0f;
    Alpha(m, relative, 0.5f, 1.0f).SetRelative();
    start.alpha = 0.3f;
    Alpha(m, start, 1.0f, 1.0f).SetEase(Ease::Linear).From(0.0f);
    EXPECT_EQ(start.alpha, 0.0f);

    Advance(m, 1.5f);
    EXPECT_NEAR(from.alpha, 0.5f, 1e-6f);
    EXPECT_EQ(relative.alpha, 2.5f);
    EXPECT_EQ(start.alpha, 1.0f);
    Advance(m, 0.5f);
    EXPECT_EQ(from.alpha, 1.0f);
}

TEST(Tween, FloatTweenWaitsOnTheTweenClock) {
    TweenManager m;
    std::vector<float> seen;
    bool done = false;
    m.Float(0.0f, 1.0f, 0.5f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear).OnComplete([&] {
        done = true;
    });
    m.Update(0.25f, 0.25f);
    EXPECT_FALSE(done);
    m.Update(0.0f, 1.0f);  // real time alone does not move it
    EXPECT_FALSE(done);
    m.Update(0.25f, 0.25f);
    EXPECT_TRUE(done);
    ASSERT_FALSE(seen.empty());
    // The first value seen is already that of the first frame, 0.25 / 0.5; the start value 0 is
    // not sent to the setter beforehand.
    EXPECT_EQ(seen.front(), 0.5f);
    EXPECT_EQ(seen.back(), 1.0f);
}

TEST(Tween, CurveEaseShapesTheTween) {
    TweenManager m;
    Box box;
    // Fast start, then a hold: reaches 80 % of the way at a quarter of the time.
    const AnimationCurve curve({{0.0f, 0.0f}, {0.25f, 0.8f}, {1.0f, 1.0f}});
    Alpha(m, box, 10.0f, 2.0f).SetEase(curve);
    // Half a second of two is ease position 0.25, right on the middle key, so the value is 10 *
    // 0.8 = 8.
    m.Update(0.5f, 0.5f);
    EXPECT_NEAR(box.alpha, 8.0f, 1e-5f);
    m.Update(1.5f, 1.5f);
    EXPECT_EQ(box.alpha, 10.0f);
}

TEST(Tween, BadInputIsAnErrorLineNotACrash) {
    engine::LogCapture log;
    TweenManager m;
    Box box;
    // The refused tween still returns a handle that tests false, and chaining SetEase on it must
    // do no harm.
    EXPECT_FALSE(m.To<float>(
                      &box, nullptr, [](const float&) {}, 1.0f, 1.0f)
                     .SetEase(Ease::Linear));
    EXPECT_TRUE(log.Contains("TWEEN: tween needs both a getter and a setter; not started"));

    Alpha(m, box, 1.0f, std::numeric_limits<float>::quiet_NaN());  // finishes at once
    // Both frame times are rejected, yet the tween completes, because a duration of 0 needs no
    // time to pass.
    m.Update(std::numeric_limits<float>::quiet_NaN(), -1.0f);
    EXPECT_EQ(box.alpha, 1.0f);
    EXPECT_TRUE(log.Contains("TWEEN: duration nan is not a time; using 0"));
    EXPECT_TRUE(log.Contains("TWEEN: game frame time nan ignored"));
    EXPECT_TRUE(log.Contains("TWEEN: real frame time -1.000000 ignored"));

    Alpha(m, box, 0.0f, 1.0f).SetEase(AnimationCurve{});
    EXPECT_TRUE(log.Contains("TWEEN: ease curve has no keys; using Linear"));
    m.Update(0.5f, 0.5f);
    // Halfway from 1 to 0, Linear gives 0.5 where the default OutQuad would give 0.25, so this
    // proves which ease the fallback chose.
    EXPECT_NEAR(box.alpha, 0.5f, 1e-6f);
}

}  // namespace
}  // namespace tween

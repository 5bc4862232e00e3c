#include "platform/tween/tween_manager.h"

#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "tween_fixture.h"

namespace tween {
namespace {

using namespace tween::fixture;

TEST(TweenManager, KillByTargetStopsInPlaceOrCompletes) {
    TweenManager m;
    Box a, b;
    int completeA = 0, killA = 0, completeB = 0;
    Alpha(m, a, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completeA; }).OnKill([&] { ++killA; });
    Scale(m, a, {2, 2, 2}, 1.0f);
    Alpha(m, b, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completeB; });
    Advance(m, 0.25f);

    EXPECT_EQ(m.Kill(&a), 2);
    EXPECT_FALSE(m.IsTweening(&a));
    EXPECT_TRUE(m.IsTweening(&b));
    Advance(m, 1.0f);
    EXPECT_NEAR(a.alpha, 0.25f, 1e-6f);  // left where it was
    EXPECT_EQ(completeA, 0);
    EXPECT_EQ(killA, 1);
    EXPECT_EQ(completeB, 1);

    Alpha(m, a, 0.0f, 1.0f).OnComplete([&] { ++completeA; }).OnKill([&] { ++killA; });
    Scale(m, a, {3, 3, 3}, 5.0f).SetDelay(2.0f);  // still waiting: completing must capture first
    m.Update(0.125f, 0.125f);
    EXPECT_EQ(m.Kill(&a, true), 2);
    EXPECT_EQ(a.alpha, 0.0f);
    EXPECT_EQ(a.scale, (Vec3{3, 3, 3}));
    EXPECT_EQ(completeA, 1);
    EXPECT_EQ(killA, 2);
    EXPECT_EQ(m.Kill(&a), 0);
    EXPECT_EQ(m.Kill(nullptr), 0);

    Alpha(m, b, 0.0f, 1.0f).SetId(3);
    Alpha(m, b, 0.0f, 1.0f).SetId("3");
    EXPECT_EQ(m.KillById(3), 1);  // ints and strings are different ids
    EXPECT_EQ(m.KillAll(), 1);
    EXPECT_EQ(m.Count(), 0);
}

TEST(TweenManager, CallbacksMayKillAndCreateTweensDuringUpdate) {
    TweenManager m;
    Box first, victim, spawned;
    int victimKills = 0, selfKills = 0;
    // Added before the victim, so it completes first in the frame.
    Alpha(m, first, 1.0f, 0.25f).OnKill([&] { ++selfKills; }).OnComplete([&] {
        EXPECT_EQ(m.Kill(&victim), 1);
        EXPECT_EQ(m.Kill(&first), 1);  // the tween that is completing right now
        Alpha(m, spawned, 1.0f, 1.0f).SetEase(Ease::Linear);
        // Enough new tweens to move the list's storage while it is being walked.
        for (int i = 0; i < 100; ++i) m.Float(0.0f, 1.0f, 1.0f, nullptr);
    });
    Alpha(m, victim, 1.0f, 1.0f).OnKill([&] { ++victimKills; });

    m.Update(0.125f, 0.125f);
    const std::size_t victimWrites = victim.writes.size();
    m.Update(0.125f, 0.125f);
    EXPECT_EQ(victim.writes.size(), victimWrites);  // killed earlier in the frame: never moved again
    EXPECT_EQ(victimKills, 1);
    EXPECT_EQ(selfKills, 1);
    EXPECT_TRUE(spawned.writes.empty());  // created during the frame: moves from the next one
    EXPECT_EQ(m.Count(), 101);

    m.Update(0.5f, 0.5f);
    EXPECT_NEAR(spawned.alpha, 0.5f, 1e-6f);
}

TEST(TweenManager, UpdateFromInsideACallbackIsRefused) {
    engine::LogCapture log;
    TweenManager m;
    Box a, b;
    Alpha(m, a, 1.0f, 0.125f).OnComplete([&] { m.Update(1.0f, 1.0f); });
    Alpha(m, b, 1.0f, 1.0f).SetEase(Ease::Linear);
    m.Update(0.125f, 0.125f);
    EXPECT_NEAR(b.alpha, 0.125f, 1e-6f);
    EXPECT_TRUE(log.Contains("TWEEN: Update called from inside a tween callback; ignored"));
}

TEST(TweenManager, RestartByIdReplaysKeptAnimations) {
    TweenManager m;
    Box a, b, once;
    // Like a designer animation: kept after finishing, and waiting until restarted.
    for (Box* box : {&a, &b}) Scale(m, *box, {1, 1, 1}, 0.5f).SetId("In").SetAutoKill(false).Pause();
    Scale(m, once, {1, 1, 1}, 0.5f).SetId("In");
    Advance(m, 1.0f);
    EXPECT_EQ(a.scale, Vec3{});
    EXPECT_EQ(once.scale, (Vec3{1, 1, 1}));  // ran and was dropped

    EXPECT_EQ(m.RestartById(&a, "In"), 1);
    Advance(m, 1.0f);
    EXPECT_EQ(a.scale, (Vec3{1, 1, 1}));
    EXPECT_EQ(b.scale, Vec3{});
    EXPECT_FALSE(m.IsTweening(&a));

    a.scale = {0.5f, 0.5f, 0.5f};  // closed and reset by someone else in between
    EXPECT_EQ(m.RestartById("In"), 2);
    EXPECT_EQ(a.scale, Vec3{});  // back to the start it captured the first time, at once
    Advance(m, 0.25f);
    EXPECT_GT(a.scale.x, 0.0f);
    EXPECT_LT(a.scale.x, 1.0f);
    EXPECT_TRUE(m.IsTweening(&b));
    EXPECT_EQ(m.RestartById(&once, "In"), 0);
    EXPECT_EQ(m.RestartById(7), 0);
}

TEST(TweenManager, HandlesStaySafeAndInertAfterTheTweenEnds) {
    TweenManager m;
    Box box;
    int kills = 0;
    auto handle = Alpha(m, box, 1.0f, 0.25f).OnKill([&] { ++kills; });
    EXPECT_TRUE(handle.IsPlaying());
    EXPECT_EQ(m.Pause(&box), 1);
    Advance(m, 0.5f);
    EXPECT_TRUE(handle.IsActive());
    EXPECT_FALSE(handle.IsPlaying());
    EXPECT_TRUE(m.IsTweening(&box));  // paused still counts
    EXPECT_EQ(box.alpha, 0.0f);
    handle.Play();
    Advance(m, 0.5f);
    EXPECT_EQ(box.alpha, 1.0f);
    EXPECT_FALSE(handle);
    handle.SetEase(Ease::InBack).SetDelay(1.0f).OnComplete([] { FAIL(); }).Restart();
    handle.Kill(true);
    TweenHandle untyped = handle;
    untyped.Complete();
    Advance(m, 1.0f);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(box.alpha, 1.0f);
    EXPECT_FALSE(TweenHandle{}.IsActive());

    TweenHandle orphan;
    {
        TweenManager gone;
        orphan = Alpha(gone, box, 0.0f, 1.0f);
    }
    orphan.SetDelay(1.0f).Kill(true);  // the manager and its tweens are gone: nothing happens
    EXPECT_FALSE(orphan);
    EXPECT_EQ(box.alpha, 1.0f);
}

}  // namespace
}  // namespace tween

// The look-ups the game makes in skeleton data: animation durations and the time of an event key.

#include <gtest/gtest.h>

#include "load_for_test.h"
#include "platform/engine/log.h"

namespace anim {
namespace {

TEST(AnimationQuery, DurationIsTheLastKeyOrTheGivenOne) {
    auto data = LoadFixture();
    EXPECT_FLOAT_EQ(data->AnimationDuration("idle"), 1.0f);
    EXPECT_FLOAT_EQ(data->AnimationDuration("attack"), 0.8f);
    EXPECT_FLOAT_EQ(data->AnimationDuration("hurt"), 0.2f);
}

TEST(AnimationQuery, EventTimeSearchesEventTimelinesInStoredOrder) {
    // "attack" has "attack" keys in two event timelines: 0.4 in the first, 0.1 in the second. The first
    // timeline in stored order wins even though the other key is earlier.
    auto data = LoadFixture();
    EXPECT_FLOAT_EQ(data->AnimationEventTime("attack", "attack"), 0.4f);
    EXPECT_FLOAT_EQ(data->AnimationEventTime("attack", "Attack"), 0.3f);  // case counts
    EXPECT_FLOAT_EQ(data->AnimationEventTime("attack", "windup"), 0.2f);
    EXPECT_FLOAT_EQ(data->AnimationEventTime("idle", "step"), 0.0f);
}

TEST(AnimationQuery, AbsentEventOrAnimationGivesZero) {
    auto data = LoadFixture();
    engine::LogCapture log;
    EXPECT_FLOAT_EQ(data->AnimationEventTime("attack", "release"), 0.0f);
    EXPECT_TRUE(log.Lines().empty());  // an animation without the event is normal content

    EXPECT_FLOAT_EQ(data->AnimationEventTime("dance", "attack"), 0.0f);
    EXPECT_FLOAT_EQ(data->AnimationDuration("dance"), 0.0f);
    EXPECT_EQ(log.Count("ANIM: skeleton 'figure' has no animation 'dance'"), 2);
}

}  // namespace
}  // namespace anim

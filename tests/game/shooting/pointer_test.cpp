// The latched pointer and the pointer script of headless runs.
#include <gtest/gtest.h>

#include "app/pointer_script.h"
#include "platform/engine/scene.h"
#include "platform/input/pointer_input.h"

namespace {

using input::PointerInput;

// Pointer events wait for the next Tick. The first one shows the press together with the last move
// before the release, and the release is held back for the second, so a tap shorter than a frame
// still gives one frame down and one frame up.
TEST(PointerInput, APressAndReleaseInOneFrameAreSeenInTwoFrames) {
    engine::Scene scene;
    PointerInput& p = PointerInput::Of(scene);
    p.Press({10, 20});
    p.Move({30, 40});
    p.Release({50, 60});
    scene.Tick(1.0f / 60);
    EXPECT_TRUE(p.Down());
    EXPECT_TRUE(p.Held());
    EXPECT_FALSE(p.Up());
    EXPECT_EQ(p.Position(), (engine::Vec2{30, 40}));
    EXPECT_EQ(p.TouchCount(), 1);
    scene.Tick(1.0f / 60);
    EXPECT_FALSE(p.Down());
    EXPECT_FALSE(p.Held());
    EXPECT_TRUE(p.Up());
    EXPECT_EQ(p.Position(), (engine::Vec2{50, 60}));
    scene.Tick(1.0f / 60);
    EXPECT_FALSE(p.Up());
    EXPECT_EQ(p.TouchCount(), 0);
}

TEST(PointerInput, ExtraFingersCountOnlyWithMultiTouch) {
    engine::Scene scene;
    PointerInput& p = PointerInput::Of(scene);
    p.Press({1, 1});
    p.SetExtraTouches(2);
    scene.Tick(1.0f / 60);
    EXPECT_EQ(p.TouchCount(), 1);
    p.SetMultiTouchEnabled(true);
    // The two extra fingers were set earlier and join the pressed one as soon as multi-touch is
    // on, giving 3 without another Tick.
    EXPECT_EQ(p.TouchCount(), 3);
}

TEST(PointerScript, GoodLinesParseAndBrokenOnesNameTheLine) {
    auto ok = app::ParsePointerScript("# aim and shoot\n0.5 press 1 2\n\n0.6 move 1.5 -2\n0.7 release 1.5 -2\n", "s");
    ASSERT_EQ(ok.error, "");
    // The comment and the blank line give no events but are no errors either.
    ASSERT_EQ(ok.events.size(), 3u);
    EXPECT_EQ(ok.events[1].kind, app::PointerScriptEvent::Kind::Move);
    EXPECT_EQ(ok.events[1].x, 1.5f);
    EXPECT_EQ(ok.events[1].y, -2.0f);
    struct Bad {
        const char* text;
        const char* error;
    };
    for (Bad b : {Bad{"0 press 1", "s:1: expected"}, Bad{"x press 1 2", "s:1: 'x' is not a time"},
                  Bad{"0 jump 1 2", "s:1: unknown action 'jump'"}, Bad{"0 press 1 nan", "s:1: X and Y"},
                  Bad{"1 press 0 0\n0.5 release 0 0", "s:2: time goes backwards"}}) {
        auto r = app::ParsePointerScript(b.text, "s");
        // Searching backwards from position 0 can only match at the start, so this tests for a
        // prefix and leaves the rest of the message free.
        EXPECT_EQ(r.error.rfind(b.error, 0), 0u) << b.text << " -> " << r.error;
        // An error discards everything: in the last case the valid first line is dropped too.
        EXPECT_TRUE(r.events.empty());
    }
    EXPECT_NE(app::LoadPointerScript("no/such/script.txt").error, "");
}

}  // namespace

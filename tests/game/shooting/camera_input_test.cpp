// The camera's launch fit and reset, and the swipe detection of the general pointer component.
#include "actors/target.h"
#include "core/camera_viewport_handler.h"
#include "core/input_manager.h"
#include "shooting_fixture.h"

namespace game::test {
namespace {

// The fit keeps the visible width of a 9:16 screen. At 1080x2340 the size becomes 8 * 2340 *
// 0.5625 / 1080 = 9.75, which still shows 2 * 9.75 * 1080 / 2340 = 9 units across, as size 8 does
// at 1080x1920. A wider screen such as 1536x2048 keeps 8.
TEST_F(ShootingFixture, NarrowScreensGrowTheOrthographicSizeAndLevelLoadsRestoreIt) {
    struct Case {
        int w, h;
        float size;
    };
    for (Case c : {Case{1080, 1920, 8}, Case{1080, 2340, 8 * 2340 * 0.5625f / 1080}, Case{1536, 2048, 8}}) {
        // The screen has to be set before StartLevel, because the fit is made during the launch.
        engine::Screen::Set(c.w, c.h);
        StartLevel();
        auto& handler = *CameraViewportHandler::Instance;
        EXPECT_NEAR(handler.mainCamera->orthographicSize, c.size, 1e-3f) << c.w << "x" << c.h;
        EXPECT_NEAR(handler.originalOrthor, c.size, 1e-3f);
        handler.ZoomAndMove({2, 3, 0});
        // Zooming takes time, so the wait lets it finish; size 8 then ends at 8 / 0.625 = 12.8.
        Advance(1.1f);
        EXPECT_NEAR(handler.GetTransform().Position().x, 2, 1e-3f);
        EXPECT_NEAR(handler.mainCamera->orthographicSize, c.size / 0.625f, 1e-3f);
        handler.ResetToOriginal();
        // No time passes after the reset, so it must take effect at once, and position and size
        // must match exactly.
        EXPECT_EQ(handler.GetTransform().Position(), (engine::Vec3{0, 0, -10}));
        EXPECT_EQ(handler.mainCamera->orthographicSize, handler.originalOrthor);
    }
}

TEST_F(ShootingFixture, ASwipeIsAFastMoveBetweenTwoHeldFramesEarlyInThePress) {
    StartLevel();
    auto* im = scene->CreateObject("Input")->AddComponent<InputManager>();
    // Left and down share one counter, since neither may fire at any point in this test.
    int right = 0, up = 0, any = 0;
    im->OnSwipeRight.AddListener([&] { ++right; });
    im->OnSwipeUp.AddListener([&] { ++up; });
    im->OnSwipeLeft.AddListener([&] { ++any; });
    im->OnSwipeDown.AddListener([&] { ++any; });
    Frame();
    Pointer().Press({100, 500});
    Advance(0.1f);
    Pointer().Move({115, 500});  // 15 pixels right
    Frame();
    EXPECT_EQ(right, 1);
    // The five moves add up to 25 pixels, more than the 15 that counted as a swipe above. None may
    // fire, because each frame is measured against the one before and not against the press.
    for (int i = 0; i < 5; ++i) {  // 5 pixels per frame up the screen: the reference follows
        Pointer().Move({115, 495.0f - 5 * i});
        Frame();
    }
    EXPECT_EQ(up, 0);
    Advance(0.3f);
    // This jump is 25 pixels right and 75 up, far enough for a swipe, so only the time since the
    // press can rule it out.
    Pointer().Move({140, 400});  // too late in the press
    Frame();
    EXPECT_EQ(right, 1);
    EXPECT_EQ(up, 0);
    EXPECT_EQ(any, 0);
    Pointer().Release({140, 400});
    Frame();
}

TEST_F(ShootingFixture, TouchObjectsAreWhatAnUnmaskedQueryReports) {
    auto box = [](const char* name, const char* layer, float x, bool trigger) {
        return std::string(R"({"name": ")") + name + R"(", "layer": ")" + layer + R"(", "position": [)" +
               std::to_string(x) + R"(, 3], "components": [{"type": "BoxCollider2D", "size": [1, 1], "isTrigger": )" +
               (trigger ? "true" : "false") + R"(}, {"type": "Target"}]})";
    };
    // Two markers at x = 2 (the ignored one first in scene order), a trigger alone at x = 4.
    StartLevel(box("Ignored", "Ignore Raycast", 2, false) + ", " + box("Seen", "Default", 2, false) + ", " +
               box("Trigger", "Default", 4, true));
    auto* im = scene->CreateObject("Input")->AddComponent<InputManager>();
    engine::Object& level = Lvl().GetObject();
    auto& world = scene->Extension<physics::PhysicsWorld>();
    struct Case {
        engine::Vec3 at;
        bool queriesHitTriggers;
        const char* want;  // null: nothing under the point
    };
    // At x = 2 the marker on the Ignore Raycast layer must be passed over although it comes first.
    // At x = 4 the same point gives the trigger or nothing, depending on the query setting.
    for (Case c : {Case{{2, 3, 0}, true, "Seen"}, Case{{4, 3, 0}, true, "Trigger"}, Case{{4, 3, 0}, false, nullptr},
                   Case{{0, 3, 0}, true, nullptr}}) {
        world.SetQueriesHitTriggers(c.queriesHitTriggers);
        Target* got = im->GetTouchObject<Target>(c.at);
        Target* want = c.want ? level.Find(c.want)->GetComponent<Target>() : nullptr;
        EXPECT_EQ(got, want) << c.at.x << " triggers " << c.queriesHitTriggers;
    }
    world.SetQueriesHitTriggers(true);
    Pointer().Move(ToScreen({2, 3}));
    // The overload without a point uses the pointer's position, which is latched by a frame.
    Frame();
    EXPECT_EQ(im->GetTouchObject<Target>(), level.Find("Seen")->GetComponent<Target>());
}

}  // namespace
}  // namespace game::test

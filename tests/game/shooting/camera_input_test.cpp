// The camera's launch fit and reset, and the swipe detection of the general pointer component.
#include "core/camera_viewport_handler.h"
#include "core/input_manager.h"
#include "shooting_fixture.h"

namespace game::test {
namespace {

TEST_F(ShootingFixture, NarrowScreensGrowTheOrthographicSizeAndLevelLoadsRestoreIt) {
    struct Case {
        int w, h;
        float size;
    };
    for (Case c : {Case{1080, 1920, 8}, Case{1080, 2340, 8 * 2340 * 0.5625f / 1080}, Case{1536, 2048, 8}}) {
        engine::Screen::Set(c.w, c.h);
        StartLevel();
        auto& handler = *CameraViewportHandler::Instance;
        EXPECT_NEAR(handler.mainCamera->orthographicSize, c.size, 1e-3f) << c.w << "x" << c.h;
        EXPECT_NEAR(handler.originalOrthor, c.size, 1e-3f);
        handler.ZoomAndMove({2, 3, 0});
        Advance(1.1f);
        EXPECT_NEAR(handler.GetTransform().Position().x, 2, 1e-3f);
        EXPECT_NEAR(handler.mainCamera->orthographicSize, c.size / 0.625f, 1e-3f);
        handler.ResetToOriginal();
        EXPECT_EQ(handler.GetTransform().Position(), (engine::Vec3{0, 0, -10}));
        EXPECT_EQ(handler.mainCamera->orthographicSize, handler.originalOrthor);
    }
}

TEST_F(ShootingFixture, ASwipeIsAFastMoveBetweenTwoHeldFramesEarlyInThePress) {
    StartLevel();
    auto* im = scene->CreateObject("Input")->AddComponent<InputManager>();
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
    for (int i = 0; i < 5; ++i) {  // 5 pixels per frame up the screen: the reference follows
        Pointer().Move({115, 495.0f - 5 * i});
        Frame();
    }
    EXPECT_EQ(up, 0);
    Advance(0.3f);
    Pointer().Move({140, 400});  // too late in the press
    Frame();
    EXPECT_EQ(right, 1);
    EXPECT_EQ(up, 0);
    EXPECT_EQ(any, 0);
    Pointer().Release({140, 400});
    Frame();
}

}  // namespace
}  // namespace game::test

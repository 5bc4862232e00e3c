#include <gtest/gtest.h>

#include "core/camera_viewport_handler.h"
#include "platform/render/camera.h"
#include "testkit/game_fixture.h"

namespace game::test {
namespace {

using ScreenRefitTest = GameFixture;

// A window made narrow, turned or made tall again fits the camera and the canvas to its new
// shape, and the screen-edge borders follow the edges.
TEST_F(ScreenRefitTest, ANewWindowShapeRefitsCameraCanvasAndBorders) {
    NotFirstLaunch();
    Boot();
    render::Camera& cam = *render::Camera::Main(*scene);
    const float designed = cam.orthographicSize;
    struct Case {
        int w, h;
        float ortho, match;
    };
    const Case cases[] = {
        {400, 960, designed * 0.5625f / (400.0f / 960.0f), 0.0f},  // narrower than 9:16: the width stays in view
        {800, 600, designed, 1.0f},                                // landscape: match the height
        {540, 960, designed, 0.5f},                                // back to the design
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        engine::Screen::Set(c.w, c.h);
        CameraViewportHandler::Instance->OnScreenResized();
        Gc().AdaptToScreen();
        EXPECT_NEAR(cam.orthographicSize, c.ortho, 1e-3f);
        EXPECT_FLOAT_EQ(Gc().canvasScaler->matchWidthOrHeight, c.match);
        const float halfWidth = cam.orthographicSize * static_cast<float>(c.w) / static_cast<float>(c.h);
        EXPECT_NEAR(Ui()._RightBorder->GetTransform().Position().x, cam.GetTransform().Position().x + halfWidth, 1e-3f);
        EXPECT_NEAR(Ui()._topBorder->GetTransform().Position().y,
                    cam.GetTransform().Position().y + cam.orthographicSize, 1e-3f);
    }
}

}  // namespace
}  // namespace game::test

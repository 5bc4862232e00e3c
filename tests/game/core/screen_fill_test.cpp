// The picture fills every screen shape the game supports: a tall phone sees earth under the
// level's floor, not a strip of sky, and a wide window sees the menu's grass reach both edges.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/render/png_writer.h"
#include "platform/render/renderer.h"
#include "platform/render/scene_renderer.h"
#include "testkit/game_fixture.h"

namespace game::test {
namespace {

class ScreenFillTest : public GameFixture {
protected:
    // Boots at the screen size (the camera and canvas fit at launch) and draws one frame.
    render::RgbaImage Draw(int width, int height, std::optional<int> level) {
        engine::Screen::Set(width, height);
        UIController::StartLevelRequest = level;
        NotFirstLaunch();
        Boot();
        UIController::StartLevelRequest.reset();
        Advance(1.0f);
        auto target = render::Renderer::CreateOffscreen(width, height);
        EXPECT_TRUE(target);
        if (!target) return {};
        render::SceneRenderer drawer;
        drawer.Draw(*scene, *target);
        render::RgbaImage image = target->CaptureRgba();
        // With DD_SHOT_DIR set, each frame goes there to look at.
        if (const char* dir = std::getenv("DD_SHOT_DIR"))
            render::WritePng(std::string(dir) + "/fill_" + std::to_string(width) + "x" + std::to_string(height) +
                                 (level ? "_level" + std::to_string(*level) : std::string("_menu")) + ".png",
                             image);
        return image;
    }
    static const uint8_t* Pixel(const render::RgbaImage& image, int x, int y) {
        return &image.pixels[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
    }
};

TEST_F(ScreenFillTest, ATallPhoneSeesEarthUnderTheFloorOfEveryKindOfLevel) {
    // The night sky is blue over red; the earth red over blue. Levels 1 and 30 have floors of
    // different depths; both reach the frame's bottom edge.
    for (int level : {1, 30}) {
        SCOPED_TRACE("level " + std::to_string(level));
        const render::RgbaImage image = Draw(444, 960, level);  // 9:19.5
        ASSERT_TRUE(image.IsWellFormed());
        // The strip under the floor (the frame's bottom edge, y = -8) that the promotion banner
        // at the screen's foot leaves in view.
        const int floor = static_cast<int>(ToScreen({0, -8}).y);
        ASSERT_LT(floor + 24, image.height);
        for (int y = floor + 4; y < floor + 24; y += 4)
            for (int x = 10; x < image.width; x += 60) {
                const uint8_t* p = Pixel(image, x, y);
                ASSERT_GT(p[0], p[2]) << "sky at " << x << "," << y;
            }
    }
}

TEST_F(ScreenFillTest, TheMenusGrassReachesTheEdgesOfAWideWindow) {
    struct Case {
        int width, height;
    };
    for (const Case c : {Case{1280, 720}, Case{1920, 1080}, Case{2560, 1080}, Case{444, 960}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const render::RgbaImage image = Draw(c.width, c.height, std::nullopt);
        ASSERT_TRUE(image.IsWellFormed());
        ASSERT_TRUE(Ui().menuObj->ActiveSelf());
        // Rows in the grass band (it is 300 canvas units deep) and the bottom row: grass, or earth.
        for (int y : {c.height - 20, c.height - 1})
            for (int x : {1, c.width / 4, c.width - 2}) {
                const uint8_t* p = Pixel(image, x, y);
                EXPECT_FALSE(p[2] > p[0] && p[2] > p[1]) << "night sky blue at " << x << "," << y;
            }
    }
}

}  // namespace
}  // namespace game::test

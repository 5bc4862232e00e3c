// The still bottom of the frame, copied from a texture, gives the picture that drawing it all
// live gives, on every level as the player first sees it while its figures move.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/game_controller.h"
#include "platform/render/renderer.h"
#include "platform/render/scene_renderer.h"
#include "testkit/game_fixture.h"

namespace game::test {
namespace {

constexpr int Width = 540, Height = 960;
constexpr int Tolerance = 3;  // per channel: triangle pairs drawn apart round one edge pixel differently

class StillLayerTest : public GameFixture {};

TEST_F(StillLayerTest, EveryLevelLooksTheSameDrawnLiveAndFromTheStillLayer) {
    NotFirstLaunch();
    Boot();
    OpenGamePlay();
    auto layered = render::Renderer::CreateOffscreen(Width, Height);
    ASSERT_TRUE(layered);
    int levelsSeen = 0;
    for (int level = 1; level <= 80; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        Gc().LoadLevel(level);
        ASSERT_TRUE(Gc().CurrentMainLevel() && Gc().currentLevelObject);
        ++levelsSeen;
        Advance(0.5f);
        render::SceneRenderer drawer;
        // Frames go on, so that what moves (breathing figures, a turning plank) is drawn live
        // and only what stays is held.
        for (int frame = 0; frame < 2 * render::StaticLayer::SteadyFrames; ++frame) {
            Frame();
            drawer.Draw(*scene, *layered);
        }
        ASSERT_GT(layered->Layer().HeldCommands(), render::StaticLayer::MinCommands) << "nothing held";
        render::RgbaImage held = layered->CaptureRgba();
        // A renderer of its own draws its first frame all live.
        auto live = render::Renderer::CreateOffscreen(Width, Height);
        ASSERT_TRUE(live);
        render::SceneRenderer fresh;
        fresh.Draw(*scene, *live);
        ASSERT_EQ(live->Layer().HeldCommands(), 0);
        render::RgbaImage expected = live->CaptureRgba();
        ASSERT_EQ(held.pixels.size(), expected.pixels.size());
        int off = 0, worst = 0;
        for (size_t i = 0; i < held.pixels.size(); ++i) {
            int d = std::abs(int(held.pixels[i]) - int(expected.pixels[i]));
            worst = std::max(worst, d);
            off += d > Tolerance ? 1 : 0;
        }
        EXPECT_EQ(off, 0) << "channels off by more than " << Tolerance << " (worst " << worst << ")";
    }
    EXPECT_EQ(levelsSeen, 80);
}

}  // namespace
}  // namespace game::test

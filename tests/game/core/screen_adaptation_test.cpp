/*
 * Checks how the controller rounds numbers and how the rounded screen aspect then picks the canvas
 * match, the button row height and the large-screen flag. The rounding matters to the layout,
 * because the aspect is compared after it has been cut to two digits.
 */
#include <gtest/gtest.h>

#include "testkit/game_fixture.h"

namespace game::test {
namespace {

TEST(RoundTest, HalvesGoToTheEvenNeighbour) {
    struct Case {
        float value;
        int digits;
        float expected;
    };
    // True ties are values such as 0.125 and 0.375, exact in binary: 12.5 goes to 12 and 37.5 to
    // 38. Others, such as 0.5625, just go to the nearest.
    const Case cases[] = {
        {0.5625f, 2, 0.56f},  {0.125f, 2, 0.12f},     {0.375f, 2, 0.38f},    {0.4615f, 2, 0.46f},
        {-0.125f, 2, -0.12f}, {-0.375f, 2, -0.38f},   {-0.4615f, 2, -0.46f}, {-0.5625f, 2, -0.56f},
        {0.75f, 2, 0.75f},    {2.5f, 0, 2.0f},        {3.5f, 0, 4.0f},       {-2.5f, 0, -2.0f},
        {0.46875f, 2, 0.47f}, {1.7777778f, 2, 1.78f}, {0.0f, 2, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(GameController::Round(c.value, c.digits), c.expected) << c.value << " to " << c.digits;
}

class ScreenAdaptationTest : public GameFixture {};

TEST_F(ScreenAdaptationTest, TheAspectSetsTheCanvasMatchAndTheButtonRow) {
    struct Case {
        int width, height;
        float aspect;
        float rowY;   // designed at 760
        float match;  // designed at 0.5
        bool large;
    };
    // For example 600 / 1280 = 0.46875 rounds to 0.47 and 480 / 1040 = 0.4615 to 0.46.
    const Case cases[] = {
        {540, 960, 0.56f, 830, 0.5f, false},  // 16:9 portrait keeps the design
        {1080, 1920, 0.56f, 830, 0.5f, false},
        {480, 1040, 0.46f, 930, 0.0f, false},  // tall phones: row moves up, match width
        {600, 1280, 0.47f, 930, 0.0f, false},  // 0.47 still counts as tall
        {720, 960, 0.75f, 830, 1.0f, false},   // tablets: match height
        {1920, 1080, 1.78f, 830, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // The size is set before Boot, so the layout is worked out for this case's screen.
        engine::Screen::Set(c.width, c.height);
        Prefs::Use(store::PrefsStore::OpenInMemory());
        NotFirstLaunch();
        Boot();
        EXPECT_FLOAT_EQ(Gc().CurrentScreenAspect(), c.aspect);
        EXPECT_EQ(Gc().LargeScreen(), c.large);
        EXPECT_FLOAT_EQ(Ui().layoutGroup->GetTransform().LocalPosition().y, c.rowY);
        ASSERT_TRUE(Gc().canvasScaler);
        ASSERT_TRUE(Gc().captureCanvasScaler);
        EXPECT_FLOAT_EQ(Gc().canvasScaler->matchWidthOrHeight, c.match);
        EXPECT_FLOAT_EQ(Gc().captureCanvasScaler->matchWidthOrHeight, c.match);
    }
}

}  // namespace
}  // namespace game::test

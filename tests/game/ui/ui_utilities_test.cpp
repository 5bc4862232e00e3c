#include <gtest/gtest.h>

#include "core/utility.h"
#include "game/ui/screens_fixture.h"

namespace game::test {
namespace {

using UiUtilitiesTest = ScreensFixture;

TEST_F(UiUtilitiesTest, RaycastResultsFollowTheSingleTouch) {
    NotFirstLaunch();
    Boot();
    auto& pointer = input::PointerInput::Of(*scene);
    auto at = *gui::UiEvents::Of(*scene).ScreenPointOf(*Find("SettingButton"));
    pointer.Press(at);
    scene->Tick(FrameTime);
    scene->Tick(FrameTime);  // held
    auto results = Utility::GetEventSystemRaycastResults(*scene);
    ASSERT_FALSE(results.empty());
    EXPECT_EQ(results.front()->Name(), "SettingButton");
    EXPECT_TRUE(Utility::IsPointerOverUIElement(results, "UI"));
    EXPECT_FALSE(Utility::IsPointerOverUIElement(results, "Enemy"));
    EXPECT_TRUE(Utility::IsPointerOverLayerElement(*scene, "UI"));
    pointer.Release(at);
    scene->Tick(FrameTime);
    // No touch: the ray cast is made at the origin, the top-left corner, where nothing is.
    EXPECT_FALSE(Utility::IsPointerOverLayerElement(*scene, "UI"));
}

TEST_F(UiUtilitiesTest, CentringAnItemScrollsItToTheMiddleWithinTheEnds) {
    NotFirstLaunch();
    Store().SetInt("LastLevelKey", 40);
    Boot();
    ListLevel& list = *Ui().listLevel;
    list.OnOpen(true, false);
    gui::ScrollView& view = *list.scroller;
    view.JumpToDataIndex(10, 0, 0);  // the row of levels 31 to 33 at the top
    engine::Object* cell = Find("Level 31");
    ASSERT_NE(cell, nullptr);
    Utility::ScrollRectCenterOnItem(view, *cell);
    const engine::Vec3 inView = Utility::GetWorldPointInWidget(view.GetObject(), Utility::GetWidgetWorldPoint(*cell));
    EXPECT_NEAR(inView.y, 0, 1.0f) << "the item's centre is the viewport's centre";
    // The first row cannot come below the top: the list stops at its end.
    view.JumpToDataIndex(0, 0, 0);
    ASSERT_NE(Find("Level 1"), nullptr);
    ScrollRectExtension::CenterOnItem(view, *Find("Level 1"));
    EXPECT_FLOAT_EQ(view.ScrollPosition(), 0);
}

}  // namespace
}  // namespace game::test

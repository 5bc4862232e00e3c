// Where the screens meet the services: the one promotion panel moves into the slot of whichever
// screen asked last and draws there above that screen, and each screen asks for its interstitial
// at its own place.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/ui/screens_fixture.h"
#include "platform/render/png_writer.h"
#include "platform/render/renderer.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/shape_renderer.h"
#include "platform/ui/scroll_view.h"
#include "services/cross_ads_panel.h"
#include "services/qv_crossinstall.h"
#include "testkit/test_clip.h"

namespace game::test {
namespace {

class CrossAdsScreensTest : public ScreensFixture {
protected:
    // A clip already on the device, as an earlier launch leaves it: its file and its stored record.
    void CacheOneClip() {
        AdsInfor game(1, "http://127.0.0.1/clip1.mp4", "https://store.example/one", "Game One");
        ASSERT_FALSE(testkit::EncodeTestClip(QVcrossinstall::GetCachePath(game), {220, 40, 40}).empty());
        QVcrossinstall::AdsInfor_Save(game, 0);
        Store().SetInt(QVcrossinstall::CROSS_TOTAL, 1);
    }
    // Levels before `current` passed, `current` open and chosen, as a player part-way leaves them.
    void ReachedLevel(int current) {
        NotFirstLaunch();
        for (int i = 0; i + 1 < current; ++i) Store().SetInt("LevelStatusKey" + std::to_string(i), 3);
        Store().SetInt("LevelStatusKey" + std::to_string(current - 1), 2);
        Store().SetInt("LastLevelKey", current);
        Store().SetInt("CurrentLevelKey", current);
    }
    // For a person to look at: the screen at both portrait sizes, when DD_SHOT_DIR names a folder.
    void Shots(const std::string& name) {
        const char* dir = std::getenv("DD_SHOT_DIR");
        if (!dir) return;
        for (auto [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
            auto renderer = render::Renderer::CreateOffscreen(w, h);
            render::SceneRenderer().Draw(*scene, *renderer);
            render::WritePng(std::string(dir) + "/" + name + "_" + std::to_string(w) + ".png", renderer->CaptureRgba());
        }
    }
    QVcrossinstall& Cross() { return *QVcrossinstall::instance; }
    engine::Object& Panel() { return Cross().crossAdsPanel->GetObject(); }
    // The panel sits in `slot` and its TV has been revealed there.
    bool ShownIn(const engine::Object* slot) {
        return Panel().Parent() == slot && Cross().tv && Cross().tv->ActiveInHierarchy();
    }
    // The colour on screen at the TV's body, in the strip under its glass.
    render::Rgba8 TvBodyPixel(int width, int height) {
        auto renderer = render::Renderer::CreateOffscreen(width, height);
        render::SceneRenderer().Draw(*scene, *renderer);
        render::RgbaImage shot = renderer->CaptureRgba();
        auto at = gui::UiEvents::Of(*scene).ScreenPointOf(*Cross().tv);
        if (!at) return {};
        const float unitsToPixels = static_cast<float>(width) / 1080.0f;
        return shot.At(static_cast<int>(at->x), static_cast<int>(at->y + 105 * unitsToPixels));
    }
};

TEST_F(CrossAdsScreensTest, TheOnePanelShowsInTheMainMenuTheListsLastEntryAndTheWinPopup) {
    CacheOneClip();
    InstallServices();
    ReachedLevel(7);
    Boot();
    engine::Object* menuSlot = &Ui().crossAds->GetObject();
    Advance(0.9f);
    EXPECT_FALSE(ShownIn(menuSlot)) << "the menu asks after 0.5 s, and the panel comes 0.5 s later";
    Advance(0.5f);
    ASSERT_TRUE(ShownIn(menuSlot));
    EXPECT_EQ(Cross().txtShowName->text, "Game One");
    Shots("menu");

    Tap("LevelsButton");
    Advance(0.25f);  // the button's punch, then its action
    EXPECT_FALSE(Panel().ActiveInHierarchy()) << "hidden at once when the list is chosen, before the fade covers";
    Advance(0.6f);
    ASSERT_TRUE(Ui().listLevel->showing);
    Ui().listLevel->scroller->JumpToDataIndex(27, 1.0f, 1.0f);
    engine::Object* footer = Find("[Cross Ads]");
    ASSERT_NE(footer, nullptr) << "the list's last entry is in view";
    auto* cell = footer->GetComponent<CrossAdsCellView>();
    ASSERT_TRUE(cell && cell->crossAds) << "the entry carries its own slot";
    engine::Object* listSlot = &cell->crossAds->GetObject();
    EXPECT_EQ(listSlot->Parent()->Parent(), footer) << "the slot of the entry itself, not of the template";
    Advance(0.9f);
    EXPECT_TRUE(ShownIn(listSlot));
    Shots("list_end");

    // Back to the menu and into the list again: the recycled entry asks for the panel once more.
    Tap("BackButton");
    Advance(1.4f);
    ASSERT_TRUE(ShownIn(menuSlot)) << "going back to the menu shows its panel";
    Tap("LevelsButton");
    Advance(0.9f);
    Ui().listLevel->scroller->JumpToDataIndex(27, 1.0f, 1.0f);
    Advance(0.6f);
    EXPECT_TRUE(ShownIn(listSlot)) << "an entry that comes back into view shows the panel again";

    Ui().listLevel->scroller->JumpToDataIndex(2, 0.5f, 0.5f);
    Tap("Level 7");
    Advance(0.3f);
    EXPECT_FALSE(Ui().listLevel->showing);
    Advance(0.2f);
    Gc().DoWin();
    ASSERT_TRUE(RunUntil([&] { return Ui().winPopup->GetObject().ActiveSelf(); }, 3.0f));
    engine::Object* winSlot = &Ui().winPopup->crossAds->GetObject();
    Advance(1.2f);
    ASSERT_TRUE(ShownIn(winSlot)) << "the win pop-up shows it 0.1 s after opening, revealed 0.5 s later";
    // Drawn above the pop-up's dim and panel: the TV's orange body is what the screen shows there.
    render::Rgba8 body = TvBodyPixel(540, 960);
    EXPECT_GT(body.r, 150) << int(body.r) << "," << int(body.g) << "," << int(body.b);
    EXPECT_LT(body.b, 110);
    Shots("win");

    Tap("MenuButton");
    Advance(1.7f);
    EXPECT_FALSE(Ui().winPopup->GetObject().ActiveSelf());
    EXPECT_TRUE(ShownIn(menuSlot)) << "closing the pop-up does not hide the menu's panel it went back to";
}

TEST_F(CrossAdsScreensTest, EachScreenAsksForItsInterstitialAtItsPlace) {
    // No network fills, so no ad covers the screens: only the requests are read.
    settings.primary.interstitial.fill = 0;
    settings.backup.interstitial.fill = 0;
    InstallServices();
    ReachedLevel(7);
    Boot();
    auto win = [&] {
        Gc().DoWin();
        ASSERT_TRUE(RunUntil([&] { return Ui().winPopup->GetObject().ActiveSelf(); }, 3.0f));
        Advance(1.1f);  // past Next's inert second
    };
    auto press = [&](const char* name) {
        Tap(name);
        Advance(1.0f);  // the button's punch, and the fade up to its middle
    };
    auto lose = [&] {
        int loads = LevelLoads();
        Gc().DoLose();
        ASSERT_TRUE(RunUntil([&] { return Ui().losePopup->container->alpha > 0.9f; }, 3.0f));
        Shots("lose");
        ASSERT_TRUE(RunUntil([&] { return LevelLoads() > loads; }, 3.0f));
        Advance(0.6f);
    };
    press("PlayButton");
    win();                  // level 7 won: ShowWinPopup
    press("NextButton");    // NextButtonClick, level 8
    win();                  // ShowWinPopup
    press("ReplayButton");  // NextButtonClick, level 8 again
    win();                  // ShowWinPopup
    press("MenuButton");    // NextButtonClick
    press("LevelsButton");
    press("Level 2");       // LoadLevel, whatever the level
    win();                  // level 2 won, current level 3: nothing
    press("NextButton");    // level 3: nothing
    lose();                 // level 3: nothing
    press("BackButton");    // from the play screen: BackButtonClick
    press("Level 4");       // LoadLevel
    lose();                 // ShowLose
    win();                  // ShowWinPopup
    press("LevelsButton");  // BackButtonClick

    std::vector<std::string> asked;
    for (const auto& line : log.Lines())
        if (line.rfind("ShowInterstitial", 0) == 0) asked.push_back(line);
    const std::vector<std::string> want = {
        "ShowInterstitial: ShowWinPopup",    "ShowInterstitial: NextButtonClick", "ShowInterstitial: ShowWinPopup",
        "ShowInterstitial: NextButtonClick", "ShowInterstitial: ShowWinPopup",    "ShowInterstitial: NextButtonClick",
        "ShowInterstitial: LoadLevel",       "ShowInterstitial: BackButtonClick", "ShowInterstitial: LoadLevel",
        "ShowInterstitial: ShowLose",        "ShowInterstitial: ShowWinPopup",    "ShowInterstitial: BackButtonClick"};
    EXPECT_EQ(asked, want);
    EXPECT_TRUE(Ui().listLevel->showing);
}

}  // namespace
}  // namespace game::test

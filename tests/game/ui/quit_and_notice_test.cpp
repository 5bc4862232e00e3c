// The main menu's own pop-ups: Esc there asks "Quit Drommeldash?" (Esc again or Yes quits, No
// closes), and the notice tells the player once what the game could not do for them.

#include <gtest/gtest.h>

#include "game/ui/screens_fixture.h"
#include "platform/render/shape_renderer.h"
#include "ui/menu_notice.h"
#include "ui/quit_popup.h"

namespace game::test {
namespace {

class QuitPopupTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        NotFirstLaunch();
        Boot();
        ASSERT_TRUE(Ui().menuObj->ActiveSelf());
        ASSERT_TRUE(QuitPopup::instance);
    }
    void Back() {
        Ui().OnBackAction();
        Frame();
    }
    QuitPopup& Quit() { return *QuitPopup::instance; }
};

TEST_F(QuitPopupTest, EscOnTheMenuAsksAndNoClosesIt) {
    EXPECT_FALSE(Quit().IsOpen());
    Back();
    ASSERT_TRUE(Quit().IsOpen());
    EXPECT_TRUE(Shown("QuitNoButton"));
    // Its first second takes no presses: a click meant for the menu closes or quits nothing.
    Tap("QuitNoButton");
    Tap("QuitYesButton");
    Advance(0.3f);
    EXPECT_TRUE(Quit().IsOpen());
    EXPECT_FALSE(QuitPopup::QuitAsked());
    Advance(1.0f);
    Tap("QuitNoButton");
    Advance(0.3f);
    EXPECT_FALSE(Quit().IsOpen());
    EXPECT_FALSE(QuitPopup::QuitAsked());
    EXPECT_TRUE(Ui().menuObj->ActiveSelf()) << "No leaves the player on the menu";
}

TEST_F(QuitPopupTest, YesOrEscAgainQuits) {
    for (bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "Esc again" : "Yes");
        Boot();
        Back();
        ASSERT_TRUE(Quit().IsOpen());
        if (byKey) {
            Back();
        } else {
            Advance(1.1f);
            Tap("QuitYesButton");
            Advance(0.3f);
        }
        EXPECT_TRUE(QuitPopup::QuitAsked());
        EXPECT_EQ(log.Count("QUIT: the player quit"), 1);
        log.Clear();
    }
}

TEST_F(QuitPopupTest, EscElsewhereStillGoesBackFirst) {
    // The settings group closes before anything is asked.
    Tap("SettingButton");
    Advance(0.7f);
    ASSERT_TRUE(Ui().settingGroupShowing);
    Back();
    EXPECT_FALSE(Quit().IsOpen());
    Advance(0.7f);
    EXPECT_FALSE(Ui().settingGroupShowing);
    // The level list goes back to the menu, not to the question.
    Tap("LevelsButton");
    Advance(1.1f);
    ASSERT_TRUE(Ui().listLevel->showing);
    Back();
    Advance(1.0f);
    EXPECT_FALSE(Quit().IsOpen());
    EXPECT_FALSE(Ui().listLevel->showing);
    EXPECT_TRUE(Ui().menuObj->ActiveSelf());
}

class MenuNoticeTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        MenuNotice::Clear();
    }
    void TearDown() override {
        MenuNotice::Clear();
        ScreensFixture::TearDown();
    }
    const gui::Text* Message() {
        engine::Object* message = Find("Message");
        return message ? message->GetComponent<gui::Text>() : nullptr;
    }
};

TEST_F(MenuNoticeTest, EachReasonIsToldOnceOnTheMainMenu) {
    // Added before the menu exists, as the program does when the store turns out read-only.
    MenuNotice::Add("Your progress cannot be saved:\nthe data folder is read-only.");
    MenuNotice::Add("Your progress cannot be saved:\nthe data folder is read-only.");
    NotFirstLaunch();
    Boot();
    Frame();
    ASSERT_TRUE(Shown("NoticeOkButton"));
    ASSERT_TRUE(Message());
    EXPECT_EQ(Message()->text, "Your progress cannot be saved:\nthe data folder is read-only.");

    // A reason added later joins it as a line of its own.
    MenuNotice::Add("The store is locked.");
    Frame();
    EXPECT_EQ(Message()->text, "Your progress cannot be saved:\nthe data folder is read-only.\nThe store is locked.");
    // Past two lines the panel grows downward, its top edge and the OK button inside it.
    Shot("menu_notice_three_lines");
    engine::Object* panel = Find("MenuNotice")->Find("Panel");
    ASSERT_TRUE(panel);
    const float panelY = panel->GetTransform().LocalPosition().y;
    const float height = panel->GetComponent<render::ShapeRenderer>()->size.y;
    EXPECT_FLOAT_EQ(panelY + 0.5f * height, 700 + 130) << "the top edge stays";
    EXPECT_FLOAT_EQ(height, 260 + 46);
    const float okBottom = panelY + Find("NoticeOkButton")->GetTransform().LocalPosition().y - 45;
    EXPECT_GT(okBottom, panelY - 0.5f * height);

    Tap("NoticeOkButton");
    Advance(0.3f);
    EXPECT_FALSE(Shown("NoticeOkButton"));
    // Told once: neither a new visit to the menu nor the same reason again brings it back.
    MenuNotice::Add("The store is locked.");
    Boot();
    Advance(0.5f);
    EXPECT_FALSE(Shown("NoticeOkButton"));
}

TEST_F(MenuNoticeTest, TheFirstLaunchTellsItWhenTheMenuFirstShows) {
    MenuNotice::Add("Your progress cannot be saved:\nthe data folder is read-only.");
    Boot();  // the first launch opens level 1, not the menu
    Advance(0.5f);
    EXPECT_FALSE(Shown("NoticeOkButton"));
    Ui().BackToMain();
    Advance(1.0f);
    EXPECT_TRUE(Shown("NoticeOkButton"));
}

}  // namespace
}  // namespace game::test

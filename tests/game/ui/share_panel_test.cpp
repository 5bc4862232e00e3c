// The desktop's share panel: "Save to Pictures" goes to the user's own pictures folder and says so
// in the success colour; a viewer that cannot be started, or that fails, says "No viewer found" in
// the failure colour, never in the success green.

#include "ui/share_panel.h"

#include <gtest/gtest.h>

#include <chrono>

#include "game/ui/screens_fixture.h"
#include "platform/services/desktop_opener.h"
#include "testkit/environment.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

class SharePanelTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        SharePanel::Interactive = true;
        env.Set("HOME", home.Path().string());
        env.Set("XDG_CONFIG_HOME", std::nullopt);
        env.Set("XDG_PICTURES_DIR", std::nullopt);
        picture = data / "shared img.png";
        testkit::WriteBytes(picture, "a picture");
        Launch();
        ASSERT_TRUE(Ui().sharePanel);
        Ui().sharePanel->Show(picture, "Level 3", "She is safe!", "Drommeldash");
    }
    void TearDown() override {
        services::DesktopOpener::UseProgram("xdg-open");
        SharePanel::Interactive = false;
        ScreensFixture::TearDown();
    }
    SharePanel& Panel() { return *Ui().sharePanel; }
    // The viewer runs in real time beside the game: frames until `done`, or a deadline that only
    // fails a hung viewer.
    template <class F>
    bool FramesUntil(F done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            Frame();
            if (done()) return true;
        }
        return false;
    }
    const gui::Text& Status() { return *Panel().statusText; }

    testkit::TempDir home;
    testkit::Environment env;
    fs::path picture;
};

TEST_F(SharePanelTest, SaveToPicturesUsesTheUsersOwnFolder) {
    fs::create_directories(home / ".config");
    testkit::WriteBytes(home / ".config" / "user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    ASSERT_TRUE(Panel().GetObject().ActiveSelf());
    Tap("SaveButton");
    Advance(0.5f);  // the button punches before it acts
    EXPECT_EQ(testkit::ReadBytes(home / "Bilder" / "Drommeldash" / "Drommeldash 1.png"), "a picture");
    EXPECT_FALSE(fs::exists(home / "Pictures"));
    EXPECT_EQ(Status().text, "Saved as Drommeldash 1.png");
    EXPECT_EQ(Status().color, SharePanel::SuccessColor);
}

TEST_F(SharePanelTest, NoViewerIsSaidInTheFailureColour) {
    struct Case {
        const char* program;  // the desktop's opener
        const char* line;
    };
    const Case cases[] = {
        {"dd-no-such-opener", "SHARE: no viewer could be started for "},  // not installed
        {"false", "SHARE: no viewer opened "},                            // started, then failed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        Panel().Show(picture, "Level 3", "She is safe!", "Drommeldash");
        services::DesktopOpener::UseProgram(c.program);
        Tap("OpenButton");
        ASSERT_TRUE(FramesUntil([&] { return !Status().text.empty(); })) << "the failure is said";
        EXPECT_EQ(Status().text, "No viewer found");
        EXPECT_EQ(Status().color, SharePanel::FailureColor);
        EXPECT_NE(Status().color, SharePanel::SuccessColor);
        EXPECT_TRUE(log.Contains(std::string(c.line) + picture.string()));
    }
}

}  // namespace
}  // namespace game::test

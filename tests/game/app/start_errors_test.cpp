// What the program says when it cannot start as asked: no display for its window, no assets,
// no font, no home for its data. Each is one line naming the cause and the fix, and exit status
// 1, before anything is written.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "program_run.h"
#include "testkit/temp_dir.h"

namespace app::test {
namespace {

namespace fs = std::filesystem;

// A display-less machine: no X or Wayland display, and SDL left to pick its driver.
const std::vector<EnvChange> NoDisplay = {{"DISPLAY", std::nullopt},
                                          {"WAYLAND_DISPLAY", std::nullopt},
                                          {"SDL_VIDEODRIVER", std::nullopt},
                                          {"SDL_AUDIODRIVER", "dummy"}};

TEST(StartErrorsTest, AWindowNoOneCanSeeIsAnErrorThatSuggestsHeadless) {
    testkit::TempDir dir;
    struct Case {
        const char* what;
        std::vector<EnvChange> env;
        std::string cause;
    };
    std::vector<EnvChange> wrong = NoDisplay;
    wrong.push_back({"DISPLAY", ":87"});  // no X server there
    const Case cases[] = {
        {"no display", NoDisplay, "no display: DISPLAY and WAYLAND_DISPLAY are unset"},
        {"a display that does not answer", wrong, "no display answers at DISPLAY=:87"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramResult r = RunProgram({"--data-dir", (dir / "data").string(), "--seconds", "1"}, std::nullopt, c.env);
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_NE(r.err.find("drommeldash: WINDOW: cannot show a window (" + c.cause +
                             "); run with --headless to play without a window\n"),
                  std::string::npos)
            << r.err;
        EXPECT_FALSE(fs::exists(dir / "data")) << "nothing is written before the window";
    }
    // Asked for by name, the off-screen driver is the player's own choice.
    std::vector<EnvChange> offscreen = NoDisplay;
    offscreen.push_back({"SDL_VIDEODRIVER", "offscreen"});
    ProgramResult r = RunProgram({"--data-dir", (dir / "data").string(), "--seconds", "0.2"}, std::nullopt, offscreen);
    EXPECT_EQ(r.status, 0) << r.err;
    // Headless needs no display at all.
    r = RunProgram({"--headless", "--data-dir", (dir / "data").string(), "--seconds", "0.2"}, std::nullopt, NoDisplay);
    EXPECT_EQ(r.status, 0) << r.err;
}

// A copy of the shipped assets that a test may break.
fs::path CopyOfAssets(const testkit::TempDir& dir) {
    fs::path copy = dir / "assets";
    fs::copy(DD_ASSETS_DIR, copy, fs::copy_options::recursive);
    return copy;
}

TEST(StartErrorsTest, MissingAssetsAndFontsNameTheFolderAndTheFix) {
    testkit::TempDir dir;
    const fs::path assets = CopyOfAssets(dir);
    const fs::path notAFont = dir / "broken-font";
    fs::copy(DD_ASSETS_DIR, notAFont, fs::copy_options::recursive);
    testkit::WriteBytes(notAFont / "fonts" / "DejaVuSans-Bold.ttf", "not a font");
    fs::remove_all(assets / "fonts");
    const std::string fix =
        "; point DROMMELDASH_ASSETS at the game's assets folder, or unset it to use the built-in one";
    struct Case {
        std::string folder;
        std::string line;
    };
    const Case cases[] = {
        {(dir / "nowhere").string(),
         "drommeldash: ASSETS: no assets folder at " + (dir / "nowhere").string() + " (from DROMMELDASH_ASSETS)" + fix},
        {dir.Path().string(), "drommeldash: ASSETS: " + dir.Path().string() +
                                  " (from DROMMELDASH_ASSETS) has no scenes/Main.json, so it is not the game's "
                                  "assets folder" +
                                  fix},
        {assets.string(), "drommeldash: ASSETS: the font " + (assets / "fonts/DejaVuSans-Bold.ttf").string() +
                              " is missing, and without it the game shows no text" + fix},
        {notAFont.string(), "drommeldash: ASSETS: the font " + (notAFont / "fonts/DejaVuSans-Bold.ttf").string() +
                                " cannot be read as a font" + fix},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        for (bool headless : {true, false}) {
            std::vector<std::string> args = {"--data-dir", (dir / "data").string(), "--seconds", "0.2"};
            if (headless) args.push_back("--headless");
            ProgramResult r = RunProgram(args, std::nullopt, {{"DROMMELDASH_ASSETS", c.folder}});
            EXPECT_EQ(r.status, 1) << r.err;
            // The last line, the one the player reads (the font loader's own line may come before it).
            const std::string last = c.line + "\n";
            EXPECT_TRUE(r.err.size() >= last.size() &&
                        r.err.compare(r.err.size() - last.size(), last.size(), last) == 0)
                << r.err;
            EXPECT_FALSE(fs::exists(dir / "data"));
        }
    }
}

}  // namespace
}  // namespace app::test

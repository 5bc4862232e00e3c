/*
 * Feeds pointer scripts to the reader in two ways, in this process and through the game binary.
 * Parser tests pass text straight in and check either the events or the error message. Loader
 * tests pass paths that hold no script. The remaining tests write a script to a temporary folder,
 * run the binary on it through a shell, and judge by the exit status or the merged log. Those runs
 * also keep the game's stored data in that folder, so runs sharing it build on each other.
 */
#include "app/pointer_script.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "testkit/temp_dir.h"

namespace app {
namespace {

TEST(PointerScriptTest, ReadsPointerTapAndKeyLines) {
    // Six lines give five events, because the comment line yields none. The text also covers a
    // negative number, an exponent (2e1 is 20) and a space after the tap's name, which must be
    // dropped while the inner one stays.
    PointerScriptParse r = ParsePointerScript(
        "# a comment\n0 press 1 2\n0.5 move -1.5 2e1\n1 release 0 0\n1.5 tap Level 12 \n2 key Escape\n", "s");
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.events.size(), 5u);
    EXPECT_EQ(r.events[1].kind, PointerScriptEvent::Kind::Move);
    EXPECT_FLOAT_EQ(r.events[1].y, 20.0f);
    EXPECT_EQ(r.events[3].kind, PointerScriptEvent::Kind::Tap);
    EXPECT_EQ(r.events[3].name, "Level 12") << "a name keeps its inner spaces";
    EXPECT_EQ(r.events[4].kind, PointerScriptEvent::Kind::Key);
    EXPECT_EQ(r.events[4].name, "Escape");
}

TEST(PointerScriptTest, ABadLineIsAnErrorNamingItsLine) {
    struct Case {
        const char* what;
        std::string text;
        std::string error;  // expected part of the message
    };
    // 1e39 fits a double but exceeds the float maximum of about 3.4e38, so a range check made on
    // the double alone would let it through.
    const Case cases[] = {
        {"x beyond the float range", "0 press 1e39 0\n", "s:1: X and Y must be numbers within the float range"},
        {"y far beyond it", "0 press 0 -1e300\n", "s:1: X and Y must be numbers within the float range"},
        {"not a number", "0 press one 0\n", "s:1: X and Y"},
        {"unknown verb", "0 jump 1 2\n", "s:1: unknown action 'jump'"},
        {"time backwards", "1 press 0 0\n0.5 release 0 0\n", "s:2: time goes backwards"},
        {"control bytes are escaped", "0 pr\x1b[2Jess\x07 1 2 3\n", "got '0 pr\\x1b[2Jess\\x07 1 2 3'"},
        {"a tap without a name", "0 tap\n", "s:1: expected"},
        {"control bytes in a name", "0 tap Play\x01\n", "\\x01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PointerScriptParse r = ParsePointerScript(c.text, "s");
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        EXPECT_TRUE(r.events.empty());
        // The unsigned type keeps bytes from 0x80 up from turning negative. A newline fails here
        // as well, so the message has to be a single line.
        for (unsigned char ch : r.error)
            EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << "raw byte " << int(ch) << " in the error";
    }
}

TEST(PointerScriptTest, AFolderOrAMissingFileIsAnError) {
    testkit::TempDir folder;
    EXPECT_NE(LoadPointerScript(folder.Path().string()).error.find("is a folder"), std::string::npos);
    EXPECT_NE(LoadPointerScript((folder / "absent.txt").string()).error.find("is missing"), std::string::npos);
}

// The program refuses such a script before it starts the game: status 2, as for a wrong flag.
TEST(PointerScriptTest, TheProgramExitsWithStatusTwoOnABadScript) {
    testkit::TempDir dir;
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // program starts.
    std::ofstream(dir / "bad.txt") << "0 press 1e39 0\n";
    for (const std::string& script : {dir.Path().string(), (dir / "bad.txt").string()}) {
        SCOPED_TRACE(script);
        const std::string cmd = std::string(DD_GAME_BINARY) + " --headless --seconds 0.1 --data-dir '" +
                                dir.Path().string() + "' --script '" + script + "' 2>/dev/null";
        // The result is a wait status, not an exit code, hence the two macros. A binary the shell
        // cannot find would give 127, so it cannot pass for the expected 2.
        int status = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 2);
    }
}

}  // namespace
}  // namespace app

namespace app {
namespace {

// Merges both streams, since the log and the scene dump are searched in one string. The exit
// status is dropped and a failed start returns an empty string, so callers notice trouble by
// missing text. Closing the pipe waits for the program to end, so the next run on the same data
// folder starts after it.
std::string RunGame(const std::string& args) {
    std::string out;
    FILE* p = popen((std::string(DD_GAME_BINARY) + " --headless --verbose " + args + " 2>&1").c_str(), "r");
    if (!p) return out;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    pclose(p);
    return out;
}

// A script taps through the screens by the buttons' names, as a player clicks them.
TEST(PointerScriptTest, TapsReachTheScreensAndTheDumpShowsTheirFields) {
    const auto dir = std::filesystem::temp_directory_path() / "dd_script_taps";
    // The folder name is fixed, so progress left by an interrupted run must go, or the first
    // launch below would not be one.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string data = " --data-dir '" + dir.string() + "'";
    RunGame("--seconds 0.1" + data);  // the first launch
    // The unknown name comes first to show that a missed tap is logged and the later ones still
    // happen. The last tap at 1.6 leaves 0.4 s of the 2 s run for the level to load.
    std::ofstream(dir / "taps.txt") << "0.2 tap NoSuchButton\n0.3 tap LevelsButton\n1.6 tap Level 1\n";
    const std::string out =
        RunGame("--seconds 2 --dump-scene-fields --script '" + (dir / "taps.txt").string() + "'" + data);
    EXPECT_NE(out.find("SCRIPT: tap NoSuchButton: no active object of that name"), std::string::npos) << out;
    EXPECT_NE(out.find("ShowInterstitial: LoadLevel"), std::string::npos);
    EXPECT_NE(out.find("Load Level 01"), std::string::npos);
    EXPECT_NE(out.find("\"type\": \"LevelCellView\""), std::string::npos);
    EXPECT_NE(out.find("\"musicEnableSprite\": \"UI/MainMenu/MusicButton/Icon/On\""), std::string::npos);

    // Escape on the play screen goes to the level list, as the key does in the window.
    std::ofstream(dir / "keys.txt") << "0.5 key Escape\n1 key F11\n";
    const std::string keys = RunGame("--level 3 --seconds 1.5 --script '" + (dir / "keys.txt").string() + "'" + data);
    EXPECT_NE(keys.find("ShowInterstitial: BackButtonClick"), std::string::npos) << keys;
    EXPECT_NE(keys.find("KEY: F11 does nothing here"), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace app

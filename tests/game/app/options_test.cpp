/*
 * Hands argument lists to ParseOptions and checks the ParseResult that comes back: either an empty
 * error with the options filled in, or an error naming the flag and the value at fault. The tests
 * go from the defaults through every flag to bad lines and the limits of --size. Each call yields
 * its own result, so the tests share no state and can run in any order. Error texts are compared
 * in full, so rewording one in the parser means changing it here too.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

using Args = std::vector<std::string>;

TEST(OptionsTest, NoArgumentsGiveTheDefaults) {
    ParseResult r = ParseOptions({});
    EXPECT_EQ(r.error, "");
    EXPECT_FALSE(r.options.headless);
    // Level and seconds are optionals, so "not given" stays distinct from a given 0.
    EXPECT_FALSE(r.options.level);
    EXPECT_FALSE(r.options.seconds);
    EXPECT_EQ(r.options.width, 540);
    EXPECT_EQ(r.options.height, 960);
}

TEST(OptionsTest, EveryFlagIsRead) {
    ParseResult r = ParseOptions({"--headless", "--data-dir", "saves", "--level", "12", "--seconds", "2.5", "--size",
                                  "1080x1920", "--dump-prefs", "--dump-scene"});
    ASSERT_EQ(r.error, "");
    const Options& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.dataDir, "saves");
    EXPECT_EQ(o.level, 12);
    // The fallback of -1 lies outside the accepted range, so a missing value fails as a plain
    // mismatch and cannot pass for a real one.
    EXPECT_DOUBLE_EQ(o.seconds.value_or(-1), 2.5);
    EXPECT_EQ(o.width, 1080);
    EXPECT_EQ(o.height, 1920);
    EXPECT_TRUE(o.dumpPrefs);
    EXPECT_TRUE(o.dumpScene);

    EXPECT_TRUE(ParseOptions({"--help"}).options.help);
    EXPECT_TRUE(ParseOptions({"--version"}).options.version);
    EXPECT_TRUE(ParseOptions({"--verbose"}).options.verbose);
    EXPECT_FALSE(ParseOptions({}).options.verbose) << "the log is quiet by default";
    EXPECT_DOUBLE_EQ(ParseOptions({"--seconds", "1e6"}).options.seconds.value_or(-1), 1e6) << "the bound itself";
    EXPECT_NE(std::string(Usage()).find("--seconds S         stop after S seconds of game time, 0 to 1000000"),
              std::string::npos);
    // A value may begin with a dash: what follows --level is read as its number and not as another
    // flag.
    EXPECT_EQ(ParseOptions({"--level", "-3"}).options.level, -3) << "out-of-range levels are clamped when loaded";
}

TEST(OptionsTest, BadLinesNameWhatIsWrong) {
    struct Case {
        Args args;
        std::string error;
    };
    // 99999999999 is more than a 32-bit int can hold and must be refused, not wrapped. 1e400 is
    // too large even for a double. An empty folder name and a missing one get different messages.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--headless", "level"}, "unknown option 'level'"},
        {{"--level"}, "--level needs a value"},
        {{"--level", "abc"}, "--level needs a whole number, not 'abc'"},
        {{"--level", "12x"}, "--level needs a whole number, not '12x'"},
        {{"--level", "99999999999"}, "--level needs a whole number, not '99999999999'"},
        {{"--seconds", "-1"}, "--seconds needs a number of seconds from 0 to 1000000, not '-1'"},
        {{"--seconds", "nan"}, "--seconds needs a number of seconds from 0 to 1000000, not 'nan'"},
        {{"--seconds", "2s"}, "--seconds needs a number of seconds from 0 to 1000000, not '2s'"},
        // Finite as a double but infinite as the float the frame loop counts in: the run never ended.
        {{"--seconds", "1e39"}, "--seconds needs a number of seconds from 0 to 1000000, not '1e39'"},
        {{"--seconds", "1000000.5"}, "--seconds needs a number of seconds from 0 to 1000000, not '1000000.5'"},
        {{"--seconds", "1e400"}, "--seconds needs a number of seconds from 0 to 1000000, not '1e400'"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--size"}, "--size needs a value"},
    };
    // The first argument labels a failing row, so every row needs at least one.
    for (const Case& c : cases) EXPECT_EQ(ParseOptions(c.args).error, c.error) << c.args[0];
}

TEST(OptionsTest, SizeIsWidthByHeightInSaneBounds) {
    struct Case {
        const char* text;
        bool ok;
        int width, height;
    };
    // Both ends of the range, 1 and 8192, are accepted, while 0 and 9000 are refused. The
    // separator is a single lower-case x, and a leading space or a third number spoils the whole
    // text.
    const Case cases[] = {
        {"540x960", true, 540, 960}, {"1x1", true, 1, 1},        {"8192x8192", true, 8192, 8192},
        {"540", false, 0, 0},        {"540x", false, 0, 0},      {"x960", false, 0, 0},
        {"0x960", false, 0, 0},      {"540x-1", false, 0, 0},    {"9000x960", false, 0, 0},
        {"540X960", false, 0, 0},    {"540x960x2", false, 0, 0}, {" 540x960", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ParseResult r = ParseOptions({"--size", c.text});
        // A refused size is judged by its message alone; the zeros in those rows only fill the
        // struct and are not compared.
        if (!c.ok) {
            EXPECT_EQ(r.error, std::string("--size needs WIDTHxHEIGHT, not '") + c.text + "'");
            continue;
        }
        EXPECT_EQ(r.error, "");
        EXPECT_EQ(r.options.width, c.width);
        EXPECT_EQ(r.options.height, c.height);
    }
}

}  // namespace
}  // namespace app

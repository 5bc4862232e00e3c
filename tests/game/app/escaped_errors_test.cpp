// The program's own error lines carry what they quote from the command line or a script file
// escaped: a control character there can neither forge a line nor drive the terminal.

#include <gtest/gtest.h>

#include "game/app/program_run.h"
#include "testkit/temp_dir.h"

namespace app::test {
namespace {

TEST(EscapedErrorsTest, QuotedInputIsEscapedInTheErrorLine) {
    testkit::TempDir dir;
    testkit::WriteBytes(dir / "script.txt", "0.5 fly\x1b[2J\r\n");
    struct Case {
        std::vector<std::string> args;
        std::string shown;
    };
    const Case cases[] = {
        {{"--headless", "--level", "4\x1b]0;owned\x07"}, "not '4\\x1b]0;owned\\x07'"},
        {{"--headless", "--data-dir", (dir / "data").string(), "--script", (dir / "script.txt").string()},
         "fly\\x1b[2J"},
    };
    for (const Case& c : cases) {
        ProgramResult r = RunProgram(c.args);
        SCOPED_TRACE(r.err);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.shown), std::string::npos);
        for (char ch : r.err) EXPECT_FALSE(ch == '\x1b' || ch == '\x07' || ch == '\r');
    }
}

}  // namespace
}  // namespace app::test

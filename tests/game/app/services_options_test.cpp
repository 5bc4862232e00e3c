// The services' flags: --ads, --remote-config and --offline.

#include <gtest/gtest.h>

#include "app/options.h"

namespace app {
namespace {

TEST(ServicesOptionsTest, TheServicesFlagsAreReadAndNeedTheirValues) {
    ParseResult r =
        ParseOptions({"--ads", "nofill.json", "--remote-config", "https://example.com/rc.json", "--offline"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.ads, "nofill.json");
    EXPECT_EQ(r.options.remoteConfig, "https://example.com/rc.json");
    EXPECT_TRUE(r.options.offline);
    EXPECT_FALSE(ParseOptions({}).options.offline);
    // Each flag first stands last on its line, with no word left to be its value. Only the
    // presence of an error is checked, so its wording may change; --offline takes no value and is
    // not in the loop.
    for (const char* flag : {"--ads", "--remote-config"}) {
        EXPECT_NE(ParseOptions({flag}).error, "") << flag;
        EXPECT_NE(ParseOptions({flag, ""}).error, "") << flag;
    }
}

}  // namespace
}  // namespace app

// The documents the services read: the remote configuration, push messages and the ad networks'
// settings. Good data round-trips, a wrong type is refused, a missing key keeps its default.

#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "platform/services/ad_network_settings.h"
#include "platform/services/push_messaging.h"
#include "platform/services/remote_config.h"

namespace services {
namespace {

// Feeds short JSON texts to three parsers and checks how each treats bad input. The remote
// configuration is all or nothing: one value that is not a string, as in the null beside a good
// "a", yields an error and no values. Push messages are refused as a whole through a false result,
// while ad settings are always returned, with defaults in place of whatever could not be used and
// a line in the log.
TEST(ServicesDocuments, RemoteConfigurationIsOneObjectOfStrings) {
    ConfigDocument good = ParseConfigDocument(R"({"adduration": "45", "ad_inhouse": "1-a-b-c"})");
    EXPECT_EQ(good.error, "");
    EXPECT_EQ(good.values.at("adduration"), "45");
    for (const char* bad : {"", "[]", "\"x\"", R"({"adduration": 45})", R"({"a": "1", "b": null})", "{\"a\": \"1\""}) {
        ConfigDocument d = ParseConfigDocument(bad);
        EXPECT_NE(d.error, "") << bad;
        EXPECT_TRUE(d.values.empty()) << bad;
    }
}

TEST(ServicesDocuments, PushMessagesTakeOnlyTextFields) {
    PushMessage m;
    std::string error;
    ASSERT_TRUE(ParsePushMessage(R"({"notification": {"title": "T"}, "from": "f", "data": {"k": "v"}})", m, error));
    // Must stop the test when there is no notification, because the next lines dereference it.
    ASSERT_TRUE(m.notification);
    EXPECT_EQ(m.notification->title, "T");
    EXPECT_EQ(m.notification->body, "");
    EXPECT_EQ(m.from, "f");
    EXPECT_EQ(m.data.at("k"), "v");
    for (const char* bad : {"[1]", R"({"from": 3})", R"({"data": {"k": 1}})", R"({"notification": "x"})", "nope"})
        EXPECT_FALSE(ParsePushMessage(bad, m, error)) << bad;
}

// A bad key costs only itself: "loadSeconds" falls back to its default while the fill and
// failFirst values in the same object still apply. The name given to Parse appears in the log
// lines, so it has to match the text searched for.
TEST(ServicesDocuments, AdSettingsKeepTheirDefaultsForWhatIsMissingOrWrong) {
    engine::LogCapture log;
    AdNetworkSettings s = AdNetworkSettings::Parse(
        R"({"primary": {"interstitial": {"fill": 0.25, "failFirst": 2}, "loadSeconds": "slow"},
            "backup": {"supported": false}, "services": {"dependencyStatus": "UnavailableMissing"}})",
        "t.json");
    EXPECT_EQ(s.primary.interstitial.fill, 0.25);
    EXPECT_EQ(s.primary.interstitial.failFirst, 2);
    EXPECT_EQ(s.primary.loadSeconds, AdNetworkSettings::Defaults().primary.loadSeconds);
    EXPECT_TRUE(log.Contains("ADS: t.json: 'loadSeconds' must be a number"));
    EXPECT_FALSE(s.backup.supported);
    EXPECT_EQ(s.dependencyStatus, DependencyStatus::UnavailableMissing);
    // The data has a "primary" object but no name in it, so the default name must survive a partly
    // filled section.
    EXPECT_EQ(s.primary.name, "LocalAds");

    AdNetworkSettings fill = AdNetworkSettings::Parse(R"({"primary": {"rewarded": {"fill": 2}}})", "t.json");
    EXPECT_EQ(fill.primary.rewarded.fill, 1.0) << "out of range keeps the default";
    // Text that cannot be parsed at all is logged and leaves the complete defaults, here seen by
    // the two adapters.
    AdNetworkSettings broken = AdNetworkSettings::Parse("{", "t.json");
    EXPECT_TRUE(log.Contains("ADS: t.json: not a JSON object"));
    EXPECT_EQ(broken.primary.adapters.size(), 2u);
}

}  // namespace
}  // namespace services

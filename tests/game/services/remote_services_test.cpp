// Remote configuration, push messages and the services' dependency check, headless.

#include <gtest/gtest.h>

#include <chrono>

#include "game/services/services_fixture.h"
#include "services/service_control.h"
#include "testkit/http_test_server.h"

namespace game::test {
namespace {

using RemoteServicesTest = ServicesFixture;

// Each case is a complete launch with its own configuration file, stopped again before the next
// one begins.
TEST_F(RemoteServicesTest, AdDurationSetsTheIntervalOnlyWhenItIsAWholeNumber) {
    struct Case {
        const char* value;
        float interval;
        bool errorLine;
    };
    // The empty value differs from the other rejected ones: it keeps the 30 as they do, but
    // without an error line.
    const Case cases[] = {{"5", 5, false},   {"45", 45, false}, {"abc", 30, true},
                          {"5.5", 30, true}, {"-3", 30, true},  {"", 30, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The interval is global and outlives a launch. Without this reset the "abc" case would
        // start from the 45 left by the case before it and fail.
        GlobalVariable::timerad = 30;
        timeline.clear();
        WriteConfig(std::string(R"({"adduration": ")") + c.value + R"(", "ad_inhouse": "", "other": "x"})");
        Launch();
        AdvanceRealTime(1.0f);
        ExpectInOrder(
            {"Fetching data...", "Fetch completed successfully!", std::string("key: adduration: ") + c.value});
        EXPECT_GE(IndexOf("key: other: x"), 0) << "other keys are logged";
        EXPECT_EQ(GlobalVariable::timerad, c.interval);
        bool error = false;
        // Only the start of the line is compared, so the test does not depend on the wording after
        // the key.
        for (auto& [t, l] : timeline) error = error || l.rfind("REMOTE: \"adduration\"", 0) == 0;
        EXPECT_EQ(error, c.errorLine);
        // The next round installs new services, so this launch's are ended first.
        services::StopServices();
    }
}

TEST_F(RemoteServicesTest, AFiveSecondIntervalLetsTheNextInterstitialShowSooner) {
    WriteConfig(R"({"adduration": "5"})");
    Launch();
    // Six seconds is past the configured 5 but far short of the 30 set by the fixture, so the ad
    // can only show if the fetched value took effect.
    AdvanceRealTime(6.0f);
    Bridge_().ShowInterstitial(InterstitialPosition::LoadLevel);
    AdvanceRealTime(0.1f);
    EXPECT_TRUE(Overlay().Presenting());
}

TEST_F(RemoteServicesTest, AFailedFetchLogsItsReasonEscapedAndAppliesNothing) {
    GlobalVariable::timerad = 30;
    struct Case {
        const char* doc;
        const char* reason;
    };
    // The cases fail at successive stages: text that does not parse, JSON of the wrong shape, and
    // an object with a value that is not a string. The last one fails like the third, but through
    // a key with control characters.
    const Case cases[] = {
        {"not json", "not JSON"},
        {R"(["a"])", "not a JSON object of keys to strings"},
        {R"({"adduration": 5})", "the value of 'adduration' is not a string"},
        // A key from outside could forge a log line of its own or reach the terminal.
        {R"({"a\nREMOTE: forged\u001b[2J": 5})", R"(the value of 'a\x0aREMOTE: forged\x1b[2J' is not a string)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doc);
        timeline.clear();
        WriteConfig(c.doc);
        Launch();
        AdvanceRealTime(1.0f);
        // IndexOf compares whole lines, so the reason must match exactly, escapes included. The
        // specific reason comes before the general closing line.
        ExpectInOrder({"Fetching data...", "Fetch encountered an error.",
                       std::string("REMOTE: remote configuration: ") + c.reason, "Fetch failed for unknown reason"});
        // In the third case the key is known and only its value has the wrong type, so this shows
        // that it is not passed on as if it were the text "5".
        EXPECT_LT(IndexOf("key: adduration: 5"), 0);
        EXPECT_EQ(GlobalVariable::timerad, 30);
        services::StopServices();
    }
}

TEST_F(RemoteServicesTest, OfflineAnHttpSourceFailsAtOnce) {
    services::Network::SetOffline(true);
    Launch("http://127.0.0.1:9/config.json");
    AdvanceRealTime(0.5f);
    // The reason must read "offline" and not a connection error, which shows that the switch is
    // what ended the fetch.
    ExpectInOrder({"Fetching data...", "Fetch encountered an error.", "REMOTE: remote configuration: offline",
                   "Fetch failed for unknown reason"});
    // Messaging fails on the same switch, with lines of its own.
    EXPECT_GE(IndexOf("SubscribeAsync encounted an error."), 0);
    EXPECT_GE(IndexOf("Error.Unavailable: No network connection."), 0);
}

TEST_F(RemoteServicesTest, AServerRefusingTheFetchIsLoggedWithItsStatus) {
    testkit::HttpTestServer server;
    ASSERT_TRUE(server.Running());
    server.Serve("/config.json", {503, "busy"});
    Launch(server.Url("/config.json"));
    // The server answers in real time, so the wait has a wall-clock limit. It looks for the last
    // line of the failure, by which time the earlier ones are in the timeline.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (IndexOf("Fetch failed for unknown reason") < 0 && std::chrono::steady_clock::now() < until)
        AdvanceRealTime(0.1f);
    ExpectInOrder({"Fetching data...", "Fetch encountered an error.", "REMOTE: remote configuration: HTTP 503",
                   "Fetch failed for unknown reason"});
}

TEST_F(RemoteServicesTest, MessagesFromTheInboxAreLoggedInOrderAndRemoved) {
    Launch();
    AdvanceRealTime(0.5f);
    ExpectInOrder({"Messaging initialized.", "SubscribeAsync completed", "RequestPermissionAsync completed"});
    EXPECT_FALSE(revenue->PushToken().empty()) << "the token reaches the revenue tracker";
    // An empty token would be found in every line, so this loop means something only together with
    // the check above it.
    for (auto& [t, l] : timeline) EXPECT_EQ(l.find(revenue->PushToken()), std::string::npos) << "never logged: " << l;

    // The temporary stream closes at the end of the statement, so the message is complete on disk
    // before the next frame runs.
    std::ofstream(data / "inbox" / "1.json")
        << R"({"notification": {"title": "New levels", "body": "Ten more"}, "from": "/topics/game", "link": "https://example.com/n",
              "data": {"a": "1", "b": "2"}})";
    timeline.clear();
    AdvanceRealTime(0.5f);
    ExpectInOrder({"Received a new message", "title: New levels", "body: Ten more", "from: /topics/game",
                   "link: https://example.com/n", "data:", "  a: 1", "  b: 2"});
    // The eight lines listed above are all there may be: nothing else is logged for a message.
    EXPECT_EQ(timeline.size(), 8u);
    EXPECT_FALSE(std::filesystem::exists(data / "inbox" / "1.json"));

    // The first file is valid but has nothing to print; the second has a number where an object
    // belongs.
    std::ofstream(data / "inbox" / "2.json") << R"({"data": {}})";
    std::ofstream(data / "inbox" / "3.json") << R"({"notification": 7})";
    timeline.clear();
    AdvanceRealTime(0.5f);
    // One line is for the empty message and the other for the bad file. The message line at index
    // 0 shows that 2.json was handled before 3.json.
    EXPECT_EQ(timeline.size(), 2u);
    EXPECT_EQ(IndexOf("Received a new message"), 0) << "an empty message is one line";
    EXPECT_TRUE(std::filesystem::exists(data / "inbox" / "3.json.bad")) << "a bad one is kept aside";
}

TEST_F(RemoteServicesTest, OutsideValuesReachTheLogEscapedOnOneLine) {
    // JSON turns these escapes into a real newline and a real escape character. Logged raw, the
    // value would break off and leave a second line that looks like a setting of 999.
    WriteConfig(R"({"adduration": "30", "note": "a\nkey: adduration: 999\u001b[2J"})");
    Launch();
    Advance(0.5f);
    std::ofstream(data / "inbox" / "1.json")
        << R"({"notification": {"title": "T\nfrom: forged", "body": "\u001b]0;x\u0007"}, "data": {"k\r": "v"}})";
    Advance(0.5f);
    // A newline is shown here as \n, while the rejected key in the failed fetch test shows it as
    // \x0a; both spellings are expected as they stand.
    ExpectInOrder({"key: note: a\\nkey: adduration: 999\\x1b[2J", "Received a new message", "title: T\\nfrom: forged",
                   "body: \\x1b]0;x\\x07", "data:", "  k\\r: v"});
    // The cast matters where char is signed: bytes of 0x80 and above would be negative and pass
    // for control characters.
    for (auto& [t, l] : timeline)
        for (char c : l) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20) << "a raw control character in: " << l;
}

TEST_F(RemoteServicesTest, WithoutTheDependenciesMessagingStaysOffButTheConfigurationRuns) {
    // This has to precede Launch, which copies the status into the messaging settings when it
    // makes the services.
    settings.dependencyStatus = services::DependencyStatus::UnavailableMissing;
    Launch();
    AdvanceRealTime(1.0f);
    EXPECT_GE(IndexOf("Could not resolve all dependencies of the services: UnavailableMissing"), 0);
    EXPECT_LT(IndexOf("Messaging initialized."), 0);
    EXPECT_GE(IndexOf("Fetch completed successfully!"), 0);
    EXPECT_EQ(ServiceControl::Instance()->dependencyStatus, services::DependencyStatus::UnavailableMissing);
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

TEST_F(RemoteServicesTest, AThrottledFetchLogsWhenItEndsAndAppliesNothing) {
    WriteConfig(R"({"adduration": "20"})");
    Launch();
    // Launch installs a source of its own, so this one can replace it only afterwards. The first
    // fetch through it succeeds and uses up the allowance; the second is throttled.
    services::RemoteConfig::Use(
        std::make_unique<services::LocalRemoteConfig>((data / "remote_config.json").string(), 0.05, 3600));
    ServiceControl::Instance()->FetchData();
    AdvanceRealTime(0.5f);
    EXPECT_EQ(GlobalVariable::timerad, 20);
    // The file now says 7, so an interval that stays at 20 shows that the throttled fetch applied
    // nothing.
    WriteConfig(R"({"adduration": "7"})");
    timeline.clear();
    ServiceControl::Instance()->FetchData();
    AdvanceRealTime(0.5f);
    ExpectInOrder({"Fetching data...", "Fetch encountered an error."});
    bool throttledLine = false;
    // The rest of the line is a time that changes from run to run, so only its start is compared.
    for (auto& [t, l] : timeline) throttledLine = throttledLine || l.rfind("Fetch throttled until ", 0) == 0;
    EXPECT_TRUE(throttledLine);
    EXPECT_EQ(GlobalVariable::timerad, 20);
}

}  // namespace
}  // namespace game::test

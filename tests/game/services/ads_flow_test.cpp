// The ad orchestration on the local networks, headless: start-up order, the interval on the game
// clock, the fallback network, the load retries, rewarded ads and the app-open ad on return.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/game_controller.h"
#include "game/core/instant_level.h"
#include "game/services/services_fixture.h"
#include "platform/services/app_focus.h"

namespace game::test {
namespace {

using AdsFlowTest = ServicesFixture;

// Counts exact matches, so a longer line that merely contains the text does not count. The cast to
// int lets callers compare with plain literals without a signed/unsigned warning.
int Count(const std::vector<std::string>& v, const std::string& s) {
    return static_cast<int>(std::count(v.begin(), v.end(), s));
}

TEST_F(AdsFlowTest, StartUpInitialisesBothNetworksAndLoadsEveryFormatInOrder) {
    Launch();
    AdvanceRealTime(1.0f);
    // Only the order within one list is pinned. The answers to the loads are checked in lists of
    // their own below, so a load may finish before or after the requests for other formats.
    ExpectInOrder({"Initialization complete.", "Adapter: LocalAds is initialized.",
                   "Adapter: LocalMediation is initialized.", "Requesting App Open ad.", "Requesting Banner ad.",
                   "Requesting Interstitial ad.", "Loading the rewarded ad."});
    ExpectInOrder({"Requesting Interstitial ad.", "Interstitial ad loaded."});
    ExpectInOrder({"Backup ads initialization complete.", "Loading backup ads.", "Ad Loaded: Interstitial_Android"});
    // These lines must appear, but their place among the others is left open. IndexOf gives a
    // negative number for a line that was never logged.
    for (const char* line :
         {"App Open ad loaded. Please background the app and return.", "Banner ad loaded.", "Rewarded ad loaded.",
          "Ad Loaded: Rewarded_Android", "Track Banner Ad Revenue: 0.00019999999494757503 - LocalAds"})
        EXPECT_GE(IndexOf(line), 0) << line;
    EXPECT_TRUE(Ads().isInitialized);
    EXPECT_EQ(primaryNetwork->Configuration().testDeviceIds, std::vector<std::string>{"SIMULATOR"})
        << "the developer's device only with the inspector";
    EXPECT_TRUE(scene->FindObject("Banner")) << "the banner shows as soon as it loaded";
    // Of the formats loaded at start-up only the banner is also shown, so it alone has earned
    // anything by now.
    ASSERT_EQ(revenue->Records().size(), 1u);
    EXPECT_EQ(revenue->Records()[0].source, services::RevenueTracker::SourcePrimaryNetwork);
    EXPECT_EQ(revenue->Records()[0].currency, "USD");
}

TEST_F(AdsFlowTest, AnInterstitialShowsAtMostOncePerIntervalOnTheGameClock) {
    Launch();
    AdvanceRealTime(10.0f);
    Bridge_().ShowInterstitial(InterstitialPosition::LoadLevel);
    AdvanceRealTime(0.1f);
    // The log line marks the ask, not the show: it is written even though the interval then keeps
    // the ad back. Tests that count this line therefore count asks.
    EXPECT_GE(IndexOf("ShowInterstitial: LoadLevel"), 0);
    EXPECT_FALSE(Overlay().Presenting()) << "10 s after the start, inside the 30 s interval";

    AdvanceRealTime(21.0f);  // 31 s after the start
    Bridge_().ShowInterstitial(InterstitialPosition::BackButtonClick);
    AdvanceRealTime(0.1f);
    ASSERT_TRUE(Overlay().Presenting());
    EXPECT_TRUE(scene->FindObject("CloseAdButton"));
    Shot("interstitial_overlay");
    AdvanceRealTime(5.5f);  // the countdown runs out
    EXPECT_FALSE(Overlay().Presenting());
    EXPECT_EQ(Count(analytics->events, "Interstitial_Watched"), 1);
    EXPECT_GE(IndexOf("Interstitial_Watched"), 0);
    EXPECT_GE(IndexOf("Track Interstitial Ad Revenue: 0.001500000013038516 - LocalAds"), 0)
        << "1,500 micro-units, in single precision";
    // One request comes from start-up and one from the close. A third would mean that a load was
    // asked for twice.
    EXPECT_EQ(TimesOf("Requesting Interstitial ad.").size(), 2u) << "reloaded after the close";

    // The close restarted the interval: two asks from other places within it show nothing.
    Bridge_().ShowInterstitial(InterstitialPosition::NextButtonClick);
    // The ad closed somewhere within the 5.5 s advance above, so after these 20 s at most about
    // 25.6 s of the new interval have passed and the next ask is still too early.
    AdvanceRealTime(20.0f);
    Bridge_().ShowInterstitial(InterstitialPosition::ShowWinPopup);
    AdvanceRealTime(0.1f);
    EXPECT_FALSE(Overlay().Presenting());
    AdvanceRealTime(10.0f);
    // By now at least 30.1 s have passed since the close. This also covers the NextButtonClick
    // ask: had it opened an ad, that ad's close some 5 s later would have restarted the interval,
    // and this ask would come too soon to show anything.
    Bridge_().ShowInterstitial();
    AdvanceRealTime(0.1f);
    EXPECT_TRUE(Overlay().Presenting()) << "past the interval again";
}

TEST_F(AdsFlowTest, WinsAskForInterstitialsOnlyAboveLevelThree) {
    Launch();
    std::vector<int> asked;
    for (int level = 2; level <= 5; ++level) {
        // Longer than the 30 s interval, so on every pass only the level number can decide whether
        // a win brings an ad.
        AdvanceRealTime(35.0f);
        Gc().LoadLevel(level);
        AdvanceRealTime(0.1f);
        InstantLevel::Into(Gc());
        // The log keeps growing across the passes, so a win's own ask shows only as a rise over
        // the count taken just before it.
        size_t before = TimesOf("ShowInterstitial: ShowWinPopup").size();
        Gc().DoWin();
        AdvanceRealTime(0.1f);
        if (TimesOf("ShowInterstitial: ShowWinPopup").size() > before) asked.push_back(level);
        // An overlay left open would still be presenting at the next level's win. Closing it here
        // also restarts the interval, which the 35 s at the top of the loop then outlast.
        if (Overlay().Presenting()) Overlay().Close();
    }
    // Winning level 2 leads to level 3, which is not above 3, so nothing is asked. Winning level 3
    // leads to level 4 and gives the first ask.
    EXPECT_EQ(asked, (std::vector<int>{3, 4, 5})) << "the next level's number is above 3";
    EXPECT_EQ(Count(analytics->events, "Interstitial_Watched"), 3);
}

TEST_F(AdsFlowTest, WithThePrimaryNetworkFillingNothingTheSecondServes) {
    // The fill is set to zero before Launch because the first loads go out during start-up. A
    // later change would leave ads from the primary network already held.
    for (auto* f : {&settings.primary.appOpen, &settings.primary.banner, &settings.primary.interstitial,
                    &settings.primary.rewarded})
        f->fill = 0;
    Launch();
    AdvanceRealTime(31.0f);
    EXPECT_GE(IndexOf("Interstitial ad failed to load with error: No fill."), 0);
    EXPECT_GE(IndexOf("Rewarded ad failed to load with error: No fill."), 0);
    Bridge_().ShowInterstitial(InterstitialPosition::ShowLose);
    AdvanceRealTime(0.1f);
    ASSERT_TRUE(Overlay().Presenting());
    EXPECT_GE(IndexOf("Showing backup interstitial ad: Interstitial_Android"), 0);
    AdvanceRealTime(5.5f);
    EXPECT_EQ(Count(analytics->events, "Interstitial_Watched"), 1) << "the second network's view counts too";
    EXPECT_EQ(TimesOf("Ad Loaded: Interstitial_Android").size(), 2u) << "the unit reloads after it was shown";

    int rewards = 0;
    // This ask comes only seconds after an interstitial closed and still opens an ad: the interval
    // holds back interstitials, not an ad the player asked for.
    Bridge_().ShowReward([&] { ++rewards; });
    AdvanceRealTime(0.1f);
    ASSERT_TRUE(Overlay().Presenting());
    AdvanceRealTime(9.0f);
    EXPECT_EQ(rewards, 1);
    EXPECT_GE(IndexOf("Backup rewarded ad completed: Rewarded_Android"), 0);
}

TEST_F(AdsFlowTest, ASkippedSecondNetworkRewardedAdGrantsNothingButReloadsAndRestartsTheInterval) {
    // Only the rewarded format is emptied. The primary interstitial still loads, so its absence at
    // the end of the test comes from the interval and not from a missing ad.
    settings.primary.rewarded.fill = 0;
    Launch();
    // The interval since the start is over after 31 s. Without the restart by the rewarded ad, the
    // interstitial asked for below would show.
    AdvanceRealTime(31.0f);
    int rewards = 0;
    Bridge_().ShowReward([&] { ++rewards; });
    AdvanceRealTime(1.0f);
    ASSERT_TRUE(Overlay().Presenting());
    Tap(*scene->FindObject("CloseAdButton"));
    AdvanceRealTime(1.0f);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(TimesOf("Ad Loaded: Rewarded_Android").size(), 2u) << "reloaded";
    Bridge_().ShowInterstitial(InterstitialPosition::BackButtonClick);
    AdvanceRealTime(0.1f);
    EXPECT_FALSE(Overlay().Presenting()) << "the interval restarted when the ad ended";
}

TEST_F(AdsFlowTest, WithTheInspectorOnTheTestDeviceIsRegisteredAndTheInspectorOpens) {
    PrimaryAdSettings withInspector = PrimaryAdSettings::Settings();
    withInspector.showAdInspector = true;
    // The settings are reached through static calls and are not part of the fixture, so the
    // changed copy goes in before Launch reads it, and Reload is called before the checks so that
    // the change does not stay for later tests.
    PrimaryAdSettings::Use(withInspector);
    Launch();
    AdvanceRealTime(1.0f);
    PrimaryAdSettings::Reload();
    EXPECT_EQ(primaryNetwork->Configuration().testDeviceIds,
              (std::vector<std::string>{"SIMULATOR", withInspector.testDeviceId}));
    ExpectInOrder({"Initialization complete.", "Loading the rewarded ad.", "Opening Ad inspector.",
                   "Ad inspector opened successfully."});
}

// A failed load is asked again after a growing wait in real time: the interstitial's grows by 5 s up
// to 15 s; the rewarded one, which replay, hint and skip depend on, doubles from 5 s up to a minute.
struct RetryCase {
    const char* format;
    // Pointers to members let one test body serve both formats: this one picks the format's
    // network settings, and the delay below picks the matching counter in ShowAds.
    services::FormatSettings services::NetworkSettings::*settings;
    const char* request;
    const char* failure;
    const char* loaded;
    // Expected waits in seconds, one for each failed load. Their number also sets how many loads
    // the network is told to fail.
    std::vector<double> waits;
    float ShowAds::*delay;
};

// GoogleTest finds this by overload and prints the format's name for a parameter, where it would
// otherwise dump the struct's raw bytes.
void PrintTo(const RetryCase& c, std::ostream* os) {
    *os << c.format;
}

class AdsRetryTest : public ServicesFixture, public testing::WithParamInterface<RetryCase> {};

TEST_P(AdsRetryTest, AFailedLoadIsRetriedWithAGrowingDelayUntilItLoads) {
    const RetryCase& c = GetParam();
    (settings.primary.*c.settings).failFirst = static_cast<int>(c.waits.size());
    Launch();
    // Each wait gets one second on top for its load, plus one for the start. The interstitial's 5,
    // 10, 15 and 15 give 1 + 45 + 4 = 50 s; the rewarded waits give 1 + 195 + 6 = 202 s.
    double total = 1;
    for (double w : c.waits) total += w + 1;
    AdvanceRealTime(static_cast<float>(total));
    std::vector<double> asks = TimesOf(c.request);
    // Every failure leads to one more ask and the last ask succeeds, so four waits mean five asks.
    // The loop below reads asks[i + 1] and relies on this.
    ASSERT_EQ(asks.size(), c.waits.size() + 1);
    const double latency = settings.primary.loadSeconds;
    for (size_t i = 0; i < c.waits.size(); ++i) {
        // The wait starts when the load fails, not when it is asked for, so the time the load
        // itself took is taken off.
        double gap = asks[i + 1] - asks[i] - latency;
        EXPECT_NEAR(gap, c.waits[i], 0.1) << "retry " << i + 1;
    }
    EXPECT_EQ(TimesOf(c.failure).size(), c.waits.size());
    EXPECT_GE(IndexOf(c.loaded), 0);
    EXPECT_EQ(Ads().*c.delay, 0.0f) << "a success resets the delay";
    // Longer than the longest wait of 60 s, so a retry still pending after the success would show
    // up here.
    AdvanceRealTime(70.0f);
    EXPECT_EQ(TimesOf(c.request).size(), c.waits.size() + 1) << "no more asks while one is held";
}

// Each list repeats its last wait to show that the cap holds: 15 s does not grow to 20, and after
// 40 s comes 60, not 80.
INSTANTIATE_TEST_SUITE_P(Formats, AdsRetryTest,
                         testing::Values(RetryCase{"interstitial",
                                                   &services::NetworkSettings::interstitial,
                                                   "Requesting Interstitial ad.",
                                                   "Interstitial ad failed to load with error: No fill.",
                                                   "Interstitial ad loaded.",
                                                   {5, 10, 15, 15},
                                                   &ShowAds::timeReloadInterstitial},
                                         RetryCase{"rewarded",
                                                   &services::NetworkSettings::rewarded,
                                                   "Loading the rewarded ad.",
                                                   "Rewarded ad failed to load with error: No fill.",
                                                   "Rewarded ad loaded.",
                                                   {5, 10, 20, 40, 60, 60},
                                                   &ShowAds::timeReloadRewarded}),
                         [](const testing::TestParamInfo<RetryCase>& p) { return std::string(p.param.format); });

TEST_F(AdsFlowTest, ARewardComesOnlyWhenTheAdRunsToItsEnd) {
    Launch();
    AdvanceRealTime(1.0f);
    int rewards = 0;
    Bridge_().ShowReward([&] { ++rewards; });
    EXPECT_GE(IndexOf("ShowReward"), 0);
    AdvanceRealTime(4.0f);
    EXPECT_TRUE(Overlay().Presenting());
    EXPECT_EQ(rewards, 0) << "not while it plays";
    Shot("rewarded_overlay");
    AdvanceRealTime(4.5f);
    EXPECT_FALSE(Overlay().Presenting());
    EXPECT_EQ(rewards, 1);
    EXPECT_GE(IndexOf("Track Rewarded Ad Revenue: 0.0044999998062849045 - LocalAds"), 0);

    // Closed early with its button: no reward, no callback, and the format reloads.
    AdvanceRealTime(1.0f);
    // The second ask needs an ad to show, so the reload after the first one must have finished by
    // now.
    ASSERT_EQ(TimesOf("Rewarded ad loaded.").size(), 2u);
    Bridge_().ShowReward([&] { ++rewards; });
    AdvanceRealTime(2.0f);
    engine::Object* close = scene->FindObject("CloseAdButton");
    ASSERT_TRUE(close);
    Tap(*close);
    EXPECT_FALSE(Overlay().Presenting());
    // With the 2 s before the tap this runs past the full length of the ad, so a reward that was
    // only delayed would be seen.
    AdvanceRealTime(10.0f);
    EXPECT_EQ(rewards, 1);
    // One request from start-up, one after the ad that ran to its end and one after the ad closed
    // early.
    EXPECT_EQ(TimesOf("Loading the rewarded ad.").size(), 3u);
}

TEST_F(AdsFlowTest, NoRewardedAdAndNoFallbackMeansAnErrorLineAndNoCallback) {
    settings.primary.rewarded.fill = 0;
    Launch();
    AdvanceRealTime(1.0f);
    Ads().isUseBackupAdNetwork = false;
    bool called = false;
    Bridge_().ShowReward([&] { called = true; });
    AdvanceRealTime(10.0f);
    EXPECT_FALSE(called);
    EXPECT_GE(IndexOf("Rewarded ad is not ready yet."), 0);
    // The next retry waits 10 s after the second failure, more than 15 s after the start, so it
    // falls outside the 11 s this test runs.
    EXPECT_EQ(TimesOf("Loading the rewarded ad.").size(), 2u) << "asked again 5 s after the failure";
}

// A desktop's window goes to the background when minimised or hidden, and a short absence (a
// glance at another window) is no return to the app.
TEST_F(AdsFlowTest, AReturnAfterThirtySecondsAwayShowsTheAppOpenAdUntilItExpires) {
    Launch();
    AdvanceRealTime(1.0f);
    auto awayFor = [&](float seconds) {
        services::AppFocus::Report(services::AppState::Background);
        AdvanceRealTime(seconds);
        services::AppFocus::Report(services::AppState::Foreground);
        AdvanceRealTime(0.2f);
    };
    // Ten absences of 2 s and one of 29 s add up to 49 s, well over the limit, yet no ad shows:
    // each absence is measured by itself and not added to the earlier ones.
    for (int i = 0; i < 10; ++i) awayFor(2.0f);
    awayFor(29.0f);
    EXPECT_FALSE(Overlay().Presenting());
    EXPECT_EQ(TimesOf("App State is Foreground").size(), 11u);
    EXPECT_EQ(TimesOf("App open ad skipped: away 29 s").size(), 1u);
    // A return with no absence before it (the first focus a window gets) is none either.
    services::AppFocus::Report(services::AppState::Foreground);
    AdvanceRealTime(0.2f);
    EXPECT_FALSE(Overlay().Presenting());

    awayFor(31.0f);
    ASSERT_TRUE(Overlay().Presenting());
    AdvanceRealTime(4.0f);
    EXPECT_FALSE(Overlay().Presenting());
    EXPECT_EQ(TimesOf("Requesting App Open ad.").size(), 2u) << "reloaded after the close";

    // Five hours after it loaded, the one held is too old.
    AdvanceRealTime(1.0f);
    // The clock is moved only after the reloaded ad has arrived, so its load time stays on the old
    // clock and it looks five hours old. The absence below is again long enough, which leaves the
    // ad's age as the reason nothing shows.
    Ads().localNow = [] { return std::chrono::system_clock::now() + std::chrono::hours(5); };
    awayFor(31.0f);
    EXPECT_FALSE(Overlay().Presenting());
    EXPECT_GE(IndexOf("AppOpen ad is not ready yet."), 0);
}

}  // namespace
}  // namespace game::test

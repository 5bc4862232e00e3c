// The handlers of the primary network's full-screen ads and the revenue report. They run on the
// network's thread: each only logs or hands its work to the main thread.

#include <charconv>

#include "platform/engine/log.h"
#include "platform/services/revenue_tracker.h"
#include "services/show_ads.h"

namespace game {
namespace {

// The shortest text that reads back as the same double.
std::string NumberText(double value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

}  // namespace

// The paid handler keeps the value and the filling adapter of the ad it belongs to.
std::function<void(const services::AdValue&)> ShowAds::PaidHandler(Poster post,
                                                                   std::weak_ptr<services::FullScreenAd> weak,
                                                                   const char* prefix) {
    return [post, weak, prefix](const services::AdValue& value) {
        auto ad = weak.lock();
        services::ResponseInfo info = ad ? ad->GetResponseInfo() : services::ResponseInfo{};
        post([value, info, prefix](ShowAds& s) { s.ReportRevenue(prefix, value, info); });
    };
}

void ShowAds::ReportRevenue(const char* prefix, const services::AdValue& value,
                            const services::ResponseInfo& info) const {
    services::AdRevenue record;
    record.source = services::RevenueTracker::SourcePrimaryNetwork;
    // In single precision, as the tracker's own SDK computes it.
    record.revenue = static_cast<double>(static_cast<float>(value.valueMicros) / 1000000.0f);
    record.currency = value.currencyCode;
    record.adRevenueNetwork = info.adSourceName;
    services::RevenueTracker::Get().TrackAdRevenue(record);
    engine::Log::Info(prefix + NumberText(record.revenue) + " - " + record.adRevenueNetwork);
}

void ShowAds::RegisterAppOpenHandlers(const std::shared_ptr<services::FullScreenAd>& ad) {
    Poster post = MakePoster();
    services::FullScreenAd::Events e;
    e.closed = [post] { post.Execute([](ShowAds& s) { s.LoadAppOpenAd(); }); };
    e.failedToShow = [post](const services::AdError&) { post.Execute([](ShowAds& s) { s.LoadAppOpenAd(); }); };
    e.paid = PaidHandler(post, ad, "Track App Open Ad Revenue: ");
    ad->SetEvents(std::move(e));
}

void ShowAds::RegisterInterstitialHandlers(const std::shared_ptr<services::FullScreenAd>& ad) {
    Poster post = MakePoster();
    services::FullScreenAd::Events e;
    e.opened = [post] { HandleInterstitialAdWatchedEvent(post); };
    e.closed = [post] {
        post([](ShowAds& s) { s.lastTimeShowAd = s.Now(); });
        post.Execute([](ShowAds& s) { s.LoadInterstitialAd(); });
    };
    e.failedToShow = [post](const services::AdError&) { post.Execute([](ShowAds& s) { s.LoadInterstitialAd(); }); };
    e.paid = PaidHandler(post, ad, "Track Interstitial Ad Revenue: ");
    ad->SetEvents(std::move(e));
}

void ShowAds::RegisterRewardedHandlers(const std::shared_ptr<services::FullScreenAd>& ad) {
    Poster post = MakePoster();
    services::FullScreenAd::Events e;
    e.closed = [post] {
        post([](ShowAds& s) { s.lastTimeShowAd = s.Now(); });
        post.Execute([](ShowAds& s) { s.LoadRewardedAd(); });
    };
    e.failedToShow = [post](const services::AdError& error) {
        post([message = error.message](ShowAds& s) { s.RewardUnavailable(message); });
        post.Execute([](ShowAds& s) { s.LoadRewardedAd(); });
    };
    e.paid = PaidHandler(post, ad, "Track Rewarded Ad Revenue: ");
    ad->SetEvents(std::move(e));
}

}  // namespace game

#pragma once
// The real game headless with the local services on the driven clock: fresh networks (from the
// shipped settings file, changed as a test asks), analytics and revenue kept in memory, a remote
// configuration file and a push inbox in a scratch data folder. Log lines are kept with the time
// at which they were written.

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/scene.h"
#include "platform/render/png_writer.h"
#include "platform/render/renderer.h"
#include "platform/render/scene_renderer.h"
#include "platform/services/ad_network_settings.h"
#include "platform/services/analytics.h"
#include "platform/services/folders.h"
#include "platform/services/http_client.h"
#include "platform/services/local_backup_ad_network.h"
#include "platform/services/local_primary_ad_network.h"
#include "platform/services/local_social_sdk.h"
#include "platform/services/push_messaging.h"
#include "platform/services/remote_config.h"
#include "platform/services/revenue_tracker.h"
#include "platform/services/service_registry.h"
#include "platform/services/service_time.h"
#include "platform/ui/ui_events.h"
#include "services/ad_overlay.h"
#include "services/bridge.h"
#include "services/global_variable.h"
#include "services/show_ads.h"
#include "testkit/game_fixture.h"
#include "testkit/temp_dir.h"

namespace game::test {

class ServicesFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        previousSink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            timeline.emplace_back(scene ? scene->GetClock().realTime : 0.0, std::string(line));
            if (previousSink) previousSink(level, line);
        });
        data = _dataDir.Path();
        std::filesystem::create_directories(data / "inbox");
        services::Folders::SetData(data);
        settings = services::AdNetworkSettings::LoadFile(std::filesystem::path(DD_ASSETS_DIR) / "settings" /
                                                         "ad_networks.json");
        WriteConfig(R"({"adduration": "30", "ad_inhouse": ""})");
        GlobalVariable::timerad = 30;
        services::Network::SetOffline(false);
    }

    void TearDown() override {
        GameFixture::TearDown();  // the launch and its services end, the clock runs free again
        engine::Log::SetSink(std::move(previousSink));
    }

    void WriteConfig(const std::string& text) { std::ofstream(data / "remote_config.json") << text; }

    // Makes the services from `settings` (as a test changed them) and launches the game.
    void Launch(std::string remoteSource = "") {
        InstallServices(std::move(remoteSource));
        NotFirstLaunch();
        Boot();
    }

    // The services alone, on the driven clock, for a test that boots the game its own way.
    void InstallServices(std::string remoteSource = "") {
        services::ServiceTime::SetDriven(true);
        auto primary = std::make_unique<services::LocalPrimaryAdNetwork>(settings.primary);
        primaryNetwork = primary.get();
        services::PrimaryAdNetwork::Use(std::move(primary));
        services::BackupAdNetwork::Use(std::make_unique<services::LocalBackupAdNetwork>(settings.backup));
        auto tracker = std::make_unique<services::MemoryRevenueTracker>();
        revenue = tracker.get();
        services::RevenueTracker::Use(std::move(tracker));
        auto events = std::make_unique<services::MemoryAnalytics>();
        analytics = events.get();
        services::Analytics::Use(std::move(events));
        services::LocalPushMessaging::Settings push{settings.dependencyStatus, settings.servicesLatencySeconds, 0.1};
        services::PushMessaging::Use(std::make_unique<services::LocalPushMessaging>(data / "inbox", push));
        services::SocialSdk::Use(std::make_unique<services::LocalSocialSdk>(settings.servicesLatencySeconds));
        if (remoteSource.empty()) remoteSource = (data / "remote_config.json").string();
        services::RemoteConfig::Use(
            std::make_unique<services::LocalRemoteConfig>(remoteSource, settings.servicesLatencySeconds));
    }

    ShowAds& Ads() { return *ShowAds::Instance(); }
    Bridge& Bridge_() { return *Bridge::instance; }
    AdOverlay& Overlay() { return *scene->FindComponent<AdOverlay>(); }

    // The index of the first line equal to `line` at or after `from`, or -1.
    int IndexOf(const std::string& line, int from = 0) const {
        for (size_t i = static_cast<size_t>(from); i < timeline.size(); ++i)
            if (timeline[i].second == line) return static_cast<int>(i);
        return -1;
    }
    // The times of every line equal to `line`.
    std::vector<double> TimesOf(const std::string& line) const {
        std::vector<double> out;
        for (auto& [t, l] : timeline)
            if (l == line) out.push_back(t);
        return out;
    }
    // Every line appears, each after the one before it.
    void ExpectInOrder(const std::vector<std::string>& lines) const {
        int at = 0;
        for (const auto& l : lines) {
            int found = IndexOf(l, at);
            ASSERT_GE(found, 0) << "missing, or out of order: " << l;
            at = found + 1;
        }
    }

    // A press and release at the centre of a UI object, through the pointer as a player makes them.
    void Tap(const engine::Object& o) {
        auto at = gui::UiEvents::Of(*scene).ScreenPointOf(o);
        ASSERT_TRUE(at.has_value()) << o.Name() << " is on no canvas";
        Pointer().Press(*at);
        Frame();
        Pointer().Release(*at);
        Frame();
    }

    // With DD_SHOT_DIR set, the frame as it stands goes there as NAME.png, to look at.
    void Shot(const std::string& name) {
        const char* dir = std::getenv("DD_SHOT_DIR");
        if (!dir) return;
        auto renderer = render::Renderer::CreateOffscreen(540, 960);
        if (!renderer) return;
        render::SceneRenderer drawer;
        drawer.Draw(*scene, *renderer);
        render::WritePng(std::string(dir) + "/" + name + ".png", renderer->CaptureRgba());
    }

    services::AdNetworkSettings settings;
    std::filesystem::path data;  // the game's data folder, fresh for each test
    services::LocalPrimaryAdNetwork* primaryNetwork = nullptr;
    services::MemoryRevenueTracker* revenue = nullptr;
    services::MemoryAnalytics* analytics = nullptr;
    std::vector<std::pair<double, std::string>> timeline;
    engine::Log::Sink previousSink;

private:
    testkit::TempDir _dataDir;
};

}  // namespace game::test

// The cross-promotion against a local web server: the remote list arrives over http, the good
// clips are cached under their IDs and the broken ones are not, a second launch downloads nothing
// new, and the TV panel plays a cached clip in the main menu.

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <thread>

#include "game/services/services_fixture.h"
#include "platform/render/png_writer.h"
#include "platform/render/renderer.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/video_image.h"
#include "platform/services/video_player.h"
#include "platform/ui/ui_events.h"
#include "save/prefs.h"
#include "services/cross_ads_panel.h"
#include "services/qv_crossinstall.h"
#include "testkit/http_test_server.h"
#include "testkit/test_clip.h"

namespace game::test {
namespace {

// Each test launches the game against a local server whose configuration lists three good clips
// among broken ones, then runs frames in WaitForDownloads before it looks at the cache files, the
// prefs or the panel. Every clip has a colour of its own, keyed by its ID, so the panel test can
// tell from pixels which one is playing.
class CrossPromoTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        ASSERT_TRUE(server.Running());
        for (auto& [id, color] : colors) {
            // The sources are named "made", because they lie in the same folder as the cache: a
            // source called cache1.mp4 would make Cached(1) true with no download.
            std::string clip = testkit::EncodeTestClip((data / ("made" + std::to_string(id) + ".mp4")).string(), color);
            ASSERT_FALSE(clip.empty()) << "libavcodec made no clip";
            clips[id] = clip;
        }
        server.Serve("/clip1.mp4", {200, clips[1]});
        server.Serve("/clip2.mp4", {200, clips[2]});
        server.Serve("/slow.mp4", {200, clips[3], 700});
        // The last value is half the clip's size, so the transfer ends short although the status
        // is 200.
        server.Serve("/cut.mp4", {200, clips[1], 0, static_cast<long>(clips[1].size() / 2)});
        // This one arrives whole with status 200 but holds one repeated byte, so only a look at
        // the content can reject it.
        server.Serve("/corrupt.mp4", {200, std::string(4000, '\x5a')});
        // Fields are split by '-' and records by ';', in the order ID, clip, store page, name. Of
        // the eight records six are well formed; 'x7' fails on its ID and the last has only two
        // fields.
        std::string list = "1-" + server.Url("/clip1.mp4") + "-https://store.example/one-Game One;" + "2-" +
                           server.Url("/clip2.mp4") + "-https://store.example/two-Game Two;" + "3-" +
                           server.Url("/slow.mp4") + "-https://store.example/three-Game Three;" + "4-" +
                           server.Url("/missing.mp4") + "-https://store.example/four-Game Four;" + "5-" +
                           server.Url("/cut.mp4") + "-https://store.example/five-Game Five;" + "6-" +
                           server.Url("/corrupt.mp4") + "-https://store.example/six-Game Six;" + "x7-" +
                           server.Url("/clip1.mp4") + "-https://store.example/x-Bad ID;" + "8-" +
                           server.Url("/clip1.mp4") + ";";
        // The duration 5 differs from the 30 that the base fixture sets, so finding 5 later proves
        // that this document was applied.
        server.Serve("/config.json", {200, R"({"adduration": "5", "ad_inhouse": ")" + list + R"("})"});
    }

    // Downloads run on their own threads in real time: frames go on until all six have ended.
    bool WaitForDownloads(int expected) {
        // The limit is in wall-clock time, since Advance moves the game's clock and not the
        // download threads.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < until) {
            Advance(FrameTime);
            int ended = 0;
            // A download ends in either of these lines, and the whole timeline is counted. Before
            // a second launch the timeline must be cleared, or the first launch's lines would
            // satisfy the wait at once.
            for (auto& [t, l] : timeline) ended += l == "File Saved!" || l.rfind("download error", 0) == 0;
            if (ended >= expected) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    // This checks only that the file exists; a test that cares about the content compares the
    // bytes itself.
    bool Cached(int id) const { return std::filesystem::exists(data / ("cache" + std::to_string(id) + ".mp4")); }

    testkit::HttpTestServer server;
    // Each colour is led by a different channel, so the panel test's tolerance of 40 cannot
    // confuse them: clips 1 and 2 differ by 180 in red alone.
    std::map<int, testkit::ClipColor> colors{{1, {220, 40, 40}}, {2, {40, 200, 60}}, {3, {40, 80, 220}}};
    std::map<int, std::string> clips;
};

TEST_F(CrossPromoTest, GoodClipsAreCachedUnderTheirIdsAndBrokenOnesAreNot) {
    Launch(server.Url("/config.json"));
    ASSERT_TRUE(WaitForDownloads(6));
    EXPECT_EQ(GlobalVariable::timerad, 5) << "the configuration came over http";
    EXPECT_GE(IndexOf("InitCrossAds"), 0);
    // Record numbers count from 0, so the seventh record is reported as 6.
    EXPECT_GE(IndexOf("CROSS: \"ad_inhouse\" record 6 skipped: its ID 'x7' is not a whole number"), 0);
    EXPECT_GE(IndexOf("CROSS: \"ad_inhouse\" record 7 skipped: it has 2 of the 4 fields"), 0);
    // The total counts well-formed records, including the three whose downloads fail; the two
    // skipped ones are left out.
    EXPECT_EQ(Prefs::Get().GetInt("CROSS_TOTAL", 0), 6);

    for (int id : {1, 2, 3}) EXPECT_TRUE(Cached(id)) << id;
    for (int id : {4, 5, 6}) EXPECT_FALSE(Cached(id)) << id;
    for (auto& entry : std::filesystem::directory_iterator(data))
        EXPECT_NE(entry.path().extension(), ".part") << "no half-written clip is left";
    int errors = 0;
    for (auto& [t, l] : timeline) errors += l.rfind("download error", 0) == 0;
    // The missing, cut and corrupt clips give one error each, which with the three saved clips
    // makes the six endings waited for.
    EXPECT_EQ(errors, 3);
    // The key carries the position from 0, not the ID: position 0 holds ID 1.
    EXPECT_EQ(Prefs::Get().GetString("adsInfor0", ""), R"({"ID":1,"GameUrl":"https://store.example/one","videoUrl":")" +
                                                           server.Url("/clip1.mp4") + R"(","NameGame":"Game One"})");
    // Positions 3 to 5 are IDs 4 to 6. Their records parsed well, but without a saved clip no
    // information is stored for them.
    for (int position : {3, 4, 5}) EXPECT_EQ(Prefs::Get().GetString("adsInfor" + std::to_string(position), ""), "");

    // The next launch with the same list downloads only what is still missing.
    timeline.clear();
    Launch(server.Url("/config.json"));
    ASSERT_TRUE(WaitForDownloads(3));
    // Both skipped records name this clip too, so a count of 1 over two launches shows that
    // neither they nor the second launch asked for it.
    EXPECT_EQ(server.Requests("/clip1.mp4"), 1);
    EXPECT_EQ(server.Requests("/slow.mp4"), 1);
    // Two requests are one per launch: the failed clip is tried again at the next launch.
    EXPECT_EQ(server.Requests("/cut.mp4"), 2);
    EXPECT_EQ(server.Requests("/missing.mp4"), 2);
}

TEST_F(CrossPromoTest, PositionsWithTheSameIdShareOneDownloadOfTheirOneFile) {
    // Both records have ID 1 but different clips, so they compete for cache1.mp4.
    std::string list = "1-" + server.Url("/clip1.mp4") + "-https://store.example/one-Game One;1-" +
                       server.Url("/clip2.mp4") + "-https://store.example/again-Game One Again";
    server.Serve("/twice.json", {200, R"({"ad_inhouse": ")" + list + R"("})"});
    Launch(server.Url("/twice.json"));
    // Both positions report an ending, although only one request is made.
    ASSERT_TRUE(WaitForDownloads(2));
    EXPECT_EQ(server.Requests("/clip1.mp4") + server.Requests("/clip2.mp4"), 1);
    // The bytes are those of the first record's clip, so the earlier position decides what the
    // shared file holds.
    EXPECT_EQ(testkit::ReadBytes(data / "cache1.mp4"), clips[1]);
    EXPECT_NE(Prefs::Get().GetString("adsInfor0", ""), "");
    EXPECT_NE(Prefs::Get().GetString("adsInfor1", ""), "");
}

TEST_F(CrossPromoTest, TheMainMenuPanelPlaysACachedClipAndATapOpensItsStorePage) {
    Launch(server.Url("/config.json"));
    ASSERT_TRUE(WaitForDownloads(6));
    engine::Object* container = scene->FindObject("CrossAdsContainer");
    ASSERT_TRUE(container);
    Bridge_().ShowCrossAds(container, 0.5f);
    auto* cross = QVcrossinstall::instance;
    ASSERT_TRUE(cross && cross->tv);
    Advance(0.3f);
    // The menu may have shown the panel by itself already: asking again starts it over, unseen.
    EXPECT_EQ(cross->tvAlpha, 0.0f) << "revealed only after the delay";
    EXPECT_EQ(cross->tv->GetTransform().LocalScale().x, 0.0f);
    // The checks above fall 0.3 s into the 0.5 s delay; this step brings the total to 0.9 s, past
    // the reveal.
    Advance(0.6f);
    ASSERT_TRUE(cross->tv->ActiveInHierarchy());
    // The keys of the colour map are exactly the IDs with a good clip, so it doubles as the list
    // of allowed picks.
    ASSERT_TRUE(colors.count(cross->input.ID)) << "only a cached game is picked";
    EXPECT_EQ(cross->txtShowName->text, cross->input.NameGame);

    // The decoder is on its own thread: wait (in real time) for its first frames. The screen may
    // still show frames of the clip the menu started before, so count this decoder's own.
    auto shown = [&] { return cross->videoPlayer->Decoder() ? cross->videoPlayer->Decoder()->FramesShown() : 0; };
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (shown() < 3 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_GE(shown(), 3);
    ASSERT_GE(cross->screen->frames->Serial(), 3u);
    EXPECT_NEAR(cross->videoPlayer->Decoder()->FrameRate(), 12.0, 0.01) << "the clip's own frame rate";

    auto renderer = render::Renderer::CreateOffscreen(540, 960);
    ASSERT_TRUE(renderer);
    render::SceneRenderer drawer;
    drawer.Draw(*scene, *renderer);
    render::RgbaImage shot = renderer->CaptureRgba();
    if (const char* dir = std::getenv("DD_SHOT_DIR"))
        render::WritePng(std::string(dir) + "/cross_promo_main_menu.png", shot);
    // The TV's screen, in pixels: the container's place plus the screen's offset, half scale.
    engine::Vec3 at = cross->screen->GetTransform().Position();
    // The image centre is (270, 480) and one UI unit is half a pixel. Image rows grow downwards,
    // so y is subtracted: a screen at (100, 200) is sampled around pixel (320, 380).
    int cx = static_cast<int>(270 + at.x * 0.5f), cy = static_cast<int>(480 - at.y * 0.5f);
    const testkit::ClipColor want = colors[cross->input.ID];
    int matching = 0;
    // Five points over 100 pixels are sampled and three must match, so something drawn over part
    // of the picture does not fail the test.
    for (int dx : {-50, -25, 0, 25, 50}) {
        render::Rgba8 p = shot.At(cx + dx, cy);
        matching += std::abs(p.r - want.r) < 40 && std::abs(p.g - want.g) < 40 && std::abs(p.b - want.b) < 40;
    }
    EXPECT_GE(matching, 3) << "the clip's colour fills the TV's screen";

    // The offline switch is global and is put back before the second tap. Offline, the tap only
    // changes the caption; online, the same tap opens the page.
    services::Network::SetOffline(true);
    Tap(*cross->tv);
    EXPECT_EQ(cross->txtShowName->text, "Connect Internet!");
    services::Network::SetOffline(false);
    Tap(*cross->tv);
    EXPECT_GE(IndexOf("LINK: open " + cross->input.GameUrl), 0);

    cross->HideAds();
    EXPECT_FALSE(cross->tv->ActiveInHierarchy());
}

TEST_F(CrossPromoTest, WithNoClipOnTheDeviceThePanelStaysEmpty) {
    // With no address given, the launch reads the fixture's local file, whose "ad_inhouse" is
    // empty, so there is nothing to download.
    Launch();
    Advance(0.5f);
    engine::Object* container = scene->FindObject("CrossAdsContainer");
    ASSERT_TRUE(container);
    Bridge_().ShowCrossAds(container, 0.5f);
    // Twice the delay passes, so a late reveal would be caught.
    Advance(1.0f);
    auto* cross = QVcrossinstall::instance;
    EXPECT_TRUE(cross->crossAdsPanel->GetObject().ActiveInHierarchy()) << "placed";
    EXPECT_FALSE(cross->tv->ActiveInHierarchy()) << "but nothing to reveal";

    // The empty place takes no press: nothing is opened, and the press reaches what lies beneath.
    auto& events = gui::UiEvents::Of(*scene);
    auto at = events.ScreenPointOf(cross->crossAdsPanel->GetObject());
    ASSERT_TRUE(at.has_value());
    // A ray may hit a child of the panel, so each hit is followed up through its parents.
    for (engine::Object* hit : events.RaycastAll(*at))
        for (const engine::Object* o = hit; o; o = o->Parent())
            EXPECT_NE(o, &cross->crossAdsPanel->GetObject()) << hit->Name() << " of the hidden panel is hit";
    timeline.clear();
    Tap(cross->crossAdsPanel->GetObject());
    for (auto& [t, l] : timeline) EXPECT_EQ(l.rfind("LINK:", 0), std::string::npos) << l;
}

}  // namespace
}  // namespace game::test

// The sound a tool sees headless: what started, when and how loud, and the music as it stands.
#include "audio/audio_dump.h"

#include <nlohmann/json.hpp>

#include "audio_fixture.h"
#include "platform/engine/json.h"

namespace game::test {
namespace {

TEST_F(AudioFixture, TheDumpListsWhatPlayedWhenAndHowLoudWithTheMusicState) {
    SoundManager* m = MakeManager();
    // Start runs here at time zero and begins the menu music, which is why the first entry has
    // time 0.0.
    scene->StartPending();
    scene->RunFor(0.5f, FrameTime);
    m->PlayAudioClip(m->win);
    m->PlayNextPageLevel();
    // The new track is not started by this call. The old one fades out first, so the list below
    // has three entries and not four.
    m->PlayBackgroundSound(m->listMusicGamePlay);  // a track is set: through the fade
    scene->RunFor(0.5f, FrameTime);

    engine::Json d = engine::Json::parse(AudioDumpJson(m));
    ASSERT_EQ(d["played"].size(), 3u);
    EXPECT_EQ(d["played"][0]["clip"], "Sounds/music_menu");
    EXPECT_EQ(d["played"][0]["time"], 0.0);
    EXPECT_EQ(d["played"][1]["clip"], "Sounds/win");
    EXPECT_EQ(d["played"][1]["source"], "Effects");
    EXPECT_NEAR(d["played"][1]["time"].get<double>(), 0.5, 1.0 / 60);
    EXPECT_NEAR(d["played"][1]["volume"].get<double>(), 0.7, 1e-6) << "the one-shot's scale times the source";
    EXPECT_EQ(d["played"][2]["clip"], "Sounds/next_page");
    EXPECT_NEAR(d["played"][2]["volume"].get<double>(), 1.0, 1e-6);

    EXPECT_EQ(d["music"]["clip"], "Sounds/music_menu") << "still fading out the old track";
    EXPECT_TRUE(d["music"]["fading"]);
    EXPECT_TRUE(d["music"]["playing"]);
    // Half a second into the fade, the volume must already be well under the 0.7 that a track
    // settles at.
    EXPECT_LT(d["music"]["volume"].get<double>(), 0.5);
    EXPECT_TRUE(d["music"]["enabled"]);
    EXPECT_TRUE(d["sound"]["enabled"]);

    // This brings the fade to 0.5 + 1.6 = 2.1 s, past its end. It began at 0.5 s and swaps tracks
    // one second later, hence the start time of 1.5, with two frames allowed for stepping.
    scene->RunFor(1.6f, FrameTime);
    d = engine::Json::parse(AudioDumpJson(m));
    EXPECT_EQ(d["played"].back()["clip"], "Sounds/music_gameplay");
    EXPECT_NEAR(d["played"].back()["time"].get<double>(), 1.5, 2.0 / 60) << "at the fade's midpoint";
    EXPECT_EQ(d["music"]["clip"], "Sounds/music_gameplay");
    EXPECT_FALSE(d["music"]["fading"]);
    EXPECT_NEAR(d["music"]["volume"].get<double>(), 0.7, 1e-6);
}

TEST_F(AudioFixture, SwitchedOffSoundIsNotListedAndNoManagerDumpsAnEmptyRecord) {
    SoundManager* m = MakeManager();
    scene->StartPending();
    // The switch covers both the one-shot and the page sound, which has a source of its own, but
    // it does not remove the music already listed.
    m->SetSoundEnable(false);
    m->PlayAudioClip(m->win);
    m->PlayNextPageLevel();
    engine::Json d = engine::Json::parse(AudioDumpJson(m));
    EXPECT_EQ(d["played"].size(), 1u) << "the menu music only";
    EXPECT_FALSE(d["sound"]["enabled"]);

    // Without a manager the list is empty even though this scene has already played the menu
    // music.
    d = engine::Json::parse(AudioDumpJson(nullptr));
    EXPECT_TRUE(d["played"].empty());
    EXPECT_TRUE(d["music"].is_null());
}

}  // namespace
}  // namespace game::test

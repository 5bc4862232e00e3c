/*
 * Exercises the sound manager through its two outputs: a looping music source that changes tracks
 * with a timed fade, and a shared source for overlapping effects. Requests are made first and
 * frames are then run, because fades advance only with scene time. The on and off settings live in
 * stored preferences, so some tests write or read them there.
 */
#include <set>

#include "audio_fixture.h"
#include "save/section_settings.h"

namespace game::test {
namespace {

TEST_F(AudioFixture, StartUpPlaysMenuMusicAtOnceUnlessMusicIsOff) {
    SoundManager* m = MakeManager();
    ASSERT_EQ(SoundManager::Instance, m);
    scene->StartPending();
    EXPECT_EQ(Music(*m).Clip(), Clip("Sounds/music_menu"));
    EXPECT_TRUE(Music(*m).IsPlaying());
    EXPECT_FLOAT_EQ(Music(*m).Volume(), 0.7f);
    scene->Tick(FrameTime);  // the routine ends at the wait after its last step
    EXPECT_FALSE(m->MusicFading());
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST_F(AudioFixture, StoredMusicOffKeepsSilenceAndDropsRequests) {
    // Stored before the manager is made, so its start-up already finds music off.
    SectionSettings::SetMusicEnable(false);
    SoundManager* m = MakeManager();
    scene->StartPending();
    EXPECT_FALSE(m->MusicEnable());
    m->PlayBackgroundSound(m->listMusicGamePlay);
    // Longer than a whole two-second track change, so a request that was merely delayed would show
    // up.
    scene->RunFor(2.5f, FrameTime);
    EXPECT_EQ(Music(*m).Clip(), nullptr);
    EXPECT_FALSE(Music(*m).IsPlaying());
}

TEST_F(AudioFixture, EffectsPlayOnceOnTheSharedSourceUnlessSwitchedOff) {
    SoundManager* m = MakeManager();
    scene->StartPending();
    m->PlayAudioClip(m->win);
    m->PlayAudioClip(m->lose);  // overlaps the first
    // An empty clip reference starts nothing: four calls leave three one-shots, from win, lose and
    // the clip given by path.
    m->PlayAudioClip(audio::AudioClipRef());
    m->PlayAudioClip(std::string("Sounds/shoot_bow"));
    EXPECT_EQ(Effects(*m).OneShotsPlaying(), 3);
    for (auto& v : audio::AudioDevice::Get().Voices()) {
        if (v.clip == m->win) {
            EXPECT_FLOAT_EQ(v.volume, 0.7f);
        }
    }

    m->SetSoundEnable(false);
    EXPECT_EQ(Prefs::Get().GetInt(SectionSettings::SoundKey, 1), 0);
    // Compared as a running total, because the earlier one-shots may still be sounding and say
    // nothing about new ones.
    const long long before = Started();
    m->PlayAudioClip(m->win);
    m->PlayRandomAudioClip(m->listShootToZombies);
    m->PlayNextPageLevel();
    EXPECT_EQ(Started(), before);
    m->SetSoundEnable(true);  // nothing dropped comes back
    EXPECT_EQ(Started(), before);
}

TEST_F(AudioFixture, RandomClipComesFromTheWholeList) {
    SoundManager* m = MakeManager();
    scene->StartPending();
    // A fixed seed makes the picks the same on each run.
    m->SeedRandom(12345);
    std::set<const audio::AudioClip*> heard;
    const std::set<const audio::AudioClip*> list = {m->listShootToZombies[0].get(), m->listShootToZombies[1].get(),
                                                    m->listShootToZombies[2].get()};
    // With even picks from three clips, 60 draws miss one of them about once in ten billion runs.
    for (int i = 0; i < 60; ++i) {
        m->PlayRandomAudioClip(m->listShootToZombies);
        // The newest voice is taken to be the last in the device's list.
        heard.insert(audio::AudioDevice::Get().Voices().back().clip.get());
    }
    // Equality of the sets fails both for an entry that never came up and for a clip from outside
    // the list.
    EXPECT_EQ(heard, list);
    m->PlayRandomAudioClip({});  // a designer's empty list plays nothing and does not crash
}

TEST_F(AudioFixture, PageSoundIsNotRestartedWhilePlaying) {
    SoundManager* m = MakeManager();
    scene->StartPending();
    m->PlayNextPageLevel();
    // Moves playback off zero, so a restart would show as the time falling back.
    scene->RunFrames(5, FrameTime);
    const float time = m->nextPageLevelAudioSource->PlaybackTime();
    m->PlayNextPageLevel();
    EXPECT_FLOAT_EQ(m->nextPageLevelAudioSource->PlaybackTime(), time);
}

// The fade: one second down from full volume, the new track at the silent midpoint, one second up.
TEST_F(AudioFixture, TrackChangeFadesOutSwitchesAndFadesIn) {
    SoundManager* m = MakeManager();
    scene->StartPending();
    m->PlayBackgroundSound(m->listMusicGamePlay);
    EXPECT_TRUE(m->MusicFading());
    scene->RunFor(0.5f, FrameTime);
    // Half of the one-second fall from 0.7 is 0.35; the tolerance covers frame rounding.
    EXPECT_NEAR(Music(*m).Volume(), 0.35f, 0.03f);
    EXPECT_EQ(Music(*m).Clip(), Clip("Sounds/music_menu"));
    scene->RunFor(0.52f, FrameTime);
    EXPECT_EQ(Music(*m).Clip(), Clip("Sounds/music_gameplay"));
    EXPECT_TRUE(Music(*m).IsPlaying());
    // At 1.02 s the rise is 0.02 s old, which gives about 0.7 * 0.02 = 0.014.
    EXPECT_LT(Music(*m).Volume(), 0.05f);
    scene->RunFor(1.0f, FrameTime);
    EXPECT_FLOAT_EQ(Music(*m).Volume(), 0.7f);
    scene->Tick(FrameTime);  // the routine ends at the wait after its last step
    EXPECT_FALSE(m->MusicFading());
}

TEST_F(AudioFixture, NewRequestBeforeTheMidpointCancelsTheFirstTrack) {
    SoundManager* m = MakeManager();
    scene->StartPending();
    m->PlayBackgroundSound(m->listMusicGamePlay);
    scene->RunFor(0.5f, FrameTime);
    m->PlayBackgroundSound(m->listMusicSelectLevel);
    // The first fade had reached about 0.35, so a volume near 0.7 shows that the second request
    // restarted it from the top.
    EXPECT_GT(Music(*m).Volume(), 0.65f);  // back to full and fading again
    std::set<const audio::AudioClip*> heard;
    // The clip is sampled after every frame, so the cancelled track would be caught even if it
    // were set for a single one.
    for (int i = 0; i < 150; ++i) {
        scene->Tick(FrameTime);
        heard.insert(Music(*m).Clip().get());
    }
    EXPECT_EQ(heard.count(Clip("Sounds/music_gameplay").get()), 0u);
    EXPECT_EQ(Music(*m).Clip(), Clip("Sounds/music_select"));
    EXPECT_FLOAT_EQ(Music(*m).Volume(), 0.7f);
}

TEST_F(AudioFixture, MusicSwitchOffFadesOutStopsAndClearsTheTrack) {
    SoundManager* m = MakeManager();
    scene->StartPending();
    m->SetMusicEnable(false);
    EXPECT_EQ(Prefs::Get().GetInt(SectionSettings::MusicKey, 1), 0);
    EXPECT_TRUE(Music(*m).IsPlaying());  // the switch alone changes nothing
    // The setter only stores the choice; this call makes the music follow it, so callers need
    // both, in this order.
    m->UpdateSoundBG();
    scene->RunFor(0.5f, FrameTime);
    EXPECT_TRUE(Music(*m).IsPlaying());
    scene->RunFor(0.52f, FrameTime);
    EXPECT_FALSE(Music(*m).IsPlaying());
    EXPECT_EQ(Music(*m).Clip(), nullptr);
    // Back on half a second later: the cleared clip means a direct start while the old fade goes on.
    scene->RunFor(0.5f, FrameTime);
    m->SetMusicEnable(true);
    m->UpdateSoundBG();
    EXPECT_TRUE(Music(*m).IsPlaying());
    EXPECT_EQ(Music(*m).Clip(), Clip("Sounds/music_menu"));
    // The old fade is 1.52 s old here, 0.52 s into its rise, so the volume is near 0.36. Another
    // 0.6 s takes it past the two-second end, back to 0.7.
    EXPECT_LT(Music(*m).Volume(), 0.5f);
    scene->RunFor(0.6f, FrameTime);
    EXPECT_FLOAT_EQ(Music(*m).Volume(), 0.7f);
}

TEST_F(AudioFixture, SecondManagerNeverTakesOver) {
    SoundManager* first = MakeManager();
    scene->StartPending();
    SoundManager* second = MakeManager();
    // A reference that turns empty once the object is destroyed; the raw pointer could not be
    // tested after the tick.
    engine::Ref<engine::Object> secondObject = &second->GetObject();
    EXPECT_EQ(SoundManager::Instance, first);
    scene->Tick(FrameTime);
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(SoundManager::Instance, first);
    int musicVoices = 0;
    // Looping voices of this scene stand for music here, so a second one would mean the extra
    // manager had started its own track.
    for (auto& v : audio::AudioDevice::Get().Voices())
        if (v.owner == scene.get() && v.loop) ++musicVoices;
    EXPECT_EQ(musicVoices, 1);
}

}  // namespace
}  // namespace game::test

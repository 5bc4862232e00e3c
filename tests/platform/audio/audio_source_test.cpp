// The silent device keeps the whole playback state, so these tests see what a listener would hear.

#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/audio/audio_device.h"
#include "platform/audio/register_components.h"
#include "platform/engine/json.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"

namespace {

// At this step the 0.5 s clip lasts 30 counted frames and the 0.25 s clip 15, which the frame
// counts in the tests are built on.
constexpr float Dt = 1.0f / 60.0f;

// A silent 16-bit mono WAV of `frames` samples at `rate`.
void WriteWav(const std::filesystem::path& file, int rate, int frames) {
    std::ofstream out(file, std::ios::binary);
    // Both helpers write the host's own bytes; WAV numbers are little-endian, so the header comes
    // out right on a little-endian host.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    // The RIFF size leaves out its own first 8 bytes: the remaining 36 of the 44 header bytes plus
    // two per sample, so 500 samples give 1036.
    out.write("RIFF", 4), u32(36 + frames * 2), out.write("WAVE", 4);
    // Format 1 is plain PCM. One 16-bit channel makes a frame 2 bytes, so the byte rate is twice
    // the sample rate: 2000 at 1000 Hz.
    out.write("fmt ", 4), u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out.write("data", 4), u32(frames * 2);
    for (int i = 0; i < frames; ++i) u16(0);
}

// Each test gets its own scene with one speaker object and two loaded clips, while the audio
// device and the resource root are shared by the whole process. The raw object and source pointers
// belong to the scene and dangle once it is reset.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() / ("dd_audio_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "sounds");
        WriteWav(root / "sounds/half.wav", 1000, 500);     // 0.5 s
        WriteWav(root / "sounds/quarter.wav", 1000, 250);  // 0.25 s
        std::ofstream(root / "sounds/broken.wav") << "not a wav file";
        engine::Resources::SetRoot(root);
        audio::RegisterComponents();
        scene = std::make_unique<engine::Scene>();
        object = scene->CreateObject("Speaker");
        source = object->AddComponent<audio::AudioSource>();
        half = audio::AudioClip::Load("Sounds/half");
        quarter = audio::AudioClip::Load("Sounds/quarter");
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use both clips
        // without checking them.
        ASSERT_TRUE(half && quarter);
    }
    void TearDown() override {
        scene.reset();
        std::filesystem::remove_all(root);
    }
    // Returns the first voice of this clip owned by the fixture's scene, or null. The owner check
    // matters because the device is shared and could hold voices of another scene.
    const audio::Voice* VoiceOf(const audio::AudioClipRef& clip) const {
        for (auto& v : audio::AudioDevice::Get().Voices())
            if (v.clip == clip && v.owner == scene.get()) return &v;
        return nullptr;
    }

    std::filesystem::path root;
    std::unique_ptr<engine::Scene> scene;
    engine::Object* object = nullptr;
    audio::AudioSource* source = nullptr;
    audio::AudioClipRef half, quarter;
};

TEST_F(AudioSourceTest, ClipPlaysForItsLengthThenStops) {
    EXPECT_FALSE(audio::AudioDevice::Get().IsReal());
    EXPECT_NEAR(half->Length(), 0.5f, 1e-6f);
    source->SetClip(half);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    scene->RunFrames(15, Dt);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->PlaybackTime(), 14 * Dt, 1e-4f);  // the starting frame is not counted
    // 31 frames have run by then, 30 of them counted: 30/60 s reaches the clip's 0.5 s, and the
    // playback time falls back to 0.
    scene->RunFrames(16, Dt);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->PlaybackTime(), 0.0f);
}

TEST_F(AudioSourceTest, LoopKeepsPlayingAndWraps) {
    source->SetClip(quarter);
    source->SetLoop(true);
    source->Play();
    scene->RunFrames(61, Dt);  // one second played: four times round
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->PlaybackTime(), 0.0f, 2 * Dt);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAtScaledVolumeAndEndByThemselves) {
    source->SetVolume(0.5f);
    source->SetClip(half);
    source->Play();
    source->PlayOneShot(quarter, 0.7f);
    source->PlayOneShot(quarter, 0.7f);
    source->PlayOneShot(half);
    EXPECT_EQ(source->OneShotsPlaying(), 3);
    EXPECT_TRUE(source->IsPlaying());  // one-shots leave the main clip alone
    const audio::Voice* shot = VoiceOf(quarter);
    ASSERT_NE(shot, nullptr);
    // The source's 0.5 times the shot's own 0.7.
    EXPECT_FLOAT_EQ(shot->volume, 0.35f);
    // Twenty frames are a third of a second at most: past the 0.25 s of the quarters, short of the
    // 0.5 s of the third shot.
    scene->RunFrames(20, Dt);
    EXPECT_EQ(source->OneShotsPlaying(), 1);  // the two quarters ended
    source->Stop();
    EXPECT_EQ(source->OneShotsPlaying(), 0);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, VolumeMuteAndClipChangesReachThePlayingVoice) {
    source->SetClip(half);
    source->Play();
    source->SetVolume(0.25f);
    EXPECT_FLOAT_EQ(VoiceOf(half)->volume, 0.25f);
    source->SetMute(true);
    EXPECT_FLOAT_EQ(VoiceOf(half)->volume, 0.0f);
    EXPECT_TRUE(source->IsPlaying());  // muted is still playing
    // Volumes above 1 are clamped: 3 reads back as 1.
    source->SetVolume(3.0f);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    source->SetClip(quarter);  // a new clip silences the old one
    EXPECT_EQ(VoiceOf(half), nullptr);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, InactiveObjectIsSilent) {
    source->SetClip(half);
    source->Play();
    source->PlayOneShot(quarter);
    object->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->OneShotsPlaying(), 0);
    // Starting a sound on an inactive object does nothing, rather than waiting for the object to
    // come back: once it is active again, one Play gives a count of 1, with no held-back shot
    // beside it.
    source->Play();
    source->PlayOneShot(quarter);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->OneShotsPlaying(), 0);
    // The scene going away takes its voices with it.
    object->SetActive(true);
    source->Play();
    const long long before = audio::AudioDevice::Get().PlayingCount(scene.get());
    EXPECT_EQ(before, 1);
    // The address is kept just as the device's key for the owner; after the reset it may be
    // compared but not dereferenced.
    const void* key = scene.get();
    scene.reset();
    EXPECT_EQ(audio::AudioDevice::Get().PlayingCount(key), 0);
}

TEST_F(AudioSourceTest, PausedGameStillLetsSoundsEnd) {
    scene->GetClock().timeScale = 0;
    source->PlayOneShot(quarter);
    // Game time stands still at scale 0, yet voices advance by the frame's real length, so 20
    // frames outlast the 0.25 s shot.
    scene->RunFrames(20, Dt);
    EXPECT_EQ(source->OneShotsPlaying(), 0);
}

TEST_F(AudioSourceTest, ClipsAreCachedAndBadFilesAreErrorLines) {
    EXPECT_EQ(audio::AudioClip::Load("Sounds/half"), half);
    engine::LogCapture log;
    EXPECT_EQ(audio::AudioClip::Load("Sounds/nope"), nullptr);
    EXPECT_EQ(audio::AudioClip::Load("Sounds/broken"), nullptr);
    EXPECT_EQ(audio::AudioClip::Load("../secret"), nullptr);
    EXPECT_TRUE(log.Contains("AUDIO: missing clip Sounds/nope"));
    EXPECT_TRUE(log.Contains("AUDIO: clip Sounds/broken is not a readable WAV file"));
    EXPECT_TRUE(log.Contains("AUDIO: refused clip path '../secret'"));
}

TEST_F(AudioSourceTest, TemplateFieldsLoadClipsAndPlayOnAwake) {
    engine::LogCapture log;
    auto doc = engine::Json::parse(R"({"version": 1, "root": {"name": "Radio", "children": [
        {"name": "On", "components": [{"type": "AudioSource", "clip": "Sounds/half", "loop": true, "volume": 0.4}]},
        {"name": "Off", "components": [{"type": "AudioSource", "clip": "Sounds/half", "playOnAwake": false}]},
        {"name": "Missing", "components": [{"type": "AudioSource", "clip": "Sounds/nope"}]}]}})");
    // "On" gives no playOnAwake and still starts, so the default is to play; this happens during
    // instantiation, before a frame has run. "Missing" keeps a null clip and stays silent.
    engine::Object* radio = scene->InstantiateJson(doc, nullptr, "test");
    ASSERT_NE(radio, nullptr);
    auto* on = radio->Find("On")->GetComponent<audio::AudioSource>();
    EXPECT_EQ(on->Clip(), half);
    EXPECT_TRUE(on->IsPlaying());
    EXPECT_TRUE(on->Loop());
    EXPECT_FLOAT_EQ(on->Volume(), 0.4f);
    EXPECT_FALSE(radio->Find("Off")->GetComponent<audio::AudioSource>()->IsPlaying());
    auto* missing = radio->Find("Missing")->GetComponent<audio::AudioSource>();
    EXPECT_EQ(missing->Clip(), nullptr);
    EXPECT_FALSE(missing->IsPlaying());
    EXPECT_TRUE(log.Contains("AUDIO: missing clip Sounds/nope"));
}

}  // namespace

#pragma once
// A sound manager built from inline JSON over the shipped clips, on a fresh in-memory store, with
// its sources on child objects as in the main scene.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "audio/sound_manager.h"
#include "core/game_boot.h"
#include "platform/audio/audio_device.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/store/prefs_store.h"
#include "save/prefs.h"

namespace game::test {

class AudioFixture : public ::testing::Test {
protected:
    static constexpr float Dt = 1.0f / 60.0f;

    void SetUp() override {
        ASSERT_TRUE(PrepareAssets(DD_ASSETS_DIR));
        Prefs::Use(store::PrefsStore::OpenInMemory());
        scene = std::make_unique<engine::Scene>();
        PrepareScene(*scene);
    }
    void TearDown() override { scene.reset(); }

    engine::Object* Make(const std::string& rootJson) {
        auto doc = engine::Json::parse(R"({"version": 1, "root": )" + rootJson + "}");
        return scene->InstantiateJson(doc, nullptr, "test");
    }

    // Creates the manager; Start runs with the first frame (or StartPending).
    SoundManager* MakeManager() {
        engine::Object* o = Make(R"({"name": "SoundManager",
            "components": [{"type": "SoundManager",
              "listMusicMainMenu": ["Sounds/music_menu"], "listMusicSelectLevel": ["Sounds/music_select"],
              "listMusicGamePlay": ["Sounds/music_gameplay"],
              "listShootToZombies": ["Sounds/zombie_hit_1", "Sounds/zombie_hit_2", "Sounds/zombie_hit_3"],
              "audioSource": "Effects", "backGroundSound": "Music", "nextPageLevelAudioSource": "NextPage",
              "win": "Sounds/win", "lose": "Sounds/lose"}],
            "children": [
              {"name": "Effects", "components": [{"type": "AudioSource", "playOnAwake": false}]},
              {"name": "Music", "components": [{"type": "AudioSource", "playOnAwake": false, "loop": true}]},
              {"name": "NextPage", "components": [{"type": "AudioSource", "clip": "Sounds/next_page",
                                                   "playOnAwake": false}]}]})");
        return o ? o->GetComponent<SoundManager>() : nullptr;
    }

    static audio::AudioClipRef Clip(const char* path) { return audio::AudioClip::Load(path); }
    audio::AudioSource& Music(SoundManager& m) { return *m.backGroundSound; }
    audio::AudioSource& Effects(SoundManager& m) { return *m.audioSource; }
    long long Started() const { return audio::AudioDevice::Get().StartedCount(); }

    engine::LogCapture log;
    std::unique_ptr<engine::Scene> scene;
};

}  // namespace game::test

#pragma once
// A sound manager built from inline JSON over the shipped clips in a scene of its own (no main
// scene), on a fresh in-memory store, with its sources on child objects as in the main scene.

#include <string>

#include "audio/sound_manager.h"
#include "platform/audio/audio_device.h"
#include "testkit/game_fixture.h"

namespace game::test {

class AudioFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        NewScene();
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
};

}  // namespace game::test

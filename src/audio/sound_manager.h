#pragma once
// Plays effects and music under the two stored switches: one-shot effects on one shared source,
// and per-screen music lists whose tracks change through a fade out and back in.

#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"

namespace game {

using audio::AudioClipRef;

// One sound that started: when (game time), what, on which source, at what volume.
struct PlayedSound {
    double time = 0;
    std::string clip;    // resource path
    std::string source;  // the playing source's object name
    float volume = 0;    // what it is heard at: the source's volume times the play's own scale
};

class SoundManager : public engine::Component {
public:
    static SoundManager* Instance;

    static constexpr float FullVolume = 0.7f;
    static constexpr float MusicFadeDuration = 2.0f;

    // Music lists per screen.
    std::vector<AudioClipRef> listMusicMainMenu;
    std::vector<AudioClipRef> listMusicSelectLevel;
    std::vector<AudioClipRef> listMusicGamePlay;
    // Voice lines of the win and lose pop-ups, and the arrow-hits-zombie sounds.
    std::vector<AudioClipRef> listDialogWin;
    std::vector<AudioClipRef> listDialogLose;
    std::vector<AudioClipRef> listShootToZombies;

    engine::Ref<audio::AudioSource> audioSource;      // shared one-shot effects
    engine::Ref<audio::AudioSource> backGroundSound;  // music
    engine::Ref<audio::AudioSource> nextPageLevelAudioSource;
    engine::Ref<audio::AudioSource> drawAudioSource;

    AudioClipRef hintButton, mainButton, playButton, sellecLevel, nextPageLv, openSetting, closeSetting;
    AudioClipRef shootBow, shootToChain, shootToBoss, charactorStun, win, lose;

    float volSound = FullVolume;

    static void Fields(engine::FieldList<SoundManager>& f);

    bool SoundEnable() const { return soundEnable; }
    void SetSoundEnable(bool value);  // stores the switch; starts and stops nothing
    bool MusicEnable() const { return musicEnable; }
    void SetMusicEnable(bool value);  // stores the switch; the caller then runs UpdateSoundBG

    // Once over the effects source at volSound; nothing while effects are off or without a clip.
    void PlayAudioClip(const AudioClipRef& audio);
    void PlayAudioClip(const std::string& resourcePath);
    void PlayRandomAudioClip(const std::vector<AudioClipRef>& listAudioClip);
    void PlayWin() { PlayRandomAudioClip(listDialogWin); }
    void PlayLose() { PlayRandomAudioClip(listDialogLose); }
    void PlayNextPageLevel();
    void PlayDraw();

    void PlayBackgroundSound(const std::vector<AudioClipRef>& listBg);
    void StopMusicSound();
    void UpdateSoundBG();
    void UpdateSoundBGPlay();
    void UpdateVolume();
    // Ads leave the game's audio as it is.
    void MuteSoundWhenAdsOpen() {}
    void PlaySoundWhenAdsClose() {}

    bool MusicFading() const { return coFadeBackgroundSound != 0 && _fadeRunning; }

    // What started playing, oldest first; the last MaxPlayed only, so a long session stays small.
    static constexpr size_t MaxPlayed = 4096;
    const std::deque<PlayedSound>& Played() const { return _played; }
    // Notes a sound that started on `source` at `scale` times that source's volume; the game's
    // own audio behaviours call it for the sources they play on.
    void NotePlayed(const AudioClipRef& clip, const audio::AudioSource& source, float scale = 1.0f);
    // Makes the random picks repeatable.
    void SeedRandom(uint32_t seed) { _random.seed(seed); }

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    using Action = std::function<void()>;

    engine::Routine IEFadeBackgroundSound(engine::Ref<audio::AudioSource> source, float duration, Action midpoint);
    void StartFade(Action midpoint);
    // A random track of the list on the music source, from its start.
    void StartTrack(const std::vector<AudioClipRef>& listBg);
    const AudioClipRef& Pick(const std::vector<AudioClipRef>& list);

    bool soundEnable = true;
    bool musicEnable = true;
    int coFadeBackgroundSound = 0;
    bool _fadeRunning = false;
    bool _duplicate = false;
    std::mt19937 _random{std::random_device{}()};
    std::deque<PlayedSound> _played;
};

}  // namespace game

/*
 * Runs the game's effects and music from one live instance, which Awake claims and OnDestroy
 * releases. Effects pass the soundEnable test, go to a source and are recorded through NotePlayed.
 * Music requests either start a track at once or hand StartFade an action, which the fade
 * coroutine runs at zero volume between fading out and fading in. Awake has to come before Start,
 * because Start picks between playing and stopping by the switch Awake loads.
 */
#include "audio/sound_manager.h"

#include <algorithm>

#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/scene.h"
#include "save/section_settings.h"

namespace game {

SoundManager* SoundManager::Instance = nullptr;

void SoundManager::Awake() {
    if (Instance && Instance != this) {
        // The first manager keeps the music it started; this copy must never act.
        _duplicate = true;
        GetScene().Destroy(&GetObject());
        return;
    }
    Instance = this;
    soundEnable = SectionSettings::SoundEnable();
    musicEnable = SectionSettings::MusicEnable();
}

void SoundManager::Start() {
    // The duplicate's Awake returned before loading the switches; going on here would start a
    // second music track beside the first manager's.
    if (_duplicate) return;
    volSound = FullVolume;
    if (backGroundSound) backGroundSound->SetVolume(FullVolume);
    UpdateSoundBG();
}

void SoundManager::OnDisable() {
    // Deactivation ends the hosted fade wherever it was.
    coFadeBackgroundSound = 0;
    _fadeRunning = false;
}

void SoundManager::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the manager that is still in
    // charge.
    if (Instance == this) Instance = nullptr;
}

void SoundManager::SetSoundEnable(bool value) {
    soundEnable = value;
    SectionSettings::SetSoundEnable(value);
}

void SoundManager::SetMusicEnable(bool value) {
    musicEnable = value;
    SectionSettings::SetMusicEnable(value);
}

// The list must not be empty: size() - 1 would wrap around to a huge index, so callers test for
// that first. The result refers into the list itself and lives only as long as it does.
const AudioClipRef& SoundManager::Pick(const std::vector<AudioClipRef>& list) {
    std::uniform_int_distribution<size_t> index(0, list.size() - 1);
    return list[index(_random)];
}

void SoundManager::NotePlayed(const AudioClipRef& clip, const audio::AudioSource& source, float scale) {
    if (!clip) return;
    // Dropping the oldest entry before adding keeps the record at MaxPlayed or fewer. The volume
    // stored is the product: a source at 0.5 playing at scale 0.7 is noted as 0.35, and a muted
    // one as 0.
    if (_played.size() >= MaxPlayed) _played.pop_front();
    _played.push_back(
        {Time().time, clip->Path(), source.GetObject().Name(), source.Mute() ? 0 : source.Volume() * scale});
}

void SoundManager::PlayAudioClip(const AudioClipRef& audio) {
    if (!soundEnable || !audio || !audioSource) return;
    audioSource->PlayOneShot(audio, volSound);
    NotePlayed(audio, *audioSource, volSound);
}

void SoundManager::PlayAudioClip(const std::string& resourcePath) {
    if (!soundEnable || resourcePath.empty()) return;
    PlayAudioClip(audio::AudioClip::Load(resourcePath));
}

void SoundManager::PlayRandomAudioClip(const std::vector<AudioClipRef>& listAudioClip) {
    // An empty list is a designer slip: play nothing rather than index past the end.
    if (!soundEnable || listAudioClip.empty()) return;
    PlayAudioClip(Pick(listAudioClip));
}

void SoundManager::PlayNextPageLevel() {
    // A call while the source is still sounding does nothing, so quick repeats neither restart the
    // clip nor add records.
    if (soundEnable && nextPageLevelAudioSource && !nextPageLevelAudioSource->IsPlaying()) {
        nextPageLevelAudioSource->Play();
        NotePlayed(nextPageLevelAudioSource->Clip(), *nextPageLevelAudioSource);
    }
}

void SoundManager::PlayDraw() {
    if (soundEnable && drawAudioSource && !drawAudioSource->IsPlaying()) {
        drawAudioSource->Play();
        NotePlayed(drawAudioSource->Clip(), *drawAudioSource);
    }
}

void SoundManager::PlayBackgroundSound(const std::vector<AudioClipRef>& listBg) {
    if (!musicEnable || !backGroundSound || listBg.empty()) return;
    if (!backGroundSound->Clip()) {
        // From silence the track starts at once; a fade still running is left to finish.
        StartTrack(listBg);
        return;
    }
    // The list is captured by value because the action runs frames after this call returns. The
    // source is tested again inside for the same reason.
    StartFade([this, listBg] {
        if (backGroundSound) StartTrack(listBg);
    });
}

void SoundManager::StartTrack(const std::vector<AudioClipRef>& listBg) {
    backGroundSound->SetClip(Pick(listBg));
    backGroundSound->Play();
    NotePlayed(backGroundSound->Clip(), *backGroundSound);
}

void SoundManager::StopMusicSound() {
    StartFade([this] {
        if (!backGroundSound) return;
        backGroundSound->Stop();
        backGroundSound->SetClip(nullptr);
    });
}

void SoundManager::UpdateSoundBG() {
    if (musicEnable)
        PlayBackgroundSound(listMusicMainMenu);
    else
        StopMusicSound();
}

void SoundManager::UpdateSoundBGPlay() {
    if (musicEnable)
        PlayBackgroundSound(listMusicGamePlay);
    else
        StopMusicSound();
}

void SoundManager::UpdateVolume() {
    volSound = FullVolume;
    if (backGroundSound) backGroundSound->SetVolume(volSound);
}

void SoundManager::StartFade(Action midpoint) {
    // One fade at a time: a newer request cancels the running one before its midpoint runs.
    if (coFadeBackgroundSound) StopRoutine(coFadeBackgroundSound);
    coFadeBackgroundSound = 0;
    _fadeRunning = true;
    int id = StartRoutine(IEFadeBackgroundSound(backGroundSound, MusicFadeDuration, std::move(midpoint)));
    // If the routine has already ended when StartRoutine returns, it has cleared _fadeRunning, and
    // storing its id would leave a stale one behind.
    if (_fadeRunning) coFadeBackgroundSound = id;
}

engine::Routine SoundManager::IEFadeBackgroundSound(engine::Ref<audio::AudioSource> source, float duration,
                                                    Action midpoint) {
    const float half = duration * 0.5f;
    float t = 0;
    // Each phase takes its first step in the frame it begins.
    while (t < half) {
        t += Time().deltaTime;
        // With a duration of 2, half is 1 second: at t = 0.25 the volume is 0.7 * 0.75 = 0.525.
        // The clamp keeps a long frame that overshoots half from giving a negative volume.
        if (source) source->SetVolume(volSound * (1 - std::clamp(t / half, 0.0f, 1.0f)));
        co_await engine::NextFrame();
    }
    if (source) source->SetVolume(0);
    // The track is changed or stopped here, while the source is at zero, so the cut is not heard.
    if (midpoint) midpoint();
    t = 0;
    while (t < half) {
        t += Time().deltaTime;
        if (source) source->SetVolume(std::clamp(t / half, 0.0f, 1.0f) * volSound);
        co_await engine::NextFrame();
    }
    if (source) source->SetVolume(FullVolume);
    // Clearing both marks makes MusicFading false and keeps the next StartFade from stopping a
    // routine that has ended.
    _fadeRunning = false;
    coFadeBackgroundSound = 0;
}

}  // namespace game

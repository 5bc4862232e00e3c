/*
 * Turns one component's settings into voices on the shared AudioDevice and holds only their ids.
 * _voice is the clip started by Play, or 0, and _oneShots lists the overlapping sounds with their
 * scales. The device retires ended voices by itself, so a held id can be stale: IsPlaying asks the
 * device, and PruneOneShots drops the dead entries. Voices are owned by the scene's address, the
 * key AudioSystem advances them by.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_system.h"
#include "platform/engine/object.h"

namespace audio {

void AudioSource::Awake() {
    // The scene's AudioSystem is what advances these voices, so it is asked for before this source
    // plays.
    AudioSystem::Of(GetScene());
}

void AudioSource::OnEnable() {
    if (_playOnAwake && _clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

void AudioSource::SetClip(AudioClipRef clip) {
    if (clip == _clip) return;
    AudioDevice::Get().Stop(_voice);
    _voice = 0;
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    auto& device = AudioDevice::Get();
    device.SetVolume(_voice, Effective(1));
    // A one-shot keeps its own scale: volume 0.5 and scale 0.4 give 0.2, or 0 while muted.
    for (auto& s : _oneShots) device.SetVolume(s.voice, Effective(s.scale));
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    // Sends the new level to live voices; _volume itself is kept, so unmuting brings the old level
    // back.
    SetVolume(_volume);
}

void AudioSource::Play() {
    auto& device = AudioDevice::Get();
    device.Stop(_voice);
    _voice = 0;
    // The old voice is already stopped, so a refused Play still ends the previous clip.
    if (!_clip || !Enabled() || !GetObject().ActiveInHierarchy()) return;
    _voice = device.Play(_clip, Effective(1), _loop, &GetScene());
}

void AudioSource::Stop() {
    auto& device = AudioDevice::Get();
    device.Stop(_voice);
    _voice = 0;
    for (auto& s : _oneShots) device.Stop(s.voice);
    _oneShots.clear();
}

void AudioSource::PlayOneShot(const AudioClipRef& clip, float volumeScale) {
    if (!clip || !Enabled() || !GetObject().ActiveInHierarchy()) return;
    PruneOneShots();
    int voice = AudioDevice::Get().Play(clip, Effective(volumeScale), false, &GetScene());
    if (voice) _oneShots.push_back({voice, volumeScale});
}

bool AudioSource::IsPlaying() const {
    return _voice != 0 && AudioDevice::Get().IsPlaying(_voice);
}

float AudioSource::PlaybackTime() const {
    return IsPlaying() ? AudioDevice::Get().Time(_voice) : 0.0f;
}

int AudioSource::OneShotsPlaying() const {
    PruneOneShots();
    return static_cast<int>(_oneShots.size());
}

// Const because OneShotsPlaying calls it, which is why _oneShots is mutable.
void AudioSource::PruneOneShots() const {
    std::erase_if(_oneShots, [](const OneShot& s) { return !AudioDevice::Get().IsPlaying(s.voice); });
}

}  // namespace audio

/*
 * Keeps the list of playing voices and, when a real output is open, pairs them with mixer
 * channels. Play adds a voice, Advance moves an owner's voices on and drops the ended ones, and
 * the stop calls drop them early. Ids count up from 1 and a dropped voice leaves the list, so
 * looking up an old id finds nothing.
 */
#include "platform/audio/audio_device.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/mixer_backend.h"

namespace audio {

AudioDevice& AudioDevice::Get() {
    static AudioDevice device;
    return device;
}

AudioDevice::AudioDevice() = default;
AudioDevice::~AudioDevice() = default;

bool AudioDevice::Open() {
    if (_mixer) return true;
    _mixer = MixerBackend::Open();
    return static_cast<bool>(_mixer);
}

void AudioDevice::Close() {
    // Without a channel, Advance ends a voice by its clip's length instead of asking the mixer.
    for (Voice& v : _voices) v.channel = -1;
    _mixer.reset();
}

int AudioDevice::Play(AudioClipRef clip, float volume, bool loop, const void* owner) {
    if (!clip) return 0;
    Voice v;
    v.id = _nextId++;
    v.volume = volume;
    v.loop = loop;
    v.owner = owner;
    if (_mixer) {
        // The new voice is not in the list yet, so retiring the channel's former voice cannot
        // remove it as well.
        v.channel = _mixer->Start(*clip, volume, loop);
        // The mixer only hands out a channel whose sound has ended: retire the voice that had it.
        if (v.channel >= 0) std::erase_if(_voices, [&](const Voice& o) { return o.channel == v.channel; });
    }
    v.clip = std::move(clip);
    _voices.push_back(std::move(v));
    ++_started;
    return _voices.back().id;
}

const Voice* AudioDevice::Find(int id) const {
    for (const Voice& v : _voices)
        if (v.id == id) return &v;
    return nullptr;
}

void AudioDevice::Stop(int id) {
    auto it = std::find_if(_voices.begin(), _voices.end(), [id](const Voice& v) { return v.id == id; });
    if (it == _voices.end()) return;
    if (_mixer) _mixer->Stop(it->channel);
    _voices.erase(it);
}

void AudioDevice::StopOwner(const void* owner) {
    std::erase_if(_voices, [&](const Voice& v) {
        if (v.owner != owner) return false;
        if (_mixer) _mixer->Stop(v.channel);
        return true;
    });
}

void AudioDevice::SetVolume(int id, float volume) {
    for (Voice& v : _voices)
        if (v.id == id) {
            v.volume = volume;
            if (_mixer) _mixer->SetVolume(v.channel, volume);
        }
}

float AudioDevice::Time(int id) const {
    const Voice* v = Find(id);
    return v ? v->time : 0.0f;
}

void AudioDevice::Advance(const void* owner, float dt) {
    std::erase_if(_voices, [&](Voice& v) {
        if (v.owner != owner) return false;
        // The first Advance after Play only clears the flag: with steps of 0.02 s the position is
        // 0 after the first call and 0.02 after the second.
        if (v.fresh) {
            v.fresh = false;
            return false;
        }
        const float length = v.clip->Length();
        v.time += dt;
        if (v.channel >= 0) {
            // The mixer knows when a sound ended; our clock only tells the position.
            if (v.loop && length > 0) v.time = std::fmod(v.time, length);
            return !_mixer || !_mixer->Playing(v.channel);
        }
        // A silent loop goes on until it is stopped. At 2.5 s a 2 s clip wraps to 0.5 s; a zero
        // length is skipped because fmod by 0 gives NaN.
        if (v.loop) {
            if (length > 0) v.time = std::fmod(v.time, length);
            return false;
        }
        return v.time >= length;
    });
}

void AudioDevice::SetPaused(bool paused) {
    if (paused == _paused) return;
    // The flag does not hold back Advance, so a caller that pauses must also stop advancing, or
    // the positions of the voices run on.
    _paused = paused;
    if (_mixer) _mixer->SetPaused(paused);
}

int AudioDevice::PlayingCount(const void* owner) const {
    return static_cast<int>(
        std::count_if(_voices.begin(), _voices.end(), [&](const Voice& v) { return v.owner == owner; }));
}

}  // namespace audio

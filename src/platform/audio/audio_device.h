#pragma once
// The process's audio output. It starts silent: voices keep their whole state (clip, volume, loop,
// position) and end when their clip runs out, so headless runs and tests behave like a real device
// without a sound card. OpenReal() adds the SDL_mixer output; only the windowed program calls it.

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace audio {

class MixerBackend;

// One playing sound. `owner` keys the voices of one scene so each scene advances only its own.
struct Voice {
    int id = 0;
    AudioClipRef clip;
    float volume = 1;
    bool loop = false;
    float time = 0;  // seconds into the clip
    const void* owner = nullptr;
    int channel = -1;   // mixer channel, -1 when silent
    bool fresh = true;  // started this frame: its first frame is not counted as played
};

class AudioDevice {
public:
    static AudioDevice& Get();

    // Opens the sound card through SDL_mixer; false (with a warning line) keeps the device silent.
    static bool OpenReal() { return Get().Open(); }
    // Ends the real output; playing voices go on silently. Called at program exit.
    static void CloseReal() { Get().Close(); }
    bool IsReal() const { return static_cast<bool>(_mixer); }

    // Starts a voice and returns its id (> 0); 0 for no clip.
    int Play(AudioClipRef clip, float volume, bool loop, const void* owner);
    void Stop(int id);
    void StopOwner(const void* owner);
    void SetVolume(int id, float volume);
    bool IsPlaying(int id) const { return Find(id) != nullptr; }
    float Time(int id) const;
    const Voice* Find(int id) const;

    // Moves the owner's voices on by dt seconds and retires those that ended.
    void Advance(const void* owner, float dt);
    // Holds every sound where it is (the game is paused), or lets them go on.
    void SetPaused(bool paused);
    bool Paused() const { return _paused; }

    const std::vector<Voice>& Voices() const { return _voices; }
    int PlayingCount(const void* owner) const;
    long long StartedCount() const { return _started; }  // every voice ever started

    ~AudioDevice();

private:
    AudioDevice();
    bool Open();
    void Close();

    std::vector<Voice> _voices;
    std::unique_ptr<MixerBackend> _mixer;
    int _nextId = 1;
    long long _started = 0;
    bool _paused = false;
};

}  // namespace audio

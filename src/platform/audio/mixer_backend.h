#pragma once
// The SDL_mixer side of the audio device: one chunk per clip file, one channel per voice, and more
// channels when every one is busy, so overlapping one-shots never cut each other off.

#include <map>
#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"

struct Mix_Chunk;

namespace audio {

class MixerBackend {
public:
    // Null, with a warning line, when no device can be opened.
    static std::unique_ptr<MixerBackend> Open();
    ~MixerBackend();

    // The channel now playing the clip, or -1 (with an error line) when it cannot be played.
    int Start(const AudioClip& clip, float volume, bool loop);
    void Stop(int channel);
    void SetVolume(int channel, float volume);
    bool Playing(int channel) const;  // a paused channel counts as playing
    void SetPaused(bool paused);      // every channel and the music

private:
    MixerBackend() = default;
    Mix_Chunk* ChunkFor(const AudioClip& clip);

    std::map<std::string, Mix_Chunk*> _chunks;  // by file; freed before the device closes
    int _channels = 0;
};

}  // namespace audio

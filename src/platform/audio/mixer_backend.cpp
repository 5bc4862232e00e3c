#include "platform/audio/mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/log.h"

namespace audio {
namespace {
constexpr int InitialChannels = 16;
constexpr int MaxChannels = 128;

int MixVolume(float volume) {
    // Maps 0..1 onto the mixer's 0..128, so 0.5 gives 64. The clamp matters because Mix_Volume
    // takes a negative value as a query and changes nothing.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<MixerBackend> MixerBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::Warning(std::string("AUDIO: no audio device (") + SDL_GetError() + "), playing silently");
        return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        engine::Log::Warning(std::string("AUDIO: cannot open the mixer (") + Mix_GetError() + "), playing silently");
        // The audio subsystem stays up, with no device open: shutting it down here waits on the
        // sound server's threads (a tenth of a second) before the first frame. The process's
        // exit ends it.
        return nullptr;
    }
    std::unique_ptr<MixerBackend> backend(new MixerBackend());
    backend->_channels = Mix_AllocateChannels(InitialChannels);
    return backend;
}

MixerBackend::~MixerBackend() {
    // Channels are halted before the chunks they play from are freed.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : _chunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerBackend::ChunkFor(const AudioClip& clip) {
    const std::string key = clip.File().string();
    if (auto it = _chunks.find(key); it != _chunks.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(key.c_str());
    if (!chunk) engine::Log::Error("AUDIO: the mixer cannot decode " + clip.Path() + " (" + Mix_GetError() + ")");
    _chunks.emplace(key, chunk);  // a failure is remembered too, so it is reported once
    return chunk;
}

int MixerBackend::Start(const AudioClip& clip, float volume, bool loop) {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return -1;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 && _channels < MaxChannels) {
        // Doubles the channels, 16 to 32, 64 and then 128, and tries once more.
        _channels = Mix_AllocateChannels(std::min(_channels * 2, MaxChannels));
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0) return -1;  // every channel busy at the cap: this one-shot is dropped
    // A channel keeps its volume between sounds, so a reused one has to be set again.
    Mix_Volume(channel, MixVolume(volume));
    return channel;
}

void MixerBackend::Stop(int channel) {
    // SDL_mixer reads -1 as every channel, so without this test stopping a silent voice would halt
    // all sounds. SetVolume and Playing guard against the same.
    if (channel >= 0) Mix_HaltChannel(channel);
}

void MixerBackend::SetVolume(int channel, float volume) {
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

bool MixerBackend::Playing(int channel) const {
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerBackend::SetPaused(bool paused) {
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

}  // namespace audio

/*
 * Turns a resource path into a shared clip, reading only enough of the WAV header to know its
 * rate, channels and length. A load passes the path check, then the cache, then the file checks,
 * and only a clip that gets through them all is cached, so a failed load is tried afresh on the
 * next call. Loading and unloading work on one process-wide map.
 */
#include "platform/audio/audio_clip.h"

#include <cstdint>
#include <fstream>
#include <map>

#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/files/read_file.h"

namespace audio {
namespace {

// Keyed by the resolved file, so a test that points the resources at another folder gets its own clips.
std::map<std::string, AudioClipRef, std::less<>>& Cache() {
    static std::map<std::string, AudioClipRef, std::less<>> cache;
    return cache;
}

// WAV numbers are little-endian: bytes 44 AC 00 00 give 0xAC44, which is 44100. The top byte is
// widened to unsigned first, because 128 or more shifted by 24 does not fit an int.
uint32_t U32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t U16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

struct WavInfo {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    // -1 means no data chunk was found, which keeps it apart from an empty one of 0 bytes, which
    // is accepted.
    long long dataBytes = -1;
};

// Walks the RIFF chunks for "fmt " and "data"; only the header is read, the mixer decodes the rest.
bool ReadWavInfo(std::ifstream& in, WavInfo& info) {
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), 12)) return false;
    if (std::string(reinterpret_cast<char*>(riff), 4) != "RIFF" ||
        std::string(reinterpret_cast<char*>(riff) + 8, 4) != "WAVE")
        return false;
    unsigned char head[8];
    while (in.read(reinterpret_cast<char*>(head), 8)) {
        std::string id(reinterpret_cast<char*>(head), 4);
        uint32_t size = U32(head + 4);
        if (id == "fmt ") {
            if (size < 16) return false;
            unsigned char fmt[16];
            if (!in.read(reinterpret_cast<char*>(fmt), 16)) return false;
            info.channels = U16(fmt + 2);
            info.sampleRate = static_cast<int>(U32(fmt + 4));
            info.bitsPerSample = U16(fmt + 14);
            // 16 bytes of the chunk are already read. RIFF pads odd chunks to an even length, so a
            // size of 18 skips 2 more bytes and a size of 17 also skips 2.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (id == "data") {
            info.dataBytes = size;
            // The walk ends here, so "fmt " must come before "data"; otherwise channels is still 0
            // and the check below rejects the file.
            break;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    // At least 8 bits and one channel keep the divisor of the frame count in Load above zero.
    return info.dataBytes >= 0 && info.channels > 0 && info.sampleRate > 0 && info.bitsPerSample >= 8;
}

}  // namespace

AudioClipRef AudioClip::Load(std::string_view resourcePath) {
    const std::string path(resourcePath);
    if (path.empty() || path.find("..") != std::string::npos || path.front() == '/') {
        engine::Log::Error("AUDIO: refused clip path '" + path + "'");
        return nullptr;
    }
    std::filesystem::path file = engine::Resources::FileFor(path, ".wav");
    auto& cache = Cache();
    // A hit returns before the file is looked at, so a cached clip stays available even if its
    // file has changed or gone.
    if (auto it = cache.find(file.string()); it != cache.end()) return it->second;

    // The mixer opens the file by name later; a FIFO there would hold it for good.
    std::string why;
    if (!files::IsRegularFile(file, why)) {
        engine::Log::Error(why == "is missing" ? "AUDIO: missing clip " + path : "AUDIO: clip " + path + " " + why);
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::Error("AUDIO: missing clip " + path);
        return nullptr;
    }
    WavInfo info;
    if (!ReadWavInfo(in, info)) {
        engine::Log::Error("AUDIO: clip " + path + " is not a readable WAV file");
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->_path = path;
    clip->_file = file;
    clip->_sampleRate = info.sampleRate;
    clip->_channels = info.channels;
    // A frame holds one sample for each channel: 176400 bytes of 16-bit stereo at 4 bytes a frame
    // make 44100 frames.
    clip->_frames = info.dataBytes / (static_cast<long long>(info.channels) * (info.bitsPerSample / 8));
    cache.emplace(file.string(), clip);
    return clip;
}

void AudioClip::UnloadUnused() {
    // A count of 1 is the cache's own reference.
    std::erase_if(Cache(), [](auto& kv) { return kv.second.use_count() == 1; });
}

}  // namespace audio

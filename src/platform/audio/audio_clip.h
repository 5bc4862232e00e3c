#pragma once
// A sound loaded by resource path ("Sounds/win" is assets/sounds/win.wav), decoded once and shared.
// Designer fields hold clips as their resource path; a path that names no readable file is an
// error line and reads as no clip.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace audio {

class AudioClip {
public:
    // The cached clip, or null with an "AUDIO: ..." error line when the file is missing or unreadable.
    static std::shared_ptr<const AudioClip> Load(std::string_view resourcePath);
    // Forgets clips that nothing else holds.
    static void UnloadUnused();

    const std::string& Path() const { return _path; }  // the resource path it was loaded by
    const std::filesystem::path& File() const { return _file; }
    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    long long Frames() const { return _frames; }
    float Length() const { return _sampleRate > 0 ? static_cast<float>(_frames) / _sampleRate : 0.0f; }

private:
    std::string _path;
    std::filesystem::path _file;
    int _sampleRate = 0;
    int _channels = 0;
    long long _frames = 0;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace audio

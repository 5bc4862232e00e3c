#pragma once
// Plays a video file on a thread of its own with FFmpeg: decodes, converts each frame to RGBA
// (scaled down to a width cap) and puts it into a frame slot at the clip's own frame rate,
// starting over at the end when looping. A file that cannot be played is an error line once.

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/render/video_image.h"
#include "platform/services/video_stream.h"

namespace services {

namespace ffmpeg {
// FFmpeg as a video backend: the clip check and the decoder below.
VideoBackend Backend();
// Makes it the video backend now (a program that links FFmpeg itself, such as the tests).
void Install();
// Empty when the file holds a video stream of which a frame decodes; else why not.
std::string CheckPlayable(const std::filesystem::path& file);
}  // namespace ffmpeg

class VideoDecoder : public VideoStream {
public:
    VideoDecoder(std::filesystem::path file, std::shared_ptr<render::FrameSlot> slot, bool loop, int maxWidth = 480);
    ~VideoDecoder() override;  // stops and joins
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    bool Finished() const override { return _finished; }
    bool Failed() const override { return _failed; }
    long FramesShown() const override { return _frames; }
    double FrameRate() const override { return _fps; }

private:
    void Run();
    bool Play();  // false on an error; true at a normal end
    // Waits until `seconds` after the clip's start; false when asked to stop meanwhile.
    bool WaitUntil(std::chrono::steady_clock::time_point at);

    const std::filesystem::path _file;
    const std::shared_ptr<render::FrameSlot> _slot;
    const bool _loop;
    const int _maxWidth;
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _stop = false;
    std::atomic<bool> _finished{false}, _failed{false};
    std::atomic<long> _frames{0};
    std::atomic<double> _fps{0};
    std::thread _thread;
};

}  // namespace services

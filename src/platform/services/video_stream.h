#pragma once
// A video playing into a frame slot, and the backend that opens one. The backend is the program's
// to plug in (the game's is FFmpeg, platform/services/ffmpeg/, loaded as a module on first use). A
// program that plugs in none, such as the level tools, plays no video and links no video library.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/video_image.h"

namespace services {

// Plays on a thread of its own at the clip's frame rate; destroying it stops and joins.
class VideoStream {
public:
    virtual ~VideoStream() = default;
    virtual bool Finished() const = 0;
    virtual bool Failed() const = 0;
    virtual long FramesShown() const = 0;
    virtual double FrameRate() const = 0;
};

struct VideoBackend {
    // Empty when the file holds a video stream of which a frame decodes; else why not.
    std::string (*check)(const std::filesystem::path& file) = nullptr;
    // Starts `file` into `slot`, scaled down to `maxWidth`, starting over at the end when `loop`.
    std::unique_ptr<VideoStream> (*open)(const std::filesystem::path& file, std::shared_ptr<render::FrameSlot> slot,
                                         bool loop, int maxWidth) = nullptr;

    // At start, before any service thread runs.
    static void Use(VideoBackend backend);
    // A backend made on first use, such as one in a loadable module, so that a run that plays no
    // clip never loads its libraries: `load` runs once, on the first check or open, on whichever
    // thread asks first. At start, in place of Use.
    static void UseOnFirstUse(VideoBackend (*load)());
};

// Through the backend; without one every file is refused with that reason.
std::string CheckPlayableVideo(const std::filesystem::path& file);
// Null, with an error line, without a backend.
std::unique_ptr<VideoStream> OpenVideo(const std::filesystem::path& file, std::shared_ptr<render::FrameSlot> slot,
                                       bool loop, int maxWidth = 480);

}  // namespace services

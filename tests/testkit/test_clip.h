#pragma once
// Encodes a short test clip with libavcodec (MPEG-4 Visual in an MP4 file): a solid colour with
// a white bar moving across it, so a decoded frame is easy to recognise in a screenshot.

#include <string>

namespace testkit {

struct ClipColor {
    int r = 0, g = 0, b = 0;
};

// The file's bytes, or empty when FFmpeg could not make it.
std::string EncodeTestClip(const std::string& path, ClipColor color, int width = 160, int height = 96, int frames = 12,
                           int fps = 12);

}  // namespace testkit

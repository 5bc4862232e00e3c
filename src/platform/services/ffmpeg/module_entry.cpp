// The entry of the video module (drommeldash-video.so): what the game looks up after loading it.
// The module holds only the decoder and FFmpeg; everything else it uses is the program's own.

#include "platform/services/ffmpeg/video_decoder.h"

extern "C" __attribute__((visibility("default"))) services::VideoBackend dd_video_backend() {
    return services::ffmpeg::Backend();
}

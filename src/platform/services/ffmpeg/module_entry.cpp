// The entry of the video module (drommeldash-video.so): what the game looks up after loading it.
// The module holds only the decoder and FFmpeg; everything else it uses is the program's own.
// The backend is handed back through a pointer: a C entry returns no C++ type.

#include "platform/services/ffmpeg/video_decoder.h"

extern "C" __attribute__((visibility("default"))) void dd_video_backend(services::VideoBackend* out) {
    *out = services::ffmpeg::Backend();
}

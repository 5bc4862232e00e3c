// Fuzzes the check a downloaded promotion clip passes before it is kept: the bytes become a file
// and go through FFmpeg's probing, demuxing and decoding of the first frame. Any bytes give a
// verdict (playable, or why not), never a crash or a hang.

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

extern "C" {
#include <libavutil/log.h>
}

#include "platform/services/ffmpeg/video_decoder.h"

namespace fs = std::filesystem;

namespace {

fs::path& Folder() {
    static fs::path folder;
    return folder;
}

void RemoveFolder() {
    std::error_code ec;
    if (!Folder().empty()) fs::remove_all(Folder(), ec);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string pattern = (fs::temp_directory_path() / "dd_fuzz_clip_XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("clip_check: mkdtemp");
        std::abort();
    }
    Folder() = pattern;
    std::atexit(RemoveFolder);
    if (!std::getenv("DD_FUZZ_LOG")) av_log_set_level(AV_LOG_QUIET);  // FFmpeg's complaints are expected
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Named as the game names its clips, so the probe sees the same extension.
    fs::path file = Folder() / "cache1.mp4";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::string verdict = services::ffmpeg::CheckPlayable(file);
    (void)verdict;
    return 0;
}

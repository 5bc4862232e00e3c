/*
 * Looks for the video module in two places, loads it and lets its entry function fill in the
 * backend; this happens once, on whichever thread first checks or opens a clip.
 */
#include "platform/services/video_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/files/program_folder.h"
#include "platform/services/thread_log.h"
#include "platform/services/video_stream.h"

namespace services::video_module {
namespace {

// Beside the program (a build tree), then where an install puts it.
std::vector<std::filesystem::path> Candidates() {
    const std::filesystem::path dir = files::ProgramFolder();
    if (dir.empty()) return {};
    return {dir / FileName, dir.parent_path() / "lib" / "drommeldash" / FileName};
}

VideoBackend Load() {
    // Holds the last load failure. A candidate that is merely absent leaves it alone, so a broken
    // first file is still reported when the second is missing.
    std::string why = "not found";
    for (const std::filesystem::path& file : Candidates()) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        // Loaded for good: its decoders may play until the program ends.
        void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            const char* e = dlerror();
            why = e ? e : "it does not load";
            continue;
        }
        auto entry = reinterpret_cast<void (*)(VideoBackend*)>(dlsym(module, "dd_video_backend"));
        if (!entry) {
            why = file.filename().string() + " has no video backend";
            continue;
        }
        VideoBackend backend;
        entry(&backend);
        return backend;
    }
    // The first request may come from a service thread, so the line goes through ThreadLog.
    ThreadLog::Error(std::string("VIDEO: no video module (") + FileName + "): " + why + "; clips are not played");
    // The loader is not asked again; these null functions make later requests refuse.
    return {};
}

}  // namespace

void UseOnFirstUse() {
    VideoBackend::UseOnFirstUse(&Load);
}

}  // namespace services::video_module

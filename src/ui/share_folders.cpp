#include "ui/share_folders.h"

#include <unistd.h>

#include <string>
#include <system_error>

#include "platform/services/folders.h"

namespace game {

std::filesystem::path ShareCacheFolder() {
    const std::filesystem::path base = services::Folders::Base("XDG_CACHE_HOME", ".cache");
    // Without a home the picture is still a passing file: the temporary folder holds it, never
    // the folder the game happened to be started in.
    if (base.empty()) return std::filesystem::temp_directory_path() / ("drommeldash-" + std::to_string(::getuid()));
    return base / "drommeldash";
}

std::filesystem::path SavedPicturesFolder() {
    const std::filesystem::path base = services::Folders::UserDir("PICTURES", "Pictures");
    return base.empty() ? base : base / "Drommeldash";
}

std::filesystem::path UniquePictureName(const std::filesystem::path& folder) {
    for (int i = 1;; ++i) {
        auto candidate = folder / ("Drommeldash " + std::to_string(i) + ".png");
        std::error_code ec;
        // With 1 and 2 taken the result is 3. If the check itself fails, exists returns false, so
        // the loop ends and the caller's copy meets the error.
        if (!std::filesystem::exists(candidate, ec)) return candidate;
    }
}

}  // namespace game

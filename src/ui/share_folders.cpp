/*
 * Builds the desktop paths for shared pictures from the environment, and picks a file name that is
 * still free.
 */
#include "ui/share_folders.h"

#include <cstdlib>
#include <string>

namespace game {
namespace {

std::filesystem::path FromEnvironment(const char* variable, const char* homeRelative) {
    // An empty or relative value counts as unset. A valid one is used as it is, without
    // homeRelative.
    if (const char* v = std::getenv(variable); v && *v && std::filesystem::path(v).is_absolute()) return v;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / homeRelative;
}

}  // namespace

std::filesystem::path ShareCacheFolder() {
    return FromEnvironment("XDG_CACHE_HOME", ".cache") / "drommeldash";
}

std::filesystem::path SavedPicturesFolder() {
    return FromEnvironment("XDG_PICTURES_DIR", "Pictures") / "Drommeldash";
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

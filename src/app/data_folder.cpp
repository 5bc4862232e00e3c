/*
 * Picks both folders from the environment, with a fixed fallback for each.
 */
#include "app/data_folder.h"

#include <cstdlib>

namespace app {

std::filesystem::path DataFolder(const std::string& overrideDir) {
    if (!overrideDir.empty()) return overrideDir;
    // An empty variable counts as unset: with XDG_DATA_HOME="" and HOME=/home/u the result is
    // /home/u/.local/share/drommeldash.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "drommeldash";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "drommeldash";
    // Relative, so it depends on the working directory.
    return std::filesystem::path(".drommeldash");
}

std::filesystem::path AssetsFolder() {
    if (const char* env = std::getenv("DROMMELDASH_ASSETS"); env && *env) return env;
    return DD_ASSETS_DIR;
}

}  // namespace app

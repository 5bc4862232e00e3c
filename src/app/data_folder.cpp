#include "app/data_folder.h"

#include <cstdlib>

#include "platform/services/folders.h"

namespace app {

std::filesystem::path DataFolder(const std::string& overrideDir) {
    if (!overrideDir.empty()) return overrideDir;
    const std::filesystem::path base = services::Folders::Base("XDG_DATA_HOME", ".local/share");
    return base.empty() ? base : base / "drommeldash";
}

bool AssetsFromEnvironment() {
    const char* env = std::getenv("DROMMELDASH_ASSETS");
    return env && *env;
}

std::filesystem::path AssetsFolder() {
    if (AssetsFromEnvironment()) return std::getenv("DROMMELDASH_ASSETS");
    return DD_ASSETS_DIR;
}

}  // namespace app

/*
 * Decides where the program keeps its files and where its shipped assets are read from.
 * AssetsCandidates builds an ordered list from paths alone, without looking at the disk.
 * FindAssets then takes the first folder that holds the main scene, unless the environment names
 * one, which is taken unchecked. When none fits, folder stays empty and problem carries the
 * message.
 */
#include "app/data_folder.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "platform/services/folders.h"

namespace app {
namespace {

// The error-code form makes a folder that cannot be read count as a miss instead of throwing.
bool HoldsTheGame(const std::filesystem::path& folder) {
    std::error_code ec;
    return std::filesystem::is_regular_file(folder / "scenes" / "Main.json", ec);
}

// Two spellings of one folder (a trailing slash, `bin/..`) are one candidate; links are left as they
// are, so the folder named in a message is the one the player can find.
std::filesystem::path Tidy(const std::filesystem::path& folder) {
    std::filesystem::path p = folder.lexically_normal();
    // "a/b/" has an empty file name and becomes "a/b"; a bare root stays as it is.
    if (!p.has_filename() && p.has_parent_path() && p != p.root_path()) p = p.parent_path();
    return p;
}

}  // namespace

std::filesystem::path DataFolder(const std::string& overrideDir) {
    if (!overrideDir.empty()) return overrideDir;
    const std::filesystem::path base = services::Folders::Base("XDG_DATA_HOME", ".local/share");
    // An empty base stays empty; joining would give a relative folder under the working directory.
    return base.empty() ? base : base / "drommeldash";
}

std::vector<std::filesystem::path> AssetsCandidates(const std::filesystem::path& binaryFolder) {
    std::vector<std::filesystem::path> candidates;
    auto add = [&](const std::filesystem::path& folder) {
        const std::filesystem::path tidy = Tidy(folder);
        if (std::find(candidates.begin(), candidates.end(), tidy) == candidates.end()) candidates.push_back(tidy);
    };
    const bool inBuildTree = !binaryFolder.empty() && Tidy(binaryFolder) == Tidy(DD_BUILD_BINARY_DIR);
    if (inBuildTree) add(DD_ASSETS_DIR);
    if (!binaryFolder.empty()) add(binaryFolder / DD_BINARY_TO_ASSETS);
    add(DD_INSTALLED_ASSETS_DIR);
    add(DD_ASSETS_DIR);
    return candidates;
}

AssetsChoice FindAssets(const std::vector<std::filesystem::path>& candidates) {
    AssetsChoice choice;
    // A variable set to nothing counts as unset.
    if (const char* env = std::getenv("DROMMELDASH_ASSETS"); env && *env) {
        choice.folder = env;
        choice.fromEnvironment = true;
        return choice;
    }
    for (const std::filesystem::path& folder : candidates)
        if (HoldsTheGame(folder)) {
            choice.folder = folder;
            return choice;
        }
    std::string looked;
    // Three folders read as "a, b and c".
    for (size_t i = 0; i < candidates.size(); ++i)
        looked += (i == 0 ? "" : i + 1 == candidates.size() ? " and " : ", ") + candidates[i].string();
    choice.problem = "no assets folder with scenes/Main.json in " + looked +
                     "; reinstall the game, or point DROMMELDASH_ASSETS at the game's assets folder";
    return choice;
}

}  // namespace app

#pragma once
// The game's assets with some levels stood in for by fixture files: a folder of links to the
// game's own folders, whose levels folder links every level but those replaced. For tests of what
// the game does with a level none of its own levels is (one without a stored hint).

#include <filesystem>
#include <map>

namespace testkit {

inline std::filesystem::path AssetsWithLevels(const std::filesystem::path& folder,
                                              const std::map<int, std::filesystem::path>& levels) {
    namespace fs = std::filesystem;
    const fs::path game = DD_ASSETS_DIR;
    fs::create_directories(folder / "levels");
    for (const auto& entry : fs::directory_iterator(game))
        if (entry.path().filename() != "levels") fs::create_directory_symlink(entry.path(), folder / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(game / "levels")) {
        const std::string name = entry.path().filename().string();
        bool replaced = false;
        for (const auto& [n, file] : levels) replaced = replaced || name == "Level_" + std::to_string(n) + ".json";
        if (!replaced) fs::create_symlink(entry.path(), folder / "levels" / name);
    }
    for (const auto& [n, file] : levels) fs::create_symlink(file, folder / "levels" / ("Level_" + std::to_string(n) + ".json"));
    return folder;
}

}  // namespace testkit

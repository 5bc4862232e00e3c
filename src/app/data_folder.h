#pragma once
// Where the program keeps its files and finds its shipped assets.

#include <filesystem>
#include <string>

namespace app {

// --data-dir when given, else $XDG_DATA_HOME/drommeldash (when absolute), else
// ~/.local/share/drommeldash. Empty when there is no home folder to put it in.
std::filesystem::path DataFolder(const std::string& overrideDir);
// DROMMELDASH_ASSETS when set, else the assets folder the build was made from.
std::filesystem::path AssetsFolder();
bool AssetsFromEnvironment();

}  // namespace app

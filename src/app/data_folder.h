#pragma once
// Where the program keeps its files and finds its shipped assets.

#include <filesystem>
#include <string>
#include <vector>

namespace app {

// --data-dir when given, else $XDG_DATA_HOME/drommeldash (when absolute), else
// ~/.local/share/drommeldash. Empty when there is no home folder to put it in.
std::filesystem::path DataFolder(const std::string& overrideDir);

// The folders the shipped assets may be in, in the order they are tried, for a program whose
// binary is in `binaryFolder`: the build's source tree first when the binary is where the build put
// it (a developer's run, which must see the assets being edited rather than an older installed
// copy), then beside the binary as installed (`<bin>/../share/drommeldash`, so a moved or staged
// install finds its own), then under the install prefix, and the source tree last.
std::vector<std::filesystem::path> AssetsCandidates(const std::filesystem::path& binaryFolder);

struct AssetsChoice {
    std::filesystem::path folder;
    bool fromEnvironment = false;  // DROMMELDASH_ASSETS named it: used as it is, nothing else tried
    std::string problem;           // no candidate holds the game's assets: where it looked
};

// DROMMELDASH_ASSETS when set, else the first candidate holding scenes/Main.json.
AssetsChoice FindAssets(const std::vector<std::filesystem::path>& candidates);

}  // namespace app

#pragma once
// What the program checks before it builds the game, so that a broken install or a missing
// display is one error line that names the cause and the fix, not a game without a scene, without
// words, or without a window anyone can see.

#include <filesystem>
#include <string>

namespace app {

// Empty when the assets folder holds the main scene and a font the text can be drawn with; else
// what is wrong, the folder searched and what to do about it. `fromEnvironment`: the folder came
// from DROMMELDASH_ASSETS rather than from the build.
std::string AssetsProblem(const std::filesystem::path& folder, bool fromEnvironment);

// Empty when SDL can show a window on a real display; else why not, with the --headless advice.
// SDL falls back to its off-screen driver when no display answers, and a window there is seen by
// no one: only a player who asked for that driver by name gets it.
// `driver`, when given, gets the name of the video driver SDL chose.
std::string DisplayProblem(std::string* driver = nullptr);

}  // namespace app

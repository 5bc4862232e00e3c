#pragma once
// Where a shared picture goes on a desktop: the cache folder for the picture handed to the share
// panel, the pictures folder for the copies the player keeps.

#include <filesystem>

namespace game {

// $XDG_CACHE_HOME/drommeldash, or ~/.cache/drommeldash when it is unset.
std::filesystem::path ShareCacheFolder();
// $XDG_PICTURES_DIR/Drommeldash, or ~/Pictures/Drommeldash when it is unset.
std::filesystem::path SavedPicturesFolder();
// A name in `folder` no file has yet: "Drommeldash 1.png", "Drommeldash 2.png", ...
std::filesystem::path UniquePictureName(const std::filesystem::path& folder);

}  // namespace game

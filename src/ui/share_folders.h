#pragma once
// Where a shared picture goes on a desktop: the cache folder for the picture handed to the share
// panel, the pictures folder for the copies the player keeps.

#include <filesystem>

namespace game {

// $XDG_CACHE_HOME/drommeldash (when absolute), else ~/.cache/drommeldash, else (no home at all)
// drommeldash-UID in the temporary folder.
std::filesystem::path ShareCacheFolder();
// The user's pictures folder as xdg-user-dir finds it (user-dirs.dirs, then $XDG_PICTURES_DIR,
// then ~/Pictures), with Drommeldash under it. Empty when there is no home folder.
std::filesystem::path SavedPicturesFolder();
// A name in `folder` no file has yet: "Drommeldash 1.png", "Drommeldash 2.png", ...
std::filesystem::path UniquePictureName(const std::filesystem::path& folder);

}  // namespace game

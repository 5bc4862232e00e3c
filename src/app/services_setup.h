#pragma once
// Picks the services the game talks to: the local ad networks with their settings, analytics and
// revenue files, the push inbox and the remote configuration source, all in the data folder.

#include <filesystem>

#include "app/options.h"

namespace app {

void SetUpServices(const Options& options, const std::filesystem::path& dataFolder,
                   const std::filesystem::path& assetsFolder);

}  // namespace app

#pragma once
// Reads a whole data file into memory. A path that is missing, a folder or unreadable is a
// reason string for the caller's error line, never an exception.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The file's bytes, or nothing with `why` set ("is a folder", "cannot be opened", ...).
std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::string& why);

}  // namespace engine

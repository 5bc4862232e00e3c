#pragma once
// Reading data files: the whole file into memory, and a look at JSON text before it is parsed.
// A path that is missing, a folder, a FIFO or a device, unreadable or too large is a reason string
// for the caller's error line, never an exception.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The largest scene, level or template comes to well under a megabyte.
constexpr size_t MaxDataFileBytes = 16u << 20;

// The file's bytes, or nothing with `why` set ("is a folder", "cannot be opened", ...).
std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::string& why);

// The JSON parser recurses once per open bracket, so a file of a few hundred kilobytes of "[[[["
// would run it off the stack. Data files nest far less than this.
constexpr int MaxJsonNesting = 512;
// True when lists and objects in `text` nest deeper than `limit` (brackets inside strings do not count).
bool NestsTooDeep(std::string_view text, int limit = MaxJsonNesting);

}  // namespace engine

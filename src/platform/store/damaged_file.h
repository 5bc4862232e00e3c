#pragma once
// Setting a damaged database aside: the file keeps its bytes under a new name beside the original,
// so whatever it still holds can be looked at later, and the original name is free for a fresh store.

#include <filesystem>
#include <optional>
#include <string>

namespace store {

// Renames file to "<name>.damaged-<UTC time>" (with "-2", "-3"... when that name is taken), together
// with its journals "-wal" and "-journal" when they hold anything. Returns the new path of the main
// file, or nothing with the reason in error when a rename failed. Nothing is ever deleted.
std::optional<std::filesystem::path> MoveAsideDamaged(const std::filesystem::path& file, std::string& error);

}  // namespace store

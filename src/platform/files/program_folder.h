#pragma once
// Where the running program lies, for what it finds beside itself (its assets, its video module).

#include <filesystem>

namespace files {

// The folder the running binary is in (from /proc/self/exe); empty when it cannot be told.
std::filesystem::path ProgramFolder();

}  // namespace files

#pragma once
// Reading a file the game did not make itself (settings, scripts, levels, inbox messages, clips):
// only a regular file is read, and never more than a cap. A FIFO would block the open or the read
// forever and a device such as /dev/zero would fill memory, so both are refused with a reason.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace files {

enum class Links { Follow, Refuse };

// The file's bytes, or nothing with `why` set for the caller's error line ("is missing",
// "is a FIFO, not a regular file", "is larger than 1048576 bytes", ...).
std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, size_t maxBytes, std::string& why,
                                           Links links = Links::Follow);

// True when `file` opens as a regular file, checked on the opened descriptor so that a FIFO does
// not block; else false with `why` set. For files another library opens by name afterwards.
bool IsRegularFile(const std::filesystem::path& file, std::string& why, Links links = Links::Follow);

}  // namespace files

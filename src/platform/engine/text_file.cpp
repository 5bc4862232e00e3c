/*
 * Reads a file's bytes into a string once its status shows a regular file; each failure returns
 * nothing and leaves a short phrase in `why`, which stays untouched on success.
 */
#include "platform/engine/text_file.h"

#include <fstream>
#include <sstream>

namespace engine {

std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::string& why) {
    std::error_code ec;
    auto status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::exists(status)) {
        why = "is missing";
        return std::nullopt;
    }
    // A folder opens as a stream on Linux and throws on the first read.
    if (std::filesystem::is_directory(status)) {
        why = "is a folder, not a file";
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        why = "is not a regular file";
        return std::nullopt;
    }
    try {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            why = "cannot be opened";
            return std::nullopt;
        }
        std::ostringstream text;
        // For an empty file this sets the fail bit on `text`, not the bad bit on `in`, so the
        // result is an empty string rather than an error.
        text << in.rdbuf();
        if (in.bad()) {
            why = "cannot be read";
            return std::nullopt;
        }
        return std::move(text).str();
    } catch (const std::exception&) {
        why = "cannot be read";
        return std::nullopt;
    }
}

}  // namespace engine

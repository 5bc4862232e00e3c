/*
 * Loads whole files as bytes and scans JSON text for excessive nesting without parsing it.
 * ReadTextFile sorts out paths that are not regular files before opening anything, and each
 * failure sets a phrase meant to follow the file's name in an error line.
 */
#include "platform/engine/data_file.h"

#include <fstream>
#include <sstream>

namespace engine {

std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::string& why) {
    std::error_code ec;
    auto status = std::filesystem::status(file, ec);
    // Any error from the status query is reported as missing too, not just an absent file.
    if (ec || !std::filesystem::exists(status)) {
        why = "is missing";
        return std::nullopt;
    }
    // A folder opens as a stream on Linux and throws on the first read.
    if (std::filesystem::is_directory(status)) {
        why = "is a folder, not a file";
        return std::nullopt;
    }
    // Opening a pipe, for one, could block until something writes to it.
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
        text << in.rdbuf();
        // An empty file sets failbit on text but not badbit here, so it returns an empty string,
        // not a failure.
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

bool NestsTooDeep(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is skipped, so in ["\"["] the escaped quote does not
            // end the string, the inner bracket is not counted and the depth peaks at 1.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Depth equal to the limit passes: with limit 2, "[[" is accepted and "[[[" returns
            // true at its third bracket.
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace engine

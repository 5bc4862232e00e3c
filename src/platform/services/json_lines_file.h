#pragma once
// An append-only file of one JSON object per line in the data folder, for the local analytics and
// revenue services. A line goes in whole or not at all: a write cut short (a full disk) is taken
// back, and a record cut by a crash or a full disk before this open is closed with a line end, so
// the next record always starts a line of its own. A link where the file belongs is refused.

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/files/safe_file.h"

namespace services {

class JsonLinesFile {
public:
    explicit JsonLinesFile(std::filesystem::path file) : _file(std::move(file)) {}

    // Appends `line` and its line end; false with the reason when the line is not on file.
    // Safe to call from any thread.
    bool Append(std::string_view line, std::string& error);
    const std::filesystem::path& File() const { return _file; }

private:
    bool OpenLocked(std::string& error);

    const std::filesystem::path _file;
    std::mutex _mutex;
    files::FileHandle _out;
    bool _lineOpen = false;  // the file does not end with a line end: the next record starts one
};

}  // namespace services

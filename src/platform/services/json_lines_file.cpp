#include "platform/services/json_lines_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace services {

bool JsonLinesFile::OpenLocked(std::string& error) {
    if (_out.IsOpen()) return true;
    files::SafeFolder folder = files::SafeFolder::Open(_file.parent_path(), false, error);
    if (!folder.IsOpen()) return false;
    files::FileHandle out = folder.OpenForAppend(_file.filename().string(), error);
    if (!out.IsOpen()) return false;
    struct stat st {};
    if (::fstat(out.Fd(), &st) != 0) {
        error = std::strerror(errno);
        return false;
    }
    char last = '\n';
    if (st.st_size > 0 && ::pread(out.Fd(), &last, 1, st.st_size - 1) != 1) {
        error = std::strerror(errno);
        return false;
    }
    _lineOpen = last != '\n';
    _out = std::move(out);
    return true;
}

bool JsonLinesFile::Append(std::string_view line, std::string& error) {
    std::lock_guard lock(_mutex);
    if (!OpenLocked(error)) return false;
    struct stat st {};
    if (::fstat(_out.Fd(), &st) != 0) {
        error = std::strerror(errno);
        return false;
    }
    // One write per record, so a reader never sees half of one from us while it goes in.
    std::string record;
    record.reserve(line.size() + 2);
    if (_lineOpen) record += '\n';
    record.append(line);
    record += '\n';
    if (_out.WriteAll(record, error)) {
        _lineOpen = false;
        return true;
    }
    // Cut short: the part that went in is taken back. Should even that fail, the cut record is
    // closed by the next one's leading line end.
    if (::ftruncate(_out.Fd(), st.st_size) != 0) _lineOpen = true;
    return false;
}

}  // namespace services

#pragma once
// Writing, renaming and deleting files inside one folder without ever following a link. The
// folder is opened once and every name is resolved against its descriptor (openat and friends
// with O_NOFOLLOW), so a link planted where a file or a sub-folder belongs is refused, never
// written, renamed or deleted through, and the folder cannot be swapped under us midway.
// Nothing here logs: each call says why it failed and the caller writes its own tagged line.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace files {

// An open descriptor, closed when the handle goes.
class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(int fd) : _fd(fd) {}
    ~FileHandle();
    FileHandle(FileHandle&& other) noexcept : _fd(other.Release()) {}
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    bool IsOpen() const { return _fd >= 0; }
    int Fd() const { return _fd; }
    int Release();

    // Every byte, or false with the reason (a short write on a full disk is a failure).
    bool WriteAll(const void* data, size_t size, std::string& error) const;
    bool WriteAll(std::string_view bytes, std::string& error) const {
        return WriteAll(bytes.data(), bytes.size(), error);
    }
    // Reads to the end, but never more than `cap` bytes: false with the reason when there is more.
    bool ReadAll(size_t cap, std::string& out, std::string& error) const;
    // The bytes reach the disk before a rename may put a name on them.
    bool Sync(std::string& error) const;
    // Closes now, so that a failing close (a deferred write error) is seen.
    bool Close(std::string& error);

private:
    int _fd = -1;
};

// A folder of the game's (the data folder, its inbox, the cache folder). Names passed to its
// calls are single path components: "", ".", ".." and anything with a "/" are refused.
class SafeFolder {
public:
    SafeFolder() = default;

    // Opens `path` as a folder, making it (and missing parents) first when `create`. The path
    // itself is the player's choice and may run through links; what lies inside it is ours.
    static SafeFolder Open(const std::filesystem::path& path, bool create, std::string& error);
    // The sub-folder `name`, made when `create` and missing; a link there is refused.
    SafeFolder Sub(std::string_view name, bool create, std::string& error) const;

    bool IsOpen() const { return _dir.IsOpen(); }
    const std::filesystem::path& Path() const { return _path; }

    // A new file that did not exist before (O_EXCL): nothing planted under that name is used.
    FileHandle CreateNew(std::string_view name, std::string& error) const;
    // A regular file emptied for writing, created when missing.
    FileHandle OpenForWrite(std::string_view name, std::string& error) const;
    // A regular file opened for appending (and reading, to see how it ends), created when missing.
    FileHandle OpenForAppend(std::string_view name, std::string& error) const;
    // A regular file opened for reading; a link, FIFO or device is refused without blocking.
    FileHandle OpenForRead(std::string_view name, std::string& error) const;

    // True when `name` is a regular file (a link to one is not).
    bool IsRegularFile(std::string_view name) const;
    // True when nothing at all is at `name`.
    bool IsMissing(std::string_view name) const;
    struct Entry {
        std::string name;
        bool regular = false;  // a regular file; false for a link, a folder or any other kind
    };
    // What the folder holds, in no order, without "." and "..".
    std::vector<Entry> List(std::string& error) const;

    // Renames within the folder. `to` may be missing or a regular file (then replaced); anything
    // else there is refused, as is a `from` that is not a regular file.
    bool Rename(std::string_view from, std::string_view to, std::string& error) const;
    // Removes the regular file `name`; a missing one is fine, anything else there is refused.
    bool Remove(std::string_view name, std::string& error) const;

    // Writes `bytes` under `name` through a new temporary file and a rename: an earlier file there
    // is replaced whole or left as it was.
    bool WriteWhole(std::string_view name, std::string_view bytes, std::string& error) const;

private:
    SafeFolder(FileHandle dir, std::filesystem::path path) : _dir(std::move(dir)), _path(std::move(path)) {}
    FileHandle OpenRegular(std::string_view name, int flags, std::string& error) const;

    FileHandle _dir;
    std::filesystem::path _path;
};

}  // namespace files

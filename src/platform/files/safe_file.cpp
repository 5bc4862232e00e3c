/*
 * Does file work inside one folder through an open directory descriptor, so names resolve against
 * that folder even if its path is later moved. A folder is opened first, by path or as a child of
 * another; files are then opened, listed, renamed or removed by plain name, with links refused.
 * The open calls share one routine that checks the opened descriptor itself and hands back an
 * owning handle. Whole-file writes go through a temporary neighbour and a rename. Failures come
 * back as a false or closed result with a reason in `error`.
 */
#include "platform/files/safe_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace files {
namespace {

// Reads errno, so it has to run before any other call that could overwrite it.
std::string Reason() {
    return std::strerror(errno);
}

constexpr const char* LinkRefused = "not a regular file but a link; refused";
constexpr const char* NotRegular = "not a regular file; refused";

// Keeps a name to one component, so "../x" or "a/b" cannot leave the folder. An embedded NUL is
// refused because c_str() would end there: "a\0b" would silently become "a".
bool ValidName(std::string_view name, std::string& error) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        error = "not a plain file name";
        return false;
    }
    return true;
}

// The kind of what lies at name, the link itself when it is one: 0 when nothing is there, -1 on
// another error (in errno).
int KindAt(int dir, const std::string& name, struct stat& st) {
    if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return 1;
    return errno == ENOENT ? 0 : -1;
}

// A name there may be replaced or removed only when it is a regular file or nothing at all.
bool Replaceable(int dir, const std::string& name, std::string& error) {
    struct stat st {};
    int kind = KindAt(dir, name, st);
    if (kind < 0) {
        error = Reason();
        return false;
    }
    // The kind is tested first because `st` is filled in only when something was found.
    if (kind == 0 || S_ISREG(st.st_mode)) return true;
    error = S_ISLNK(st.st_mode) ? LinkRefused : NotRegular;
    return false;
}

}  // namespace

FileHandle::~FileHandle() {
    if (_fd >= 0) ::close(_fd);
}

// Closes the descriptor held so far before taking over the other's; the self-assignment test keeps
// a handle from closing its own.
FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other) {
        if (_fd >= 0) ::close(_fd);
        _fd = other.Release();
    }
    return *this;
}

int FileHandle::Release() {
    int fd = _fd;
    _fd = -1;
    return fd;
}

// A write may take only part of the data: if 4096 of 10000 bytes go out, the next round starts at
// offset 4096 with 5904 left. Zero written counts as failure, since retrying could loop forever.
// Empty input succeeds without a call.
bool FileHandle::WriteAll(const void* data, size_t size, std::string& error) const {
    const auto* bytes = static_cast<const char*>(data);
    size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(_fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? Reason() : "nothing written";
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Reads from the descriptor's current position, not from the file's start.
bool FileHandle::ReadAll(size_t cap, std::string& out, std::string& error) const {
    out.clear();
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(_fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = Reason();
            return false;
        }
        if (n == 0) return true;
        // Tested before appending, so `out` never exceeds the cap. With a cap of 20000, a first
        // block of 16384 fits, and a second of 3617 would make 20001 and is refused; exactly 20000
        // passes.
        if (out.size() + static_cast<size_t>(n) > cap) {
            error = "larger than " + std::to_string(cap) + " bytes";
            out.clear();
            return false;
        }
        out.append(buffer, static_cast<size_t>(n));
    }
}

bool FileHandle::Sync(std::string& error) const {
    if (::fsync(_fd) == 0) return true;
    error = Reason();
    return false;
}

// Unlike the destructor, this reports a failed close. The descriptor is released first, so it is
// never closed twice, even after a failure. Closing an already closed handle succeeds.
bool FileHandle::Close(std::string& error) {
    if (_fd < 0) return true;
    bool ok = ::close(Release()) == 0;
    if (!ok) error = Reason();
    return ok;
}

SafeFolder SafeFolder::Open(const std::filesystem::path& path, bool create, std::string& error) {
    if (path.empty()) {
        error = "no folder";
        return {};
    }
    if (create) {
        std::error_code ec;
        std::filesystem::create_directories(path, ec);
        if (ec) {
            error = "cannot make the folder: " + ec.message();
            return {};
        }
    }
    // Links in this path are followed, unlike in Sub, which refuses a link as the child folder.
    int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = Reason();
        return {};
    }
    return SafeFolder(FileHandle(fd), path);
}

SafeFolder SafeFolder::Sub(std::string_view name, bool create, std::string& error) const {
    if (!ValidName(name, error)) return {};
    const std::string n(name);
    // An existing entry is accepted here; if it is not a folder, the open below fails on it.
    if (create && ::mkdirat(_dir.Fd(), n.c_str(), 0777) != 0 && errno != EEXIST) {
        error = "cannot make the folder: " + Reason();
        return {};
    }
    int fd = ::openat(_dir.Fd(), n.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        // O_DIRECTORY with O_NOFOLLOW answers a link with ENOTDIR or ELOOP, as the kernel likes.
        struct stat st {};
        // ENOTDIR also comes back for an ordinary file, so the entry itself is examined before the
        // message calls it a link.
        bool link = (errno == ELOOP || errno == ENOTDIR) && KindAt(_dir.Fd(), n, st) == 1 && S_ISLNK(st.st_mode);
        error = link ? "not a folder but a link; refused" : Reason();
        return {};
    }
    return SafeFolder(FileHandle(fd), _path / n);
}

FileHandle SafeFolder::OpenRegular(std::string_view name, int flags, std::string& error) const {
    if (!IsOpen()) {
        error = "the folder is not open";
        return {};
    }
    if (!ValidName(name, error)) return {};
    const std::string n(name);
    // Non-blocking for the open alone: a FIFO planted under the name must not hang us.
    FileHandle file(::openat(_dir.Fd(), n.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
    if (!file.IsOpen()) {
        // ENXIO is the answer to a non-blocking, write-only open of a FIFO that has no reader, or
        // to opening a socket.
        error = errno == ELOOP ? LinkRefused : errno == ENXIO ? NotRegular : Reason();
        return {};
    }
    struct stat st {};
    if (::fstat(file.Fd(), &st) != 0) {
        error = Reason();
        return {};
    }
    // A read-only open of a folder or FIFO succeeds, so the type must be checked here. Asking the
    // descriptor rather than the name means the answer is about the very file that was opened.
    if (!S_ISREG(st.st_mode)) {
        error = NotRegular;
        return {};
    }
    // The current flags are read first so that clearing O_NONBLOCK leaves others, such as
    // O_APPEND, in place.
    int status = ::fcntl(file.Fd(), F_GETFL);
    if (status < 0 || ::fcntl(file.Fd(), F_SETFL, status & ~O_NONBLOCK) != 0) {
        error = Reason();
        return {};
    }
    return file;
}

FileHandle SafeFolder::CreateNew(std::string_view name, std::string& error) const {
    return OpenRegular(name, O_WRONLY | O_CREAT | O_EXCL, error);
}

FileHandle SafeFolder::OpenForWrite(std::string_view name, std::string& error) const {
    // Emptied only once it is known to be a regular file of ours.
    FileHandle file = OpenRegular(name, O_WRONLY | O_CREAT, error);
    if (file.IsOpen() && ::ftruncate(file.Fd(), 0) != 0) {
        error = Reason();
        return {};
    }
    return file;
}

// Existing content is kept and can be read through the same handle, while writes land at the end.
FileHandle SafeFolder::OpenForAppend(std::string_view name, std::string& error) const {
    return OpenRegular(name, O_RDWR | O_APPEND | O_CREAT, error);
}

FileHandle SafeFolder::OpenForRead(std::string_view name, std::string& error) const {
    return OpenRegular(name, O_RDONLY, error);
}

bool SafeFolder::IsRegularFile(std::string_view name) const {
    std::string error;
    struct stat st {};
    return IsOpen() && ValidName(name, error) && KindAt(_dir.Fd(), std::string(name), st) == 1 && S_ISREG(st.st_mode);
}

// Not the opposite of IsRegularFile: for a link, a subfolder, an invalid name or an unopened
// folder both return false.
bool SafeFolder::IsMissing(std::string_view name) const {
    std::string error;
    struct stat st {};
    return IsOpen() && ValidName(name, error) && KindAt(_dir.Fd(), std::string(name), st) == 0;
}

std::vector<SafeFolder::Entry> SafeFolder::List(std::string& error) const {
    std::vector<Entry> names;
    if (!IsOpen()) {
        error = "the folder is not open";
        return names;
    }
    // A descriptor of its own for the listing; it starts at the folder's beginning.
    int fd = ::openat(_dir.Fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // On success the listing owns `fd` and closedir closes it; on failure `fd` is still ours to
    // close, after the reason is taken from errno.
    DIR* listing = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (!listing) {
        error = Reason();
        if (fd >= 0) ::close(fd);
        return names;
    }
    while (dirent* entry = ::readdir(listing)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        // Some file systems report no entry type, so those entries are looked up by name. This has
        // to happen before `name` is moved from below.
        bool regular = entry->d_type == DT_REG || (entry->d_type == DT_UNKNOWN && IsRegularFile(name));
        names.push_back({std::move(name), regular});
    }
    ::closedir(listing);
    return names;
}

bool SafeFolder::Rename(std::string_view from, std::string_view to, std::string& error) const {
    if (!IsOpen()) {
        error = "the folder is not open";
        return false;
    }
    if (!ValidName(from, error) || !ValidName(to, error)) return false;
    const std::string f(from), t(to);
    if (!IsRegularFile(f)) {
        // A link or folder as the source is reported as not regular, not as missing.
        error = IsMissing(f) ? "missing" : NotRegular;
        return false;
    }
    if (!Replaceable(_dir.Fd(), t, error)) return false;
    // renameat never follows a link at either name: at worst it replaces the link itself.
    if (::renameat(_dir.Fd(), f.c_str(), _dir.Fd(), t.c_str()) != 0) {
        error = Reason();
        return false;
    }
    return true;
}

bool SafeFolder::Remove(std::string_view name, std::string& error) const {
    if (!IsOpen()) {
        error = "the folder is not open";
        return false;
    }
    if (!ValidName(name, error)) return false;
    const std::string n(name);
    if (!Replaceable(_dir.Fd(), n, error)) return false;
    // A name that is already gone counts as removed, also when it vanishes after the check above.
    if (::unlinkat(_dir.Fd(), n.c_str(), 0) != 0 && errno != ENOENT) {
        error = Reason();
        return false;
    }
    return true;
}

// Replaces the file in one step: the bytes go to a temporary file in the same folder, which is
// then renamed over `name`. Until the rename, the old content stays untouched.
bool SafeFolder::WriteWhole(std::string_view name, std::string_view bytes, std::string& error) const {
    if (!IsOpen()) {
        error = "the folder is not open";
        return false;
    }
    // Checked up front so that a target Rename would refuse costs no temporary file.
    if (!ValidName(name, error) || !Replaceable(_dir.Fd(), std::string(name), error)) return false;
    std::random_device random;
    std::string temporary;
    FileHandle file;
    for (int attempt = 0; attempt < 16 && !file.IsOpen(); ++attempt) {
        char suffix[24];
        // For "settings" this gives a name like "settings.0012ab34.part"; the suffix takes 14
        // characters plus the terminator, within the 24 available.
        std::snprintf(suffix, sizeof suffix, ".%08x.part", random());
        temporary = std::string(name) + suffix;
        file = CreateNew(temporary, error);
        if (!file.IsOpen() && errno != EEXIST) return false;
    }
    if (!file.IsOpen()) {
        error = "no free temporary name";
        return false;
    }
    // The order matters: data is synced and closed before the rename, so a late write error stops
    // the old file from being replaced. The chain ends at the first failure, leaving that step's
    // reason in `error`.
    bool ok = file.WriteAll(bytes, error) && file.Sync(error) && file.Close(error) && Rename(temporary, name, error);
    if (!ok) {
        // A separate string keeps the clean-up from overwriting the reason for the failure.
        std::string ignored;
        Remove(temporary, ignored);
    }
    return ok;
}

}  // namespace files

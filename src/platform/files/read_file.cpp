#include "platform/files/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace files {
namespace {

// Closes the descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    ~Descriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return _fd; }

private:
    int _fd;
};

const char* KindOf(mode_t mode) {
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a plain file";
}

// Opens without blocking: a FIFO with no writer would otherwise hold the open until one comes.
// The descriptor is only handed back for a regular file, with its size in `size`.
int OpenRegular(const std::filesystem::path& file, Links links, std::string& why, off_t& size) {
    int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (links == Links::Refuse ? O_NOFOLLOW : 0);
    int fd = ::open(file.c_str(), flags);
    if (fd < 0) {
        int error = errno;
        if (error == ENOENT)
            why = "is missing";
        else if (error == ELOOP && links == Links::Refuse)
            why = "is a link, not a regular file";
        else
            why = std::string("cannot be opened: ") + std::strerror(error);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        why = std::string("cannot be examined: ") + std::strerror(errno);
        ::close(fd);
        return -1;
    }
    if (S_ISDIR(st.st_mode)) {
        why = "is a folder, not a file";
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        why = std::string("is ") + KindOf(st.st_mode) + ", not a regular file";
        ::close(fd);
        return -1;
    }
    // Reads of a regular file never wait, but the flag would still be seen by anything the
    // descriptor reaches; it had done its work at the open.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    size = st.st_size;
    return fd;
}

std::string TooLarge(size_t maxBytes) {
    return "is larger than " + std::to_string(maxBytes) + " bytes";
}

}  // namespace

std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, size_t maxBytes, std::string& why,
                                           Links links) {
    off_t size = 0;
    Descriptor fd(OpenRegular(file, links, why, size));
    if (fd.Get() < 0) return std::nullopt;
    if (size < 0 || static_cast<unsigned long long>(size) > maxBytes) {
        why = TooLarge(maxBytes);
        return std::nullopt;
    }
    // The size is only a hint (the file may grow while it is read); the cap is kept on what is read.
    std::string bytes;
    bytes.resize(static_cast<size_t>(size));
    size_t have = 0;
    for (;;) {
        if (have == bytes.size()) {
            if (bytes.size() > maxBytes) {
                why = TooLarge(maxBytes);
                return std::nullopt;
            }
            bytes.resize(std::min(maxBytes + 1, std::max<size_t>(bytes.size() * 2, 4096)));
        }
        ssize_t n = ::read(fd.Get(), bytes.data() + have, bytes.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = std::string("cannot be read: ") + std::strerror(errno);
            return std::nullopt;
        }
        if (n == 0) break;
        have += static_cast<size_t>(n);
    }
    if (have > maxBytes) {
        why = TooLarge(maxBytes);
        return std::nullopt;
    }
    bytes.resize(have);
    return bytes;
}

bool IsRegularFile(const std::filesystem::path& file, std::string& why, Links links) {
    off_t size = 0;
    Descriptor fd(OpenRegular(file, links, why, size));
    return fd.Get() >= 0;
}

}  // namespace files

/*
 * Forks a child for each task, gathers the bytes it writes to its own pipe, and returns them in
 * task order. RunInCopies starts the children through Start, polls their pipes, and lets Finish
 * decide whether a child's bytes count as an answer. PutText and TakeText pack strings into such
 * bytes, and must be called in the same order on both sides.
 */
#include "process_copies.h"

#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tools {
namespace {

struct Child {
    int index = 0;
    pid_t pid = -1;
    int fd = -1;
    std::string bytes;
};

void WriteAll(int fd, const std::string& bytes) {
    // One write may take only part of the bytes, so off marks where the next one goes on.
    for (size_t off = 0; off < bytes.size();) {
        ssize_t w = write(fd, bytes.data() + off, bytes.size() - off);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return;
        off += static_cast<size_t>(w);
    }
}

bool Start(int index, const std::function<std::string(int)>& task, Child& child) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    // Buffered output would be written twice, once by each process.
    std::fflush(nullptr);
    pid_t parent = getpid();
    pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (pid == 0) {
        // A copy dies with the process that made it: a checker stopped (^C, a test's time-out)
        // must not leave its copies searching on, each making copies of its own.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The parent may have died before prctl took effect, and then no signal would come; a
        // changed parent id tells.
        if (getppid() != parent) _exit(1);
        close(fds[0]);
        std::string bytes = task(index);
        WriteAll(fds[1], bytes);
        close(fds[1]);
        // No destructors and no flush: the parent's objects and buffers are the parent's.
        _exit(0);
    }
    // While the parent held this write end open, reading the pipe would never reach its end.
    close(fds[1]);
    child = Child{index, pid, fds[0], {}};
    return true;
}

// Reads what the child wrote until it closes its end, then reaps it; false when it died.
bool Finish(Child& child) {
    // Called once the pipe gives no more, so the wait is only for the child's exit; without it the
    // child would stay a zombie.
    close(child.fd);
    int status = 0;
    while (waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    if (WIFSIGNALED(status))
        std::fprintf(stderr, "level tools: a try died of signal %d (%s)\n", WTERMSIG(status),
                     strsignal(WTERMSIG(status)));
    else
        std::fprintf(stderr, "level tools: a try ended with status %d\n", WEXITSTATUS(status));
    return false;
}

}  // namespace

std::vector<std::optional<std::string>> RunInCopies(int n, int jobs, const std::function<std::string(int)>& task) {
    std::vector<std::optional<std::string>> results(static_cast<size_t>(std::max(n, 0)));
    std::vector<Child> running;
    int next = 0;
    jobs = std::max(jobs, 1);
    while (next < n || !running.empty()) {
        while (next < n && static_cast<int>(running.size()) < jobs) {
            Child child;
            if (!Start(next, task, child)) {
                std::fprintf(stderr, "level tools: could not start a try: %s\n", std::strerror(errno));
                // A task that cannot be started is passed over, not retried, and its entry stays
                // empty.
                ++next;
                continue;
            }
            running.push_back(std::move(child));
            ++next;
        }
        // Every remaining start failed; polling an empty list without a time-out would block
        // forever.
        if (running.empty()) break;
        std::vector<pollfd> fds;
        for (const Child& c : running) fds.push_back({c.fd, POLLIN, 0});
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            std::fprintf(stderr, "level tools: poll failed: %s\n", std::strerror(errno));
            std::abort();
        }
        // Backwards, because fds[i] belongs to running[i]: erasing an entry shifts only later
        // ones, which are already handled.
        for (size_t i = fds.size(); i-- > 0;) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Child& c = running[i];
            char buf[8192];
            // One read per ready pipe, so no child holds up the others. Draining while they run
            // matters too: a child blocks once its pipe is full. A hang-up may leave bytes behind,
            // so only a read without data ends the child.
            ssize_t r = read(c.fd, buf, sizeof buf);
            if (r < 0 && errno == EINTR) continue;
            if (r > 0) {
                c.bytes.append(buf, static_cast<size_t>(r));
                continue;
            }
            if (Finish(c)) results[static_cast<size_t>(c.index)] = std::move(c.bytes);
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return results;
}

std::optional<std::string> RunInCopy(const std::function<std::string()>& task) {
    return RunInCopies(1, 1, [&task](int) { return task(); })[0];
}

void PutText(std::string& out, const std::string& text) {
    // The length goes first, as four bytes: "abc" takes 4 + 3 = 7.
    PutValue(out, static_cast<uint32_t>(text.size()));
    out += text;
}

bool TakeText(std::string_view& in, std::string& text) {
    uint32_t size = 0;
    // When the text is cut short, the length has already been taken from the input, so a caller
    // cannot retry from the same place.
    if (!TakeValue(in, size) || in.size() < size) return false;
    text.assign(in.substr(0, size));
    in.remove_prefix(size);
    return true;
}

}  // namespace tools

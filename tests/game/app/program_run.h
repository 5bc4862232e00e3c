#pragma once
// Runs the drommeldash program the way a player's shell would, for tests of what it does with its
// command line and its files: exit status and both output streams, optionally as another user.

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app::test {

struct ProgramResult {
    int status = -1;        // the exit status, or 128 + signal
    bool timedOut = false;  // killed at the time limit: the program hung
    std::string out;
    std::string err;
};

inline std::string ReadAllFrom(int fd) {
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof(buffer))) > 0) text.append(buffer, static_cast<size_t>(n));
    return text;
}

// Reads until the writer closes its end, or false once the deadline has passed.
inline bool ReadAllUntil(int fd, std::chrono::steady_clock::time_point deadline, std::string& text) {
    char buffer[4096];
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd p{fd, POLLIN, 0};
        int ready = ::poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) return false;
        if (ready < 0) return true;  // nothing more to wait for on a broken pipe
        ssize_t n = ::read(fd, buffer, sizeof(buffer));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return true;
        text.append(buffer, static_cast<size_t>(n));
    }
}

// A change to the program's environment: the variable set to the value, or unset without one.
struct EnvChange {
    std::string name;
    std::optional<std::string> value;
};

// binary: another copy of the program to run. runAs: a uid (and the same gid) to drop to before starting, for tests
// that need permissions to bite while the suite runs as root. env: changes to the environment the program starts with.
// A program still running after limitSeconds is killed and reported as timed out, so a hang fails its test rather than
// the whole suite.
inline ProgramResult RunProgram(const std::vector<std::string>& args, std::optional<uid_t> runAs = std::nullopt,
                                const std::vector<EnvChange>& env = {}, int limitSeconds = 60,
                                const std::string& binary = DD_GAME_BINARY) {
    std::filesystem::path errFile =
        std::filesystem::temp_directory_path() / ("dd_program_err_" + std::to_string(::getpid()));
    int outPipe[2];
    if (::pipe(outPipe) != 0) return {};
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(outPipe[0]);
        ::dup2(outPipe[1], 1);
        int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        ::dup2(err, 2);
        if (runAs && (::setgid(*runAs) != 0 || ::setuid(*runAs) != 0)) ::_exit(126);
        for (const EnvChange& change : env) {
            if (change.value)
                ::setenv(change.name.c_str(), change.value->c_str(), 1);
            else
                ::unsetenv(change.name.c_str());
        }
        std::vector<char*> argv;
        std::string program = binary;
        argv.push_back(program.data());
        std::vector<std::string> copy = args;
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(outPipe[1]);
    ProgramResult result;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limitSeconds);
    if (!ReadAllUntil(outPipe[0], deadline, result.out)) {
        result.timedOut = true;
        ::kill(pid, SIGKILL);
    }
    ::close(outPipe[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    int err = ::open(errFile.c_str(), O_RDONLY);
    if (err >= 0) {
        result.err = ReadAllFrom(err);
        ::close(err);
    }
    std::filesystem::remove(errFile);
    return result;
}

}  // namespace app::test

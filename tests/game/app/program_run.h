#pragma once
// Runs the drommeldash program the way a player's shell would, for tests of what it does with its
// command line and its files: exit status and both output streams, optionally as another user.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app::test {

struct ProgramResult {
    int status = -1;  // the exit status, or 128 + signal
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

// A change to the program's environment: the variable set to the value, or unset without one.
struct EnvChange {
    std::string name;
    std::optional<std::string> value;
};

// runAs: a uid (and the same gid) to drop to before starting, for tests that need permissions to
// bite while the suite runs as root. env: changes to the environment the program starts with.
inline ProgramResult RunProgram(const std::vector<std::string>& args, std::optional<uid_t> runAs = std::nullopt,
                                const std::vector<EnvChange>& env = {}) {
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
        std::string program = DD_GAME_BINARY;
        argv.push_back(program.data());
        std::vector<std::string> copy = args;
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(outPipe[1]);
    ProgramResult result;
    result.out = ReadAllFrom(outPipe[0]);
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

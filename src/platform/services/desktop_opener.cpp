/*
 * Starts the desktop's opener as a child process and reports its failure later. Open spawns it and
 * returns at once; a detached thread waits for the child and, on a bad end, queues the callback
 * for the main thread. The program name is shared state behind a mutex.
 */
#include "platform/services/desktop_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <mutex>
#include <thread>
#include <vector>

#include "platform/services/service_pump.h"

extern char** environ;

namespace services {
namespace {

struct State {
    std::mutex mutex;
    std::string program = "xdg-open";
};
State& Get() {
    static State* s = new State;  // never destroyed: a reaper may still ask during exit
    return *s;
}

std::string HowItEnded(int status) {
    if (WIFEXITED(status)) return "it ended with status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "it was ended by signal " + std::to_string(WTERMSIG(status));
    return "it ended abnormally";
}

}  // namespace

void DesktopOpener::UseProgram(std::string program) {
    std::lock_guard lock(Get().mutex);
    Get().program = std::move(program);
}

std::string DesktopOpener::Program() {
    std::lock_guard lock(Get().mutex);
    return Get().program;
}

bool DesktopOpener::Open(const std::string& target, Failed onFailed) {
    // argv needs writable strings, so both are copied into locals, which must live until the spawn
    // returns.
    std::string program = Program(), argument = target;
    std::vector<char*> argv{program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
    // Reaped beside the game, so a slow opener never holds up a frame.
    std::thread([pid, program, onFailed = std::move(onFailed)] {
        int status = 0;
        // Without this wait the ended child would stay behind as a zombie.
        if (::waitpid(pid, &status, 0) != pid) return;
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
        if (onFailed)
            MainThread().Enqueue([onFailed, reason = program + ": " + HowItEnded(status)] { onFailed(reason); });
    }).detach();
    return true;
}

}  // namespace services

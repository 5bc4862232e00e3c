// level_check: the gate every level passes. Loads each given level through GameController::LoadLevel
// in a headless main scene and reports its error lines, a missing archer or zombies, animation
// names and clips that do not exist, and things that set themselves off at load. With --play it
// also plays each level: waiting 30 s must not win it, its stored hint must, and so must a search
// over aim angles (and waits, when something moves). Empty level files are "not yet made".
// --report measures each level's difficulty; --write-hints stores the search's shots in the file;
// --angles shows what a first shot at each angle does, --try what given shots do.
// Exits 1 when any level fails a check, 2 on a bad command line.
//
//     level_check [--assets DIR] [--play] [--report] [--write-hints] [--angles] [--try A,B...] [-j N]
//                 [N | A-B]...

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "check_scene.h"
#include "core/game_controller.h"
#include "level_checks.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"

namespace {

constexpr int TotalLevel = 80;
constexpr int MaxJobs = 32;

struct Options {
    std::string assets = DD_ASSETS_DIR;
    tools::CheckOptions check;
    int jobs = 1;
    std::vector<int> levels;
};

bool ParseLevels(const std::string& arg, std::vector<int>& levels) {
    char* end = nullptr;
    long a = std::strtol(arg.c_str(), &end, 10);
    long b = a;
    if (end && *end == '-' && end != arg.c_str()) b = std::strtol(end + 1, &end, 10);
    if (end == arg.c_str() || !end || *end != '\0' || a < 1 || b > TotalLevel || a > b) return false;
    for (long n = a; n <= b; ++n) levels.push_back(static_cast<int>(n));
    return true;
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--assets" && i + 1 < argc) {
            o.assets = argv[++i];
        } else if (arg == "--play") {
            o.check.play = true;
        } else if (arg == "--report") {
            o.check.report = true;
        } else if (arg == "--angles") {
            o.check.angles = true;
        } else if (arg == "--try" && i + 1 < argc) {
            // Angles in degrees, comma-separated: "30,-12.5".
            std::string list = argv[++i];
            for (size_t at = 0; at <= list.size();) {
                size_t comma = std::min(list.find(',', at), list.size());
                std::string one = list.substr(at, comma - at);
                char* end = nullptr;
                float a = std::strtof(one.c_str(), &end);
                if (one.empty() || !end || *end != '\0') {
                    std::fprintf(stderr, "level_check: --try takes angles in degrees, comma-separated\n");
                    return false;
                }
                o.check.tryShots.push_back(a);
                at = comma + 1;
            }
        } else if (arg == "--write-hints") {
            o.check.writeHints = true;
        } else if (arg == "-j" && i + 1 < argc) {
            char* end = nullptr;
            long n = std::strtol(argv[++i], &end, 10);
            if (!end || *end != '\0' || n < 1 || n > MaxJobs) {
                std::fprintf(stderr, "level_check: -j takes a number of processes from 1 to %d\n", MaxJobs);
                return false;
            }
            o.jobs = static_cast<int>(n);
        } else if (!ParseLevels(arg, o.levels)) {
            std::fprintf(
                stderr,
                "level_check: '%s' is not a level number or range within 1-%d\n"
                "usage: level_check [--assets DIR] [--play] [--report] [--write-hints] [--angles] [--try A,B...]\n"
                "                   [-j N] [N | A-B]...\n",
                arg.c_str(), TotalLevel);
            return false;
        }
    }
    if (o.levels.empty())
        for (int n = 1; n <= TotalLevel; ++n) o.levels.push_back(n);
    return true;
}

// One level's printed block; its first line says whether it failed.
std::string Block(int n, const tools::LevelResult& r) {
    std::string out = "Level " + std::to_string(n) + ": ";
    if (r.notMade) return out + "not yet made\n";
    out += r.errors.empty() ? "ok" : std::to_string(r.errors.size()) + " error(s)";
    if (!r.summary.empty()) out += ", " + r.summary;
    out += "\n";
    for (const std::string& e : r.errors) out += "  " + e + "\n";
    return out;
}

// Checks the levels in one process; returns the blocks by level and counts the failures.
int CheckAll(const Options& o, const std::vector<int>& levels, std::map<int, std::string>& blocks) {
    // Start-up chatter is not the levels' business; each level's lines are captured on their own.
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    std::unique_ptr<engine::Scene> owned = tools::OpenCheckScene(o.assets, "level_check");
    if (!owned) return static_cast<int>(levels.size());
    engine::Scene& scene = *owned;
    int failed = 0;
    for (int n : levels) {
        tools::LevelResult r = tools::CheckLevel(scene, n, o.check);
        failed += r.errors.empty() ? 0 : 1;
        blocks[n] = Block(n, r);
    }
    game::GameController::instance->DestroyLevel();
    return failed;
}

// Each child checks every jobs-th level and writes its blocks to a pipe; the parent prints them in
// level order. The children fork before anything is loaded, so they share nothing but the files.
int CheckInParallel(const Options& o) {
    int jobs = std::min(o.jobs, static_cast<int>(o.levels.size()));
    std::vector<std::pair<pid_t, int>> children;
    for (int k = 0; k < jobs; ++k) {
        int fds[2];
        if (pipe(fds) != 0) return -1;
        std::fflush(nullptr);
        pid_t pid = fork();
        if (pid < 0) return -1;
        if (pid == 0) {
            close(fds[0]);
            std::vector<int> share;
            for (size_t i = static_cast<size_t>(k); i < o.levels.size(); i += static_cast<size_t>(jobs))
                share.push_back(o.levels[i]);
            std::map<int, std::string> blocks;
            int failed = CheckAll(o, share, blocks);
            std::string text;
            for (auto& [n, b] : blocks) text += std::to_string(n) + "\n" + std::to_string(b.size()) + "\n" + b;
            for (size_t off = 0; off < text.size();) {
                ssize_t w = write(fds[1], text.data() + off, text.size() - off);
                if (w <= 0) break;
                off += static_cast<size_t>(w);
            }
            close(fds[1]);
            _exit(failed ? 1 : 0);
        }
        close(fds[1]);
        children.emplace_back(pid, fds[0]);
    }
    std::map<int, std::string> blocks;
    int failed = 0;
    for (auto& [pid, fd] : children) {
        std::string text;
        char buf[4096];
        for (ssize_t r; (r = read(fd, buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(r));
        close(fd);
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) {
            std::fprintf(stderr, "level_check: a checking process died\n");
            return -1;
        }
        // Each block: its level number, its length, then the block.
        size_t pos = 0;
        while (pos < text.size()) {
            size_t a = text.find('\n', pos), b = text.find('\n', a + 1);
            if (a == std::string::npos || b == std::string::npos) break;
            int n = std::atoi(text.substr(pos, a - pos).c_str());
            size_t len = std::strtoul(text.substr(a + 1, b - a - 1).c_str(), nullptr, 10);
            std::string block = text.substr(b + 1, len);
            std::string first = block.substr(0, block.find('\n'));
            bool fine = first.find(": ok") != std::string::npos || first.ends_with(": not yet made");
            failed += fine ? 0 : 1;
            blocks[n] = block;
            pos = b + 1 + len;
        }
    }
    for (auto& [n, b] : blocks) std::fputs(b.c_str(), stdout);
    if (blocks.size() != o.levels.size()) {
        std::fprintf(stderr, "level_check: %zu of %zu level(s) came back from the checking processes\n", blocks.size(),
                     o.levels.size());
        return -1;
    }
    return failed;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) return 2;
    int failed = 0;
    if (o.jobs > 1 && o.levels.size() > 1) {
        failed = CheckInParallel(o);
        if (failed < 0) return 1;
    } else {
        std::map<int, std::string> blocks;
        failed = CheckAll(o, o.levels, blocks);
        for (auto& [n, b] : blocks) std::fputs(b.c_str(), stdout);
    }
    if (failed) std::printf("%d of %zu level(s) have errors\n", failed, o.levels.size());
    return failed ? 1 : 0;
}

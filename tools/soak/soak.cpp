// soak: plays the game at random for a long stretch of simulated time and reports what went wrong.
// The play runs in a child process (see random_play.h), so a crash or a sanitizer abort is seen
// and reported here rather than ending the report; built with the sanitizers (the debug preset) it
// counts their report lines.
//
//   soak [--levels LIST] [--minutes M] [--seed S]
//
// LIST is level numbers and ranges (1,5,10-12; default 1-80); M is simulated minutes per level
// (default 1). Exit status 0 when nothing crashed and no sanitizer spoke, else 1; 2 for a bad line.

#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "random_play.h"

namespace {

constexpr const char* Usage =
    "usage: soak [--levels LIST] [--minutes M] [--seed S]\n"
    "  --levels LIST  level numbers and ranges, e.g. 1,5,10-12 (default 1-80)\n"
    "  --minutes M    simulated minutes of random play per level (default 1)\n"
    "  --seed S       seed of the random play (default 1)\n";

bool ParseInt(const std::string& text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

std::optional<std::vector<int>> ParseLevels(const std::string& text) {
    std::vector<int> levels;
    std::stringstream list(text);
    std::string item;
    while (std::getline(list, item, ',')) {
        size_t dash = item.find('-', 1);
        int first = 0, last = 0;
        if (dash == std::string::npos) {
            if (!ParseInt(item, first)) return std::nullopt;
            last = first;
        } else if (!ParseInt(item.substr(0, dash), first) || !ParseInt(item.substr(dash + 1), last)) {
            return std::nullopt;
        }
        if (first < 1 || last > 80 || first > last) return std::nullopt;
        for (int level = first; level <= last; ++level) levels.push_back(level);
    }
    if (levels.empty()) return std::nullopt;
    return levels;
}

struct Figures {
    long rssStart = -1, rssEnd = -1, gestures = 0, errors = 0;
    int lastLevel = 0, levelsDone = 0;
    int sanitizerLines = 0;
};

bool IsSanitizerLine(const std::string& line) {
    return line.find("Sanitizer") != std::string::npos || line.find("runtime error:") != std::string::npos;
}

void ReadReport(const std::string& line, Figures& f) {
    std::istringstream in(line);
    std::string tag, word;
    in >> tag >> word;
    if (word == "rss_start")
        in >> f.rssStart;
    else if (word == "level")
        in >> f.lastLevel;
    else if (word == "level_done") {
        ++f.levelsDone;
        int level = 0;
        long ends = 0, restarts = 0, rss = 0;
        std::string skip;
        in >> level >> skip >> ends >> skip >> restarts >> skip >> rss;
        std::printf("soak: level %d: %ld wins or losses, %ld restarts by the soak, RSS %.1f MB\n", level, ends,
                    restarts, rss / 1024.0);
        std::fflush(stdout);
    } else if (word == "rss_end") {
        std::string skip;
        in >> f.rssEnd >> skip >> f.gestures >> skip >> f.errors;
    }
}

// Splits what arrives on fd into lines and hands each to onLine; false once the stream has ended.
bool Pump(int fd, std::string& pending, const auto& onLine) {
    char buffer[4096];
    ssize_t n = ::read(fd, buffer, sizeof(buffer));
    if (n <= 0) {
        if (!pending.empty()) onLine(pending);
        pending.clear();
        return false;
    }
    pending.append(buffer, static_cast<size_t>(n));
    size_t end;
    while ((end = pending.find('\n')) != std::string::npos) {
        onLine(pending.substr(0, end));
        pending.erase(0, end + 1);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    soak::PlayPlan plan;
    plan.levels = *ParseLevels("1-80");
    for (int i = 1; i < argc; i += 2) {  // flag and value pairs
        std::string arg = argv[i];
        std::string value = i + 1 < argc ? argv[i + 1] : "";
        bool ok = i + 1 < argc;
        if (arg == "--levels") {
            auto levels = ParseLevels(value);
            if ((ok = ok && levels)) plan.levels = *levels;
        } else if (arg == "--minutes") {
            char* end = nullptr;
            plan.minutesPerLevel = std::strtod(value.c_str(), &end);
            ok = ok && end && *end == '\0' && plan.minutesPerLevel > 0 && plan.minutesPerLevel <= 1440;
        } else if (arg == "--seed") {
            int seed = 0;
            ok = ok && ParseInt(value, seed);
            plan.seed = static_cast<uint32_t>(seed);
        } else if (arg == "--help") {
            std::fputs(Usage, stdout);
            return 0;
        } else {
            ok = false;
        }
        if (!ok) {
            std::fprintf(stderr, "soak: cannot use '%s %s'\n%s", arg.c_str(), value.c_str(), Usage);
            return 2;
        }
    }

    std::string folder = (std::filesystem::temp_directory_path() / "dd_soak_XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        std::perror("soak: mkdtemp");
        return 1;
    }
    plan.dataFolder = folder;

    int reportPipe[2], errPipe[2];
    if (::pipe(reportPipe) != 0 || ::pipe(errPipe) != 0) return 1;
    std::fflush(nullptr);
    pid_t child = ::fork();
    if (child == 0) {
        ::close(reportPipe[0]);
        ::close(errPipe[0]);
        ::dup2(errPipe[1], 2);
        // Random taps may reach a button that opens a web page; a soak must not start browsers.
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        ::setenv("BROWSER", "true", 1);
        std::FILE* report = ::fdopen(reportPipe[1], "w");
        int status = soak::PlayRandomly(plan, report);
        std::fclose(report);
        std::exit(status);  // exit, not _exit: the leak check runs at exit
    }
    ::close(reportPipe[1]);
    ::close(errPipe[1]);

    Figures f;
    std::string reportPending, errPending;
    pollfd fds[2] = {{reportPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    int open = 2;
    while (open > 0) {
        if (::poll(fds, 2, -1) < 0) break;
        for (auto& p : fds) {
            if (p.fd < 0 || !(p.revents & (POLLIN | POLLHUP | POLLERR))) continue;
            bool more = p.fd == reportPipe[0]
                            ? Pump(p.fd, reportPending, [&](const std::string& line) { ReadReport(line, f); })
                            : Pump(p.fd, errPending, [&](const std::string& line) {
                                  if (IsSanitizerLine(line)) ++f.sanitizerLines;
                                  std::fprintf(stderr, "  | %s\n", line.c_str());
                              });
            if (!more) {
                ::close(p.fd);
                p.fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);

    std::string levels;
    for (size_t i = 0; i < plan.levels.size(); ++i) levels += (i ? "," : "") + std::to_string(plan.levels[i]);
    std::printf("soak: levels %s; %.2f simulated minutes each, %.2f in all; seed %u\n", levels.c_str(),
                plan.minutesPerLevel, plan.minutesPerLevel * f.levelsDone, plan.seed);
    std::printf("soak: %d of %zu levels played, %ld gestures, %ld game error lines\n", f.levelsDone, plan.levels.size(),
                f.gestures, f.errors);
    std::printf("soak: RSS at start %.1f MB, at end %.1f MB\n", f.rssStart / 1024.0, f.rssEnd / 1024.0);
#if defined(__SANITIZE_ADDRESS__)
    // Freed memory waits in the quarantine (256 MB by default) so late uses of it are caught; that
    // is not the game's growth.
    std::printf(
        "soak: AddressSanitizer build: RSS includes its quarantine of freed memory; "
        "ASAN_OPTIONS=quarantine_size_mb=0 shows the game's own\n");
#endif
    bool crashed = !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    if (crashed) {
        if (WIFSIGNALED(status))
            std::printf("soak: CRASH: signal %d (%s) in level %d\n", WTERMSIG(status), strsignal(WTERMSIG(status)),
                        f.lastLevel);
        else
            std::printf("soak: CRASH: exit status %d in level %d\n", WEXITSTATUS(status), f.lastLevel);
    }
    std::printf("soak: %d sanitizer lines, %d crashes\n", f.sanitizerLines, crashed ? 1 : 0);
    return crashed || f.sanitizerLines > 0 ? 1 : 0;
}

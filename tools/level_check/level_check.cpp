// level_check: the gate every level passes. Loads each given level through GameController::LoadLevel
// in a headless main scene and reports its error lines, a missing archer or zombies, animation
// names and clips that do not exist, and things that set themselves off at load. With --play it
// also plays each level: waiting 30 s must not win it, its stored hint must, and so must a search
// over aim angles (and waits, when something moves). An empty level file is an error.
// --play also judges each level's design: every mechanic it lists matters, its plan is the
// shortest and has fair windows with the hint in their middle; and across the levels given, no two
// are near-copies and the difficulty does not stay flat for more than five levels in a row.
// --report measures each level's plan and difficulty (without --play it lists the design faults
// without failing them); --write-hints stores the search's shots in the middle of their windows in the file;
// --angles shows what a first shot at each angle does, --try what given shots do.
// Every try plays in a copy of the checking process that starts from the level as loaded, so the
// answers are the same on every run; -j N plays N tries at once (default: one per core).
// --replay loads each try afresh and plays its whole plan (the slow way, which must agree);
// --times gives each level's time.
// Exits 1 when any level fails a check, 2 on a bad command line.
//
//     level_check [--assets DIR] [--play] [--report] [--write-hints] [--angles] [--try A,B...]
//                 [-j N] [--replay] [--times] [N | A-B]...

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "check_scene.h"
#include "core/game_controller.h"
#include "level_checks.h"
#include "level_variety.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "process_copies.h"
#include "score_curve.h"

namespace {

constexpr int TotalLevel = 80;
constexpr int MaxJobs = 32;

struct Options {
    std::string assets = DD_ASSETS_DIR;
    tools::CheckOptions check;
    std::vector<int> levels;
    bool times = false;  // each level's checking time on standard error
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
    // Tries give the same answers however many run at once: by default, one on every core.
    o.check.jobs =
        static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, static_cast<unsigned>(MaxJobs)));
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--assets" && i + 1 < argc) {
            o.assets = argv[++i];
        } else if (arg == "--play") {
            o.check.play = true;
            o.check.design = true;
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
        } else if (arg == "--times") {
            o.times = true;
        } else if (arg == "--replay") {
            o.check.replayEachTry = true;
        } else if (arg == "--write-hints") {
            o.check.writeHints = true;
        } else if (arg == "-j" && i + 1 < argc) {
            char* end = nullptr;
            long n = std::strtol(argv[++i], &end, 10);
            if (!end || *end != '\0' || n < 1 || n > MaxJobs) {
                std::fprintf(stderr, "level_check: -j takes a number of processes from 1 to %d\n", MaxJobs);
                return false;
            }
            o.check.jobs = static_cast<int>(n);
        } else if (!ParseLevels(arg, o.levels)) {
            std::fprintf(stderr,
                         "level_check: '%s' is not a level number or range within 1-%d\n"
                         "usage: level_check [--assets DIR] [--play] [--report] [--write-hints] [--angles]\n"
                         "                   [--try A,B...] [-j N] [--replay] [--times] [N | A-B]...\n",
                         arg.c_str(), TotalLevel);
            return false;
        }
    }
    if (o.levels.empty())
        for (int n = 1; n <= TotalLevel; ++n) o.levels.push_back(n);
    // Reported in level order, each once.
    std::sort(o.levels.begin(), o.levels.end());
    o.levels.erase(std::unique(o.levels.begin(), o.levels.end()), o.levels.end());
    return true;
}

// One level's printed block; its first line says whether it failed.
std::string Block(int n, const tools::LevelResult& r) {
    std::string out = "Level " + std::to_string(n) + ": ";
    out += r.errors.empty() ? "ok" : std::to_string(r.errors.size()) + " error(s)";
    if (!r.summary.empty()) out += ", " + r.summary;
    out += "\n";
    for (const std::string& e : r.errors) out += "  " + e + "\n";
    return out;
}

// True when a level's block says it passed.
bool Passed(const std::string& block) {
    std::string first = block.substr(0, block.find('\n'));
    return first.find(": ok") != std::string::npos;
}

// Checks each level in a copy of a game that has only just started, so that every level meets the
// same game whatever was checked before it; prints each level's block as it comes and counts the
// failures.
int CheckAll(const Options& o) {
    // Start-up chatter is not the levels' business; each level's lines are captured on their own.
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    std::unique_ptr<engine::Scene> owned = tools::OpenCheckScene(o.assets, "level_check");
    if (!owned) return static_cast<int>(o.levels.size());
    engine::Scene& scene = *owned;
    int failed = 0;
    std::vector<tools::Signature> signatures;
    std::vector<tools::LevelScore> scores;
    for (int n : o.levels) {
        auto start = std::chrono::steady_clock::now();
        std::optional<std::string> packed = tools::RunInCopy([&] {
            tools::LevelResult r = tools::CheckLevel(scene, n, o.check);
            std::string out;
            tools::PutText(out, Block(n, r));
            tools::PutText(out, r.signature);
            tools::PutText(out, r.score ? std::to_string(*r.score) : std::string());
            return out;
        });
        std::optional<std::string> block;
        std::string_view in = packed ? std::string_view(*packed) : std::string_view();
        std::string text, signature, score;
        if (tools::TakeText(in, text) && tools::TakeText(in, signature) && tools::TakeText(in, score)) {
            block = text;
            if (auto s = tools::SignatureFromText(signature)) signatures.push_back(*s);
            if (!score.empty()) scores.push_back({n, std::strtof(score.c_str(), nullptr)});
        }
        if (!block)
            block = "Level " + std::to_string(n) +
                    ": 1 error(s)\n  checking it crashed the game (its signal is on standard error)\n";
        failed += Passed(*block) ? 0 : 1;
        std::fputs(block->c_str(), stdout);
        std::fflush(stdout);
        if (o.times)
            std::fprintf(stderr, "level %d: %.2f s\n", n,
                         std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    game::GameController::instance->DestroyLevel();
    // Near-copies are a fault of two levels at once, so they are told after all the levels.
    if (o.check.report)
        // Each level's most alike other, for a designer to see how near the next copy is.
        for (const tools::Signature& a : signatures) {
            const tools::Signature* closest = nullptr;
            float best = -1;
            for (const tools::Signature& b : signatures)
                if (&a != &b && tools::Likeness(a, b) > best) {
                    best = tools::Likeness(a, b);
                    closest = &b;
                }
            if (closest) std::printf("LIKENESS\t%d\t%d\t%.2f\n", a.level, closest->level, best);
        }
    // So are near-copies and a flat stretch of the difficulty: faults of several levels at once.
    std::vector<std::string> copies = tools::NearCopies(signatures);
    for (const std::string& line : copies) std::printf("%s%s\n", o.check.design ? "" : "design: ", line.c_str());
    std::vector<tools::FlatRun> flat = tools::FlatRuns(scores);
    for (const tools::FlatRun& run : flat)
        std::printf("%s%s\n", o.check.design ? "" : "design: ", tools::Describe(run).c_str());
    if (o.check.design && !copies.empty()) std::printf("%zu pair(s) of levels are near-copies\n", copies.size());
    if (o.check.design && !flat.empty()) std::printf("%zu flat stretch(es) in the difficulty curve\n", flat.size());
    if (o.check.design && (!copies.empty() || !flat.empty()) && !failed)
        failed = -1;  // no level failed alone, yet the run fails
    return failed;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) return 2;
    int failed = CheckAll(o);
    if (failed > 0) std::printf("%d of %zu level(s) have errors\n", failed, o.levels.size());
    return failed ? 1 : 0;
}

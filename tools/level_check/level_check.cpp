// level_check: loads each given level through GameController::LoadLevel in a headless main scene
// and reports the template and resource error lines it causes and the zombies its level lists.
// With --play it also plays each level: left alone it must not be won, and a search over aim
// angles must find shots that win it (printed as the level's hinted shot).
// Exits 1 when any level fails a check, 2 on a bad command line.
//
//     level_check [--assets DIR] [--play] [N | A-B]...      (no level given: 1-80)

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "actors/zombie.h"
#include "level_solver.h"
#include "core/game_boot.h"
#include "core/game_controller.h"
#include "core/main_level.h"
#include "platform/engine/layers.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/screen.h"
#include "platform/physics/physics_world.h"
#include "platform/store/prefs_store.h"
#include "save/prefs.h"

namespace {

constexpr float FrameTime = 1.0f / 60.0f;
// Long enough for every before-first-frame hook and the first physics steps of the level.
constexpr float SettleSeconds = 0.25f;
constexpr int TotalLevel = 80;
constexpr float IdleSeconds = 30.0f;
constexpr int MaxShots = 3;

bool IsDataError(std::string_view line) {
    for (std::string_view tag : {"TEMPLATE:", "RESOURCES:"})
        if (line.starts_with(tag)) return true;
    return false;
}

bool ParseLevels(int argc, char** argv, std::string& assets, bool& play, std::vector<int>& levels) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--assets" && i + 1 < argc) {
            assets = argv[++i];
            continue;
        }
        if (arg == "--play") {
            play = true;
            continue;
        }
        char* end = nullptr;
        long a = std::strtol(arg.c_str(), &end, 10);
        long b = a;
        if (end && *end == '-') b = std::strtol(end + 1, &end, 10);
        if (end == arg.c_str() || !end || *end != '\0' || a < 1 || b > TotalLevel || a > b) {
            std::fprintf(stderr, "level_check: '%s' is not a level number or range within 1-%d\n", arg.c_str(),
                         TotalLevel);
            return false;
        }
        for (long n = a; n <= b; ++n) levels.push_back(static_cast<int>(n));
    }
    if (levels.empty())
        for (int n = 1; n <= TotalLevel; ++n) levels.push_back(n);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets = DD_ASSETS_DIR;
    std::vector<int> levels;
    bool play = false;
    if (!ParseLevels(argc, argv, assets, play, levels)) return 2;

    // Start-up chatter is not the levels' business; each level's lines are captured on their own.
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    game::PrepareAssets(assets);
    engine::Screen::Set(540, 960);
    game::Prefs::Use(store::PrefsStore::OpenInMemory());

    engine::Scene scene;
    game::PrepareScene(scene);
    if (!scene.LoadSceneFile("Scenes/Main") || !game::GameController::instance) {
        std::fprintf(stderr, "level_check: the main scene could not be loaded from %s\n", assets.c_str());
        return 1;
    }
    scene.StartPending();
    game::GameController& gc = *game::GameController::instance;

    int failed = 0;
    for (int n : levels) {
        std::vector<std::string> errors;
        size_t listed = 0, found = 0;
        {
            engine::LogCapture capture;
            gc.LoadLevel(n);
            scene.RunFor(SettleSeconds, FrameTime);
            for (const std::string& line : capture.Lines())
                if (IsDataError(line)) errors.push_back(line);
            if (game::MainLevel* level = gc.CurrentMainLevel()) {
                listed = level->zombies.size();
                for (auto& z : level->zombies) found += z ? 1 : 0;
            } else {
                errors.push_back("level root carries no MainLevel");
            }
        }
        if (found != listed) errors.push_back(std::to_string(listed - found) + " listed zombie(s) missing");
        std::string hint;
        if (play && errors.empty()) {
            engine::LogCapture quiet;  // the many tries' level lines are not the report
            tools::LevelSolver solver(scene, n);
            if (solver.WinsIdle(IdleSeconds)) errors.push_back("won by doing nothing");
            tools::Solution s = solver.Solve(MaxShots);
            if (s.shots.empty()) errors.push_back("no winning shots found");
            for (float a : s.shots) hint += " " + std::to_string(static_cast<int>(a));
        }
        std::printf("Level %d: %zu zombie(s) listed, %zu error line(s)%s%s\n", n, listed, errors.size(),
                    hint.empty() ? "" : ", hinted shot(s) at degrees", hint.c_str());
        for (const std::string& e : errors) std::printf("  %s\n", e.c_str());
        failed += errors.empty() ? 0 : 1;
    }
    gc.DestroyLevel();
    if (failed) std::printf("%d of %zu level(s) have errors\n", failed, levels.size());
    return failed ? 1 : 0;
}

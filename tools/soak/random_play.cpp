#include "random_play.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "core/game_boot.h"
#include "core/game_controller.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/screen.h"
#include "platform/input/pointer_input.h"
#include "platform/services/analytics.h"
#include "platform/services/curl/curl_transport.h"
#include "platform/services/ffmpeg/video_decoder.h"
#include "platform/store/prefs_store.h"
#include "save/prefs.h"
#include "ui/ui_controller.h"

namespace soak {
namespace {

constexpr float FrameTime = 1.0f / 60.0f;
constexpr int Width = 540, Height = 960;
// A level that has sat won, lost or left for this long is started again, so every level gets its
// share of play even when random taps never find the pop-up's button.
constexpr double MaxSecondsAway = 10;
constexpr int MaxErrorLinesShown = 20;

long errorLines = 0;  // static: the log sink outlives the play

// Presses, drags and releases at random places and moments: aims and shots in the level, and taps
// on whatever button happens to be there.
class RandomPointer {
public:
    explicit RandomPointer(uint32_t seed) : _random(seed) {}

    // Does at most one thing per call: press, move or release, once the simulated time reaches
    // _next. The same _next serves as the pause between gestures and as the interval within one.
    void Feed(input::PointerInput& pointer, double now) {
        if (!_held && now >= _next) {
            _at = RandomPoint();
            pointer.Press(_at);
            _held = true;
            // Zero moves makes a plain tap. Six moves at the longest interval hold the press for
            // seven waits, about 1.4 seconds.
            _moves = Uniform(0, 6);
            _moveEvery = UniformReal(0.02, 0.2);
            _next = now + _moveEvery;
        } else if (_held && now >= _next) {
            if (_moves-- > 0) {
                // Each drag step starts from the last point and is kept on the screen: x 500 with
                // a step of +100 ends at 540.
                _at.x = std::clamp(_at.x + static_cast<float>(UniformReal(-150, 150)), 0.0f, float(Width));
                _at.y = std::clamp(_at.y + static_cast<float>(UniformReal(-150, 150)), 0.0f, float(Height));
                pointer.Move(_at);
                _next = now + _moveEvery;
            } else {
                pointer.Release(_at);
                _held = false;
                _next = now + UniformReal(0.1, 2.5);
                ++gestures;
            }
        }
    }

    long gestures = 0;

private:
    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(_random); }
    double UniformReal(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(_random); }
    engine::Vec2 RandomPoint() {
        return {static_cast<float>(UniformReal(0, Width)), static_cast<float>(UniformReal(0, Height))};
    }

    // Every draw comes from this one generator, so an added or reordered draw changes all later
    // gestures for a given seed.
    std::mt19937 _random;
    bool _held = false;
    double _next = 0.5;
    int _moves = 0;
    double _moveEvery = 0.1;
    engine::Vec2 _at;
};

void StartLevel(int level) {
    if (auto* ui = game::UIController::instance) {
        ui->HideMainMenu();
        if (ui->gamePlay) ui->gamePlay->OnOpen();
    }
    // The controller is used unchecked here; PlayRandomly has made sure it exists before the first
    // call.
    game::GameController::instance->LoadLevel(level);
}

}  // namespace

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == "VmRSS:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
    return 0;
}

int PlayRandomly(const PlayPlan& plan, std::FILE* report) {
    // Error lines are counted and the first few shown; the game's info lines would drown the report.
    engine::Log::SetSink([](engine::LogLevel level, std::string_view line) {
        if (level != engine::LogLevel::Error) return;
        if (++errorLines <= MaxErrorLinesShown) engine::Log::WriteToStderr(level, line);
    });
    if (!game::PrepareAssets(DD_ASSETS_DIR)) return 1;
    engine::Screen::Set(Width, Height);
    auto store = store::PrefsStore::Open(plan.dataFolder / "prefs.sqlite3");
    if (!store) return 1;
    // A player who has launched the game before: the main menu, not the first level at once.
    store->SetInt("FirstOpenKey", 0);
    game::Prefs::Use(std::move(store));
    services::curl::Install();  // the game's own web and video, as the program plugs them in
    services::ffmpeg::Install();
    services::Analytics::Use(std::make_unique<services::JsonLinesAnalytics>(plan.dataFolder / "analytics.jsonl"));

    auto scene = std::make_unique<engine::Scene>();
    game::PrepareScene(*scene);
    if (!scene->LoadSceneFile("Scenes/Main")) return 1;
    scene->StartPending();
    auto* gc = game::GameController::instance;
    if (!gc) return 1;
    std::fprintf(report, "SOAK rss_start %ld\n", ResidentKilobytes());
    std::fflush(report);

    RandomPointer pointer(plan.seed);
    auto& input = input::PointerInput::Of(*scene);
    const long framesPerLevel = std::lround(plan.minutesPerLevel * 60 / FrameTime);
    for (int level : plan.levels) {
        std::fprintf(report, "SOAK level %d\n", level);
        std::fflush(report);
        StartLevel(level);
        long ends = 0, restarts = 0;
        double awaySince = -1;
        auto lastState = gc->currentState;
        for (long frame = 0; frame < framesPerLevel; ++frame) {
            double now = scene->GetClock().time;
            pointer.Feed(input, now);
            scene->Tick(FrameTime);
            if (lastState == game::GameController::State::Play && gc->currentState == game::GameController::State::Menu)
                ++ends;
            lastState = gc->currentState;
            bool away = gc->currentLevelID != level || !gc->currentLevelObject ||
                        gc->currentState == game::GameController::State::Menu;
            if (!away) {
                awaySince = -1;
            } else if (awaySince < 0) {
                awaySince = now;
            } else if (now - awaySince > MaxSecondsAway) {
                StartLevel(level);
                ++restarts;
                awaySince = -1;
            }
        }
        std::fprintf(report, "SOAK level_done %d ends %ld restarts %ld rss %ld\n", level, ends, restarts,
                     ResidentKilobytes());
        std::fflush(report);
    }
    std::fprintf(report, "SOAK rss_end %ld gestures %ld errors %ld\n", ResidentKilobytes(), pointer.gestures,
                 errorLines);
    std::fflush(report);
    scene.reset();
    return 0;
}

}  // namespace soak

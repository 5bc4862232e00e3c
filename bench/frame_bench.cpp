// One frame of the real game on levels 1 and 2, in its three parts: the per-frame and physics
// work of scene.Tick, the aim prediction while the pointer is held, and drawing the scene at
// 540 x 960 through the software renderer. Each runs in repetitions; besides the median of the
// repetitions, "worst_us" is the slowest single frame seen (its "_max" row: the worst of all).
#include <SDL2/SDL_hints.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "core/bullet.h"
#include "core/charactor.h"
#include "core/game_boot.h"
#include "core/game_controller.h"
#include "core/prediction_manager.h"
#include "platform/engine/scene.h"
#include "platform/engine/screen.h"
#include "platform/render/renderer.h"
#include "platform/render/scene_renderer.h"
#include "platform/store/prefs_store.h"
#include "save/prefs.h"
#include "ui/ui_controller.h"

namespace {

constexpr float FrameTime = 1.0f / 60.0f;
constexpr int Width = 540, Height = 960;
const engine::Vec2 AimDirection = engine::Vec2{0.8f, 0.6f}.Normalized();

// The game as the program starts it, straight into a level, after a second of play.
struct Game {
    explicit Game(int level) {
        static const bool prepared = game::PrepareAssets(DD_ASSETS_DIR);
        (void)prepared;
        engine::Screen::Set(Width, Height);
        game::Prefs::Use(store::PrefsStore::OpenInMemory());
        scene = std::make_unique<engine::Scene>();
        game::PrepareScene(*scene);
        scene->LoadSceneFile("Scenes/Main");
        scene->StartPending();
        if (auto* ui = game::UIController::instance) {
            ui->HideMainMenu();
            if (ui->gamePlay) ui->gamePlay->OnOpen();
        }
        if (game::GameController::instance) game::GameController::instance->LoadLevel(level);
        scene->RunFor(1.0f, FrameTime);
        archer = scene->FindComponent<game::Charactor>();
    }

    engine::Object* FirePoint() const {
        if (!archer) return nullptr;
        return archer->firePoint ? archer->firePoint.Get() : &archer->GetObject();
    }

    std::unique_ptr<engine::Scene> scene;
    game::Charactor* archer = nullptr;
};

template <class Work>
void TimeFrames(benchmark::State& state, Work&& work) {
    double worst = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        work();
        std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
        worst = std::max(worst, took.count());
    }
    state.counters["worst_us"] = worst;
}

void BM_Tick(benchmark::State& state) {
    Game g(static_cast<int>(state.range(0)));
    TimeFrames(state, [&] { g.scene->Tick(FrameTime); });
}

void BM_Prediction(benchmark::State& state) {
    Game g(static_cast<int>(state.range(0)));
    auto* pm = game::PredictionManager::instance;
    engine::Object* fire = g.FirePoint();
    if (!pm || !fire) {
        state.SkipWithError("the level has no prediction manager or archer");
        return;
    }
    TimeFrames(state, [&] {
        pm->DirectionLine(AimDirection, fire);
        benchmark::DoNotOptimize(pm->lineList.data());
    });
}

void BM_Draw(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Game g(static_cast<int>(state.range(0)));
    // Drawn while aiming, so the frame carries the aim line and its marker.
    if (game::PredictionManager::instance && g.FirePoint())
        game::PredictionManager::instance->DirectionLine(AimDirection, g.FirePoint());
    auto renderer = render::Renderer::CreateOffscreen(Width, Height);
    if (!renderer) {
        state.SkipWithError("no off-screen renderer");
        return;
    }
    render::SceneRenderer sceneRenderer;
    TimeFrames(state, [&] {
        sceneRenderer.Draw(*g.scene, *renderer);
        renderer->Present();
    });
    state.counters["commands"] = static_cast<double>(sceneRenderer.Commands().Size());
}

// A frame as the player gets it in a software window: the level plays on (zombies breathe, the
// archer waits) and the whole frame is drawn at the given width (1080: 1080 x 1920). What stays
// still from frame to frame is copied from the still layer, so "triangles" counts only what is
// handed to SDL a frame.
void BM_PlayFrame(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Game g(static_cast<int>(state.range(0)));
    const int width = static_cast<int>(state.range(1)), height = width * 16 / 9;
    engine::Screen::Set(width, height);
    auto renderer = render::Renderer::CreateOffscreen(width, height);
    if (!renderer) {
        state.SkipWithError("no off-screen renderer");
        return;
    }
    render::SceneRenderer sceneRenderer;
    uint64_t before = renderer->SubmittedTriangles();
    TimeFrames(state, [&] {
        g.scene->Tick(FrameTime);
        sceneRenderer.Draw(*g.scene, *renderer);
        renderer->Present();
    });
    state.counters["triangles"] = static_cast<double>(renderer->SubmittedTriangles() - before) /
                                  static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["held"] = renderer->Layer().HeldCommands();
    state.counters["commands"] = static_cast<double>(sceneRenderer.Commands().Size());
    engine::Screen::Set(Width, Height);
}
BENCHMARK(BM_PlayFrame)
    ->Args({1, 540})
    ->Args({1, 1080})
    ->Args({39, 1080})
    ->Args({22, 1080})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// From the press to the first frame drawn: loading level N (from level 2, or, as a restart, N
// itself), one frame of play and drawing it at 540 x 960. Both levels have been played before,
// as a player's next level or replay has.
void LoadToFirstFrame(benchmark::State& state, bool restart) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const int level = static_cast<int>(state.range(0));
    Game g(level);
    auto* gc = game::GameController::instance;
    auto renderer = render::Renderer::CreateOffscreen(Width, Height);
    if (!gc || !renderer) {
        state.SkipWithError("no game or no off-screen renderer");
        return;
    }
    render::SceneRenderer sceneRenderer;
    sceneRenderer.Draw(*g.scene, *renderer);
    gc->LoadLevel(2);
    g.scene->Tick(FrameTime);
    for (auto _ : state) {
        if (!restart) {
            state.PauseTiming();
            gc->LoadLevel(2);
            g.scene->Tick(FrameTime);
            sceneRenderer.Draw(*g.scene, *renderer);
            state.ResumeTiming();
        }
        gc->LoadLevel(level);
        g.scene->Tick(FrameTime);
        sceneRenderer.Draw(*g.scene, *renderer);
    }
}
void BM_LoadLevel(benchmark::State& state) {
    LoadToFirstFrame(state, false);
}
void BM_Restart(benchmark::State& state) {
    LoadToFirstFrame(state, true);
}
BENCHMARK(BM_LoadLevel)->Arg(1)->Arg(39)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_Restart)->Arg(1)->Arg(39)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// Level 37 after long play: arrows stuck in one spot of its floor, as a player who keeps missing
// leaves them. Each stays a body with a trigger, so the frame's cost grows with their number.
void BM_TickWithStuckArrows(benchmark::State& state) {
    Game g(37);
    auto* gc = game::GameController::instance;
    engine::Object* ground = g.scene->FindObject("Floor");
    if (!gc || !gc->currentLevelObject || !ground) {
        state.SkipWithError("level 37 or its ground did not load");
        return;
    }
    engine::Vec3 at = ground->GetTransform().Position();
    for (int i = 0; i < state.range(0); ++i) {
        engine::Object* arrow = g.scene->Instantiate("Actors/Arrow", gc->currentLevelObject.Get());
        auto* bullet = arrow ? arrow->GetComponent<game::Bullet>() : nullptr;
        if (!bullet) continue;
        arrow->GetTransform().SetPosition({at.x + 0.01f * static_cast<float>(i % 10), at.y, 0});
        bullet->MoveDirection = {0, -1};
        bullet->StartMove({0, 0});
        bullet->StickToObject(nullptr, arrow->GetTransform().Position(), false);
    }
    g.scene->RunFor(0.5f, FrameTime);
    TimeFrames(state, [&] { g.scene->Tick(FrameTime); });
}
BENCHMARK(BM_TickWithStuckArrows)->Arg(0)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

double Max(const std::vector<double>& v) {
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

}  // namespace

#define DD_FRAME_BENCH(fn)              \
    BENCHMARK(fn)                       \
        ->Arg(1)                        \
        ->Arg(2)                        \
        ->Unit(benchmark::kMicrosecond) \
        ->Repetitions(5)                \
        ->ReportAggregatesOnly(true)    \
        ->ComputeStatistics("max", Max)

DD_FRAME_BENCH(BM_Tick);
DD_FRAME_BENCH(BM_Prediction);
DD_FRAME_BENCH(BM_Draw);

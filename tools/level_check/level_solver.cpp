#include "level_solver.h"

#include <cmath>
#include <optional>

#include "actors/zombie.h"
#include "core/charactor.h"
#include "core/game_controller.h"
#include "core/main_level.h"
#include "objects/trap_boom.h"
#include "objects/trap_switch.h"
#include "platform/engine/scene.h"
#include "platform/input/pointer_input.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/camera.h"

namespace tools {
namespace {

constexpr float FrameTime = 1.0f / 60.0f;
constexpr float SettleSeconds = 0.3f;  // the level's first frames before the first press
constexpr float HoldSeconds = 0.05f;   // press to release, as a quick tap-and-let-go
constexpr float BetweenShots = 2.5f;   // time for the attack and an arrow across the level before the next press
constexpr float AfterLastShot = 4.0f;  // time for the win (1 s after the last death) to show
constexpr float WaitStep = 2.5f;       // how much longer to wait when no shot gets anywhere
constexpr int MaxWaitSteps = 4;
constexpr float AimReach = 2.0f;         // world units from the fire point to the pressed point
constexpr float MovingWatch = 3.0f;      // how long HasMovingParts watches (a lift may wait 2.5 s)
constexpr float MovingDistance = 0.05f;  // a move smaller than this is settling, not motion
constexpr float MovingTurn = 2.0f;       // degrees; the same for a turn

// The middle of the widest run of marked angles (a run may wrap round from 180 to -180).
std::optional<float> MiddleOfWidestRun(const std::vector<bool>& marked, float first, float step) {
    int n = static_cast<int>(marked.size());
    int bestStart = -1, bestLength = 0;
    bool all = true;
    for (bool m : marked) all = all && m;
    if (all) return first + step * static_cast<float>(n / 2);
    for (int i = 0; i < n; ++i) {
        if (!marked[i] || marked[(i + n - 1) % n]) continue;  // runs start after an unmarked angle
        int length = 0;
        while (length < n && marked[(i + length) % n]) ++length;
        if (length > bestLength) {
            bestLength = length;
            bestStart = i;
        }
    }
    if (bestStart < 0) return std::nullopt;
    int middle = (bestStart + bestLength / 2) % n;
    return first + step * static_cast<float>(middle);
}

}  // namespace

void LevelSolver::Load() {
    // The previous try goes away in a frame of its own, so nothing of it (a blast, a flying arrow)
    // can touch the fresh copy.
    game::GameController::instance->DestroyLevel();
    _scene.RunFor(FrameTime, FrameTime);
    game::GameController::instance->LoadLevel(_level);
    _scene.RunFor(SettleSeconds, FrameTime);
}

void LevelSolver::Fire(float angleDegrees) {
    auto* level = game::GameController::instance->CurrentMainLevel();
    auto* cam = render::Camera::Main(_scene);
    if (!level || !level->charactor || !cam) return;
    engine::Vec3 fire = level->charactor->FirePointPosition();
    float r = angleDegrees * engine::Deg2Rad;
    engine::Vec3 world{fire.x + AimReach * std::cos(r), fire.y + AimReach * std::sin(r), 0};
    engine::Vec3 s = cam->WorldToScreenPoint(world);
    auto& pointer = input::PointerInput::Of(_scene);
    pointer.Press({s.x, s.y});
    _scene.RunFor(HoldSeconds, FrameTime);
    pointer.Release({s.x, s.y});
    _scene.RunFor(FrameTime, FrameTime);
}

ShotOutcome LevelSolver::Outcome() const {
    ShotOutcome o;
    auto* level = game::GameController::instance->CurrentMainLevel();
    if (!level) return o;
    o.won = level->IsWin();
    o.lost = level->IsLose();
    for (auto& z : level->zombies) {
        o.deadZombies += (z && z->Died()) ? 1 : 0;
        o.hits += z ? z->TotalHit() : 0;
    }
    if (engine::Object* root = game::GameController::instance->currentLevelObject.Get()) {
        for (game::TrapSwitch* s : root->GetComponentsInChildren<game::TrapSwitch>(true))
            o.changes += s->IsSwitch ? 1 : 0;
        for (game::TrapBoom* b : root->GetComponentsInChildren<game::TrapBoom>(true))
            o.changes += b->GetObject().ActiveSelf() ? 0 : 1;
    }
    return o;
}

PlayOutcome LevelSolver::Play(const std::vector<Shot>& shots) {
    Load();
    PlayOutcome result;
    for (const Shot& shot : shots) {
        if (shot.wait > 0) _scene.RunFor(shot.wait, FrameTime);
        Fire(shot.angle);
        _scene.RunFor(BetweenShots, FrameTime);
        result.afterShot = Outcome();
        if (result.afterShot.lost || result.afterShot.won) break;
    }
    if (!result.afterShot.lost) _scene.RunFor(AfterLastShot - BetweenShots, FrameTime);
    result.final = Outcome();
    return result;
}

bool LevelSolver::WinsIdle(float seconds) {
    Load();
    _scene.RunFor(seconds, FrameTime);
    return Outcome().won;
}

bool LevelSolver::HasMovingParts() {
    Load();
    engine::Object* root = game::GameController::instance->currentLevelObject.Get();
    if (!root) return false;
    struct Pose {
        engine::Object* object;
        engine::Vec3 position;
        float rotation;
    };
    auto snapshot = [root] {
        std::vector<Pose> out;
        // Whatever moves in a level has a body: walkers, platforms, swinging and turning traps, boxes.
        for (physics::Rigidbody2D* b : root->GetComponentsInChildren<physics::Rigidbody2D>())
            out.push_back({&b->GetObject(), b->GetTransform().Position(), b->GetTransform().Rotation()});
        return out;
    };
    auto moved = [](const std::vector<Pose>& a, const std::vector<Pose>& b) {
        if (a.size() != b.size()) return true;
        for (size_t i = 0; i < a.size(); ++i) {
            // Turns compare the short way round, and the watch is cut in two unequal parts so
            // that a platform turning whole rounds cannot look still at both looks.
            float turn = std::fmod(std::fabs(b[i].rotation - a[i].rotation), 360.0f);
            if (a[i].object != b[i].object || engine::Vec3::Distance(a[i].position, b[i].position) > MovingDistance ||
                std::min(turn, 360.0f - turn) > MovingTurn)
                return true;
        }
        return false;
    };
    auto start = snapshot();
    _scene.RunFor(MovingWatch * 0.35f, FrameTime);
    auto middle = snapshot();
    if (moved(start, middle)) return true;
    _scene.RunFor(MovingWatch * 0.65f, FrameTime);
    return moved(middle, snapshot());
}

std::vector<Shot> LevelSolver::Solve(int maxShots, const std::vector<float>& waits) {
    const int n = static_cast<int>(std::lround(360.0f / SearchStep));
    std::vector<Shot> prefix;
    int reached = 0;  // the progress of the prefix
    float later = 0;  // extra wait before the next shot: no shot got anywhere sooner
    for (int step = 0; static_cast<int>(prefix.size()) < maxShots && step < maxShots + MaxWaitSteps; ++step) {
        std::optional<Shot> bestPartial;
        int bestProgress = -1;
        for (float w : waits) {
            float wait = w + later;
            std::vector<bool> wins(n, false), partial(n, false);
            std::vector<int> progress(n, -1);
            int most = -1;
            for (int i = 0; i < n; ++i) {
                std::vector<Shot> trial = prefix;
                trial.push_back({-180.0f + SearchStep * static_cast<float>(i), wait});
                PlayOutcome o = Play(trial);
                wins[i] = o.final.won;
                if (!o.afterShot.lost) progress[i] = o.afterShot.Progress();
                most = std::max(most, progress[i]);
            }
            if (auto a = MiddleOfWidestRun(wins, -180.0f, SearchStep)) {
                prefix.push_back({*a, wait});
                return prefix;
            }
            for (int i = 0; i < n; ++i) partial[i] = progress[i] == most && most >= 0;
            if (most > bestProgress)
                if (auto a = MiddleOfWidestRun(partial, -180.0f, SearchStep)) {
                    bestProgress = most;
                    bestPartial = Shot{*a, wait};
                }
        }
        if (!bestPartial) break;
        if (bestProgress <= reached) {
            // A shot that changes nothing is no step towards the win: wait longer instead (a walker
            // may still have to come out, a platform to come round).
            later += WaitStep;
            continue;
        }
        reached = bestProgress;
        later = 0;
        prefix.push_back(*bestPartial);
    }
    return {};
}

float LevelSolver::FirstShotShare(float step, float wait) {
    int n = static_cast<int>(std::lround(360.0f / step)), wins = 0;
    for (int i = 0; i < n; ++i) wins += Play({{-180.0f + step * static_cast<float>(i), wait}}).final.won ? 1 : 0;
    return n ? static_cast<float>(wins) / static_cast<float>(n) : 0.0f;
}

}  // namespace tools

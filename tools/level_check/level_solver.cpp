#include "level_solver.h"

#include <cmath>

#include "actors/zombie.h"
#include "core/charactor.h"
#include "core/game_controller.h"
#include "core/main_level.h"
#include "platform/engine/scene.h"
#include "platform/input/pointer_input.h"
#include "platform/render/camera.h"

namespace tools {
namespace {

constexpr float FrameTime = 1.0f / 60.0f;
constexpr float SettleSeconds = 0.3f;   // the level's first frames before the first press
constexpr float HoldSeconds = 0.05f;    // press to release, as a quick tap-and-let-go
constexpr float BetweenShots = 1.2f;    // time for an arrow to do its work before the next press
constexpr float AfterLastShot = 4.0f;   // time for the win (1 s after the last death) to show
constexpr float AimReach = 2.0f;        // world units from the fire point to the pressed point
constexpr float AngleStep = 2.0f;

}  // namespace

void LevelSolver::Load() {
    game::GameController::instance->LoadLevel(_level);
    _scene.RunFor(SettleSeconds, FrameTime);
}

void LevelSolver::Fire(float angleDegrees) {
    auto* level = game::GameController::instance->CurrentMainLevel();
    auto* cam = render::Camera::Main(_scene);
    if (!level || !level->charactor || !level->charactor->firePoint || !cam) return;
    engine::Vec3 fire = level->charactor->firePoint->GetTransform().Position();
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
    for (auto& z : level->zombies) o.deadZombies += (z && z->Died()) ? 1 : 0;
    return o;
}

PlayOutcome LevelSolver::Play(const std::vector<float>& angles) {
    Load();
    PlayOutcome result;
    for (float angle : angles) {
        Fire(angle);
        _scene.RunFor(BetweenShots, FrameTime);
        result.afterShot = Outcome();
        if (result.afterShot.lost) {
            result.final = result.afterShot;
            return result;
        }
    }
    _scene.RunFor(AfterLastShot - BetweenShots, FrameTime);
    result.final = Outcome();
    return result;
}

bool LevelSolver::WinsIdle(float seconds) {
    Load();
    _scene.RunFor(seconds, FrameTime);
    return Outcome().won;
}

Solution LevelSolver::Solve(int maxShots) {
    Solution solution;
    std::vector<float> prefix;
    for (int shot = 0; shot < maxShots; ++shot) {
        std::optional<float> best;
        int bestDead = -1;
        for (float a = -180.0f; a < 180.0f; a += AngleStep) {
            std::vector<float> trial = prefix;
            trial.push_back(a);
            PlayOutcome o = Play(trial);
            if (o.final.won) {
                solution.shots = trial;
                return solution;
            }
            if (!o.afterShot.lost && o.afterShot.deadZombies > bestDead) {
                bestDead = o.afterShot.deadZombies;
                best = a;
            }
        }
        if (!best) break;
        prefix.push_back(*best);
    }
    return solution;
}

}  // namespace tools

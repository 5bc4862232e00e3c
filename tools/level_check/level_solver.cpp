#include "level_solver.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "actors/zombie.h"
#include "core/charactor.h"
#include "core/game_controller.h"
#include "core/main_level.h"
#include "objects/trap_boom.h"
#include "objects/trap_switch.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/input/pointer_input.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/camera.h"
#include "process_copies.h"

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

int AngleCount(float step) {
    return static_cast<int>(std::lround(360.0f / step));
}

}  // namespace

bool IsErrorLine(const std::string& line) {
    size_t colon = line.find(':');
    if (colon == std::string::npos || colon == 0) return false;
    for (size_t i = 0; i < colon; ++i)
        if (line[i] < 'A' || line[i] > 'Z') return false;
    return true;
}

std::vector<std::string> ErrorLinesOf(const engine::LogCapture& capture) {
    std::vector<std::string> out;
    for (const std::string& line : capture.Lines())
        if (IsErrorLine(line)) out.push_back(line);
    return out;
}

LevelSolver::LevelSolver(engine::Scene& scene, int level, int jobs, bool replayEachTry)
    : _scene(scene), _level(level), _jobs(std::max(jobs, 1)), _replayEachTry(replayEachTry) {
    // Replayed, every try loads the level itself from the game as it is now.
    if (_replayEachTry) return;
    engine::LogCapture capture;
    Load();
    for (const std::string& line : ErrorLinesOf(capture)) AddErrorLine(line);
}

void LevelSolver::BeginTry() {
    if (_replayEachTry) Load();
}

void LevelSolver::Load() {
    // The level before (the tools' load check) goes away in a frame of its own, so nothing of it
    // (a blast, a flying arrow) can touch the fresh copy.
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

bool LevelSolver::RunUntilEnd(float seconds) {
    return _scene.RunUntil(seconds, FrameTime, [] {
        auto* level = game::GameController::instance->CurrentMainLevel();
        return level && (level->IsWin() || level->IsLose());
    });
}

void LevelSolver::PlayShot(const Shot& shot, PlayOutcome& result, bool endEarly) {
    if (shot.wait > 0) _scene.RunFor(shot.wait, FrameTime);
    Fire(shot.angle);
    // Won and lost are for good: a try that has ended needs no more frames to know its outcome.
    if (endEarly && RunUntilEnd(BetweenShots)) {
        result.afterShot = result.final = Outcome();
        return;
    }
    if (!endEarly) _scene.RunFor(BetweenShots, FrameTime);
    result.afterShot = Outcome();
}

std::vector<std::optional<std::string>> LevelSolver::InCopies(int n, const std::function<std::string(int)>& play) {
    std::vector<std::optional<std::string>> wrapped = RunInCopies(n, _jobs, [&](int i) {
        // The copy starts with this process's lines; it hands up only those it adds: its own,
        // and those its own copies handed up to it.
        const size_t inherited = _errorLines.size();
        engine::LogCapture capture;
        std::string payload = play(i);
        for (const std::string& line : ErrorLinesOf(capture)) AddErrorLine(line);
        std::string out;
        PutText(out, payload);
        PutValue(out, static_cast<uint32_t>(_errorLines.size() - inherited));
        for (size_t k = inherited; k < _errorLines.size(); ++k) PutText(out, _errorLines[k]);
        return out;
    });
    std::vector<std::optional<std::string>> payloads(wrapped.size());
    bool died = false;
    for (size_t i = 0; i < wrapped.size(); ++i) {
        if (!wrapped[i]) {
            died = true;
            continue;
        }
        std::string_view in = *wrapped[i];
        std::string payload;
        uint32_t count = 0;
        if (!TakeText(in, payload) || !TakeValue(in, count)) {
            died = true;
            continue;
        }
        payloads[i] = std::move(payload);
        for (uint32_t k = 0; k < count; ++k) {
            std::string line;
            if (TakeText(in, line)) AddErrorLine(line);
        }
    }
    if (died) AddErrorLine("a try of this level crashed the game (its signal is on standard error)");
    return payloads;
}

std::optional<std::string> LevelSolver::InCopy(const std::function<std::string()>& play) {
    return InCopies(1, [&play](int) { return play(); })[0];
}

void LevelSolver::AddErrorLine(const std::string& line) {
    if (std::find(_errorLines.begin(), _errorLines.end(), line) == _errorLines.end()) _errorLines.push_back(line);
}

namespace {

std::string PackOutcome(const PlayOutcome& o) {
    std::string bytes;
    PutValue(bytes, o);
    return bytes;
}

std::optional<PlayOutcome> UnpackOutcome(const std::optional<std::string>& bytes) {
    PlayOutcome o;
    std::string_view in = bytes ? std::string_view(*bytes) : std::string_view();
    if (!TakeValue(in, o)) return std::nullopt;
    return o;
}

}  // namespace

PlayOutcome LevelSolver::PlayHere(const std::vector<Shot>& shots) {
    PlayOutcome result;
    for (const Shot& shot : shots) {
        PlayShot(shot, result, false);
        if (result.afterShot.lost || result.afterShot.won) break;
    }
    if (!result.afterShot.lost) _scene.RunFor(AfterLastShot - BetweenShots, FrameTime);
    result.final = Outcome();
    return result;
}

bool LevelSolver::IdleWinsHere(float seconds) {
    RunUntilEnd(seconds);
    return Outcome().won;
}

bool LevelSolver::MovesHere() {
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

PlayOutcome LevelSolver::Play(const std::vector<Shot>& shots) {
    auto bytes = InCopy([&] {
        BeginTry();
        return PackOutcome(PlayHere(shots));
    });
    return UnpackOutcome(bytes).value_or(PlayOutcome{});
}

LevelSolver::FirstLook LevelSolver::Look(float idleSeconds, const std::vector<Shot>& hint) {
    // Three independent plays from the start, side by side.
    auto bytes = InCopies(hint.empty() ? 2 : 3, [&](int part) {
        BeginTry();
        if (part == 0) return std::string(IdleWinsHere(idleSeconds) ? "yes" : "");
        if (part == 1) return std::string(MovesHere() ? "yes" : "");
        return PackOutcome(PlayHere(hint));
    });
    FirstLook look;
    look.winsIdle = bytes[0] && *bytes[0] == "yes";
    look.moving = bytes[1] && *bytes[1] == "yes";
    if (!hint.empty()) look.hint = UnpackOutcome(bytes[2]).value_or(PlayOutcome{});
    return look;
}

PlayOutcome LevelSolver::TryShot(const std::vector<Shot>& before, const Shot& shot) {
    PlayOutcome result;
    for (const Shot& s : before) PlayShot(s, result, true);
    PlayShot(shot, result, true);
    if (!result.afterShot.lost && !result.afterShot.won) {
        RunUntilEnd(AfterLastShot - BetweenShots);
        result.final = Outcome();
    }
    return result;
}

std::vector<std::optional<PlayOutcome>> LevelSolver::TryNextShots(const std::vector<Shot>& prefix, float wait,
                                                                  float step) {
    const int n = AngleCount(step);
    auto angle = [step](int i) { return -180.0f + step * static_cast<float>(i); };
    std::vector<std::optional<std::string>> bytes;
    if (_replayEachTry) {
        bytes = InCopies(n, [&](int i) {
            BeginTry();
            return PackOutcome(TryShot(prefix, {angle(i), wait}));
        });
    } else if (wait <= 0) {
        bytes = InCopies(n, [&](int i) { return PackOutcome(TryShot({}, {angle(i), 0.0f})); });
    } else {
        // The wait is played once, in a copy of its own, and the shots are tried in copies of that.
        std::optional<std::string> all = InCopy([&] {
            _scene.RunFor(wait, FrameTime);
            std::string out;
            for (auto& one : InCopies(n, [&](int i) { return PackOutcome(TryShot({}, {angle(i), 0.0f})); }))
                PutText(out, one.value_or(std::string()));
            return out;
        });
        std::string_view in = all ? std::string_view(*all) : std::string_view();
        for (int i = 0; i < n; ++i) {
            std::string one;
            bool ok = TakeText(in, one) && !one.empty();
            bytes.push_back(ok ? std::optional<std::string>(one) : std::nullopt);
        }
    }
    std::vector<std::optional<PlayOutcome>> outcomes;
    for (auto& b : bytes) outcomes.push_back(UnpackOutcome(b));
    return outcomes;
}

std::vector<Shot> LevelSolver::Solve(int maxShots, const std::vector<float>& waits) {
    const int n = AngleCount(SearchStep);
    // The search plays its plan forward in a copy of its own, leaving this process at the start.
    std::optional<std::string> bytes = InCopy([&] {
        std::vector<Shot> prefix;
        std::vector<Shot> found;
        int reached = 0;  // the progress of the prefix
        float later = 0;  // extra wait before the next shot: no shot got anywhere sooner
        // The tries after the current prefix, by wait: a longer wait's round starts where the last
        // one ended (0 s more than 2.5 s is 2.5 s), and the same tries give the same answers.
        std::map<float, std::vector<std::optional<PlayOutcome>>> tried;
        for (int step = 0; static_cast<int>(prefix.size()) < maxShots && step < maxShots + MaxWaitSteps; ++step) {
            std::optional<Shot> bestPartial;
            int bestProgress = -1;
            for (float w : waits) {
                float wait = w + later;
                auto known = tried.find(wait);
                if (known == tried.end()) known = tried.emplace(wait, TryNextShots(prefix, wait, SearchStep)).first;
                const std::vector<std::optional<PlayOutcome>>& tries = known->second;
                std::vector<bool> wins(n, false), partial(n, false);
                std::vector<int> progress(n, -1);
                int most = -1;
                for (int i = 0; i < n; ++i) {
                    const std::optional<PlayOutcome>& o = tries[static_cast<size_t>(i)];
                    wins[i] = o && o->final.won;
                    if (o && !o->afterShot.lost) progress[i] = o->afterShot.Progress();
                    most = std::max(most, progress[i]);
                }
                if (auto a = MiddleOfWidestRun(wins, -180.0f, SearchStep)) {
                    found = prefix;
                    found.push_back({*a, wait});
                    break;
                }
                for (int i = 0; i < n; ++i) partial[i] = progress[i] == most && most >= 0;
                if (most > bestProgress)
                    if (auto a = MiddleOfWidestRun(partial, -180.0f, SearchStep)) {
                        bestProgress = most;
                        bestPartial = Shot{*a, wait};
                    }
            }
            if (!found.empty() || !bestPartial) break;
            if (bestProgress <= reached) {
                // A shot that changes nothing is no step towards the win: wait longer instead (a walker
                // may still have to come out, a platform to come round).
                later += WaitStep;
                continue;
            }
            reached = bestProgress;
            later = 0;
            prefix.push_back(*bestPartial);
            tried.clear();
            // The fast search plays the chosen shot here, exactly as its try played it, and tries
            // the next shots in copies of what it leaves.
            if (!_replayEachTry) {
                PlayOutcome played;
                PlayShot(*bestPartial, played, true);
            }
        }
        std::string out;
        for (const Shot& s : found) PutValue(out, s);
        return out;
    });
    std::vector<Shot> found;
    std::string_view in = bytes ? std::string_view(*bytes) : std::string_view();
    for (Shot s; TakeValue(in, s);) found.push_back(s);
    return found;
}

std::vector<PlayOutcome> LevelSolver::FirstShots(float step, float wait) {
    std::vector<PlayOutcome> out;
    for (const auto& o : TryNextShots({}, wait, step)) out.push_back(o.value_or(PlayOutcome{}));
    return out;
}

float LevelSolver::FirstShotShare(float step, float wait) {
    std::vector<PlayOutcome> shots = FirstShots(step, wait);
    int wins = 0;
    for (const PlayOutcome& o : shots) wins += o.final.won ? 1 : 0;
    return shots.empty() ? 0.0f : static_cast<float>(wins) / static_cast<float>(shots.size());
}

}  // namespace tools

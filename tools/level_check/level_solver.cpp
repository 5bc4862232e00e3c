#include "level_solver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

#include "actors/girl.h"
#include "actors/zombie.h"
#include "core/bullet.h"
#include "core/charactor.h"
#include "core/game_controller.h"
#include "core/main_level.h"
#include "objects/obj_chain.h"
#include "objects/seesaw.h"
#include "objects/shuttle.h"
#include "objects/trap_boom.h"
#include "objects/trap_switch.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/input/pointer_input.h"
#include "platform/physics/hinge_joint2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/camera.h"
#include "process_copies.h"

namespace tools {
namespace {

constexpr float FrameTime = 1.0f / 60.0f;
constexpr float SettleSeconds = 0.3f;  // the level's first frames before the first press
constexpr float HoldSeconds = 0.05f;   // press to release, as a quick tap-and-let-go
// Time for the attack and an arrow across the level before the next press; the game's hint counts
// a later shot's wait from there too.
constexpr float BetweenShots = game::MainLevel::ShotPause;
// Time for the outcome: the win shows 1 s after the last death, and a shot may set off a belt or
// a crane that brings the death 6 s later.
constexpr float AfterLastShot = 8.0f;
constexpr float WaitStep = 2.5f;  // how much longer to wait when no shot gets anywhere
constexpr int MaxWaitSteps = 4;
static_assert(LevelSolver::ShotSeconds - (HoldSeconds + FrameTime + BetweenShots) < 1e-5f &&
                  LevelSolver::ShotSeconds - (HoldSeconds + FrameTime + BetweenShots) > -1e-5f,
              "ShotSeconds is what PlayShot plays: Fire's hold and release, then the pause between shots");
constexpr float AimReach = 2.0f;         // world units from the fire point to the pressed point
constexpr float MovingWatch = 3.0f;      // how long HasMovingParts watches (a lift may wait 2.5 s)
constexpr float MovingDistance = 0.05f;  // a move smaller than this is settling, not motion
constexpr float MovingTurn = 2.0f;       // degrees; the same for a turn
constexpr float QuietDistance = 0.01f;   // a body that moved less than this between two looks rests
constexpr int QuietLookFrames = 6;       // frames between two looks for a shot that did nothing
constexpr int ArrowDueFrames = 60;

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

std::string ShotsText(const std::vector<Shot>& shots) {
    std::string s;
    char buf[48];
    for (const Shot& shot : shots) {
        if (shot.wait > 0)
            std::snprintf(buf, sizeof buf, " %.1f (after %.2f s)", shot.angle, shot.wait);
        else
            std::snprintf(buf, sizeof buf, " %.1f", shot.angle);
        s += buf;
    }
    return s;
}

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
    if (_change) _change();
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
        // A cut link loses its own hinge: the stone or the axe it held is on its way.
        for (game::ObjChain* c : root->GetComponentsInChildren<game::ObjChain>(true))
            o.changes += c->GetObject().GetComponent<physics::HingeJoint2D>() ? 0 : 1;
        for (game::Girl* g : root->GetComponentsInChildren<game::Girl>(true))
            o.hostageDead = o.hostageDead || g->IsRagdollSpawn;
    }
    return o;
}

namespace {

bool Same(const ShotOutcome& a, const ShotOutcome& b) {
    return a.won == b.won && a.lost == b.lost && a.deadZombies == b.deadZombies && a.hits == b.hits &&
           a.changes == b.changes && a.hostageDead == b.hostageDead;
}

// Tells when a shot has done nothing and never will: its arrow has stopped, nothing it could have
// pushed is moving, and the level is as it was before the press. The level then goes on as if
// unshot, which the waits of the search try on their own, so the try can end there.
class QuietWatch {
public:
    explicit QuietWatch(const ShotOutcome& before) : _before(before) {}

    // Called once a frame: true on the frames it looks (every few). Till the shot's arrow has been
    // seen in flight it watches for it every frame, so that an arrow that lands at once is seen.
    bool Due(const engine::Scene& scene) {
        if (!_seenFlying)
            for (engine::Object* top : scene.Roots())
                if (physics::Rigidbody2D* b =
                        top->ActiveInHierarchy() ? top->GetComponent<physics::Rigidbody2D>() : nullptr)
                    _seenFlying = _seenFlying || Flying(*b);
        return ++_frames % QuietLookFrames == 0;
    }
    bool Quiet(const engine::Scene& scene, const ShotOutcome& now) {
        engine::Object* root = game::GameController::instance->currentLevelObject.Get();
        if (!root || !Same(now, _before)) return false;
        std::vector<engine::Vec3> poses;
        bool flying = false;
        // The level's bodies, and what the game puts at the top of the scene: arrows in flight,
        // pieces and ragdolls.
        std::vector<physics::Rigidbody2D*> bodies = root->GetComponentsInChildren<physics::Rigidbody2D>();
        for (engine::Object* top : scene.Roots())
            if (physics::Rigidbody2D* b =
                    top->ActiveInHierarchy() ? top->GetComponent<physics::Rigidbody2D>() : nullptr)
                bodies.push_back(b);
        for (physics::Rigidbody2D* b : bodies) {
            if (b->GetObject().GetComponent<game::Bullet>()) {
                flying = flying || Flying(*b);
                continue;
            }
            if (b->BodyType() == physics::RigidbodyType2D::Dynamic) poses.push_back(b->GetTransform().Position());
        }
        // An archer carried by a belt or a lift is no body of his own, yet he may still be riding
        // into the acid.
        if (game::MainLevel* level = game::GameController::instance->CurrentMainLevel(); level && level->charactor)
            poses.push_back(level->charactor->GetTransform().Position());
        bool resting = poses.size() == _poses.size();
        for (size_t i = 0; resting && i < poses.size(); ++i)
            resting = engine::Vec3::Distance(poses[i], _poses[i]) < QuietDistance;
        _poses = std::move(poses);
        // The arrow leaves at the attack's moment, a little after the release: till it has flown
        // (or a second has passed, for an archer who could not shoot), the shot is still coming.
        _seenFlying = _seenFlying || flying;
        return resting && !flying && (_seenFlying || _frames >= ArrowDueFrames);
    }

private:
    // Bones are the thrower's own business; an arrow is in flight until it sticks.
    static bool Flying(physics::Rigidbody2D& b) {
        game::Bullet* bullet = b.GetObject().GetComponent<game::Bullet>();
        return bullet && bullet->bulletType == game::BulletType::Arrow && !bullet->IsStick && b.Simulated() &&
               b.Velocity().Length() > 0.1f;
    }

    ShotOutcome _before;
    std::vector<engine::Vec3> _poses;
    int _frames = 0;
    bool _seenFlying = false;
};

}  // namespace

void LevelSolver::PlayLastShot(const Shot& shot, PlayOutcome& result) {
    if (shot.wait > 0) _scene.RunFor(shot.wait, FrameTime);
    QuietWatch watch(Outcome());
    Fire(shot.angle);
    auto done = [&] {
        auto* level = game::GameController::instance->CurrentMainLevel();
        if (level && (level->IsWin() || level->IsLose())) return true;
        // The whole outcome is looked at only as often as the watch looks.
        return watch.Due(_scene) && watch.Quiet(_scene, Outcome());
    };
    bool ended = _scene.RunUntil(BetweenShots, FrameTime, done);
    result.afterShot = Outcome();
    if (!ended) _scene.RunUntil(AfterLastShot - BetweenShots, FrameTime, done);
    result.final = Outcome();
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

std::vector<std::optional<std::string>> LevelSolver::InCopiesAfter(const std::function<void()>& setup, int n,
                                                                   const std::function<std::string(int)>& play) {
    std::optional<std::string> all = InCopy([&] {
        setup();
        std::string out;
        for (auto& one : InCopies(n, play)) PutText(out, one.value_or(std::string()));
        return out;
    });
    std::string_view in = all ? std::string_view(*all) : std::string_view();
    std::vector<std::optional<std::string>> bytes;
    for (int i = 0; i < n; ++i) {
        std::string one;
        bool ok = TakeText(in, one) && !one.empty();
        bytes.push_back(ok ? std::optional<std::string>(one) : std::nullopt);
    }
    return bytes;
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

float LevelSolver::CycleHere() const {
    engine::Object* root = game::GameController::instance->currentLevelObject.Get();
    float cycle = 0;
    if (!root) return cycle;
    // A shuttle is back where it started after its delay and a run there and back; a turning
    // plank after a whole turn (what it carries need not look the same after half of one).
    for (game::Shuttle* s : root->GetComponentsInChildren<game::Shuttle>(true)) {
        if (!s->pos1 || !s->pos2 || std::fabs(s->speed) < 1e-3f) continue;
        float run = engine::Vec3::Distance(s->pos1->GetTransform().Position(), s->pos2->GetTransform().Position());
        cycle = std::max(cycle, s->timeDelay + 2.0f * run / std::fabs(s->speed));
    }
    for (game::Seesaw* s : root->GetComponentsInChildren<game::Seesaw>(true))
        if (std::fabs(s->_rotateSpeed) > 1e-3f) cycle = std::max(cycle, 360.0f / std::fabs(s->_rotateSpeed));
    return cycle;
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
        if (part == 1) {
            std::string out;
            PutValue(out, CycleHere());
            if (MovesHere()) out += "yes";
            return out;
        }
        return PackOutcome(PlayHere(hint));
    });
    FirstLook look;
    look.winsIdle = bytes[0] && *bytes[0] == "yes";
    std::string_view moving = bytes[1] ? std::string_view(*bytes[1]) : std::string_view();
    TakeValue(moving, look.cycle);
    look.moving = moving == "yes";
    if (!hint.empty()) look.hint = UnpackOutcome(bytes[2]).value_or(PlayOutcome{});
    return look;
}

PlayOutcome LevelSolver::TryShot(const std::vector<Shot>& before, const Shot& shot) {
    PlayOutcome result;
    for (const Shot& s : before) {
        PlayShot(s, result, true);
        if (result.afterShot.won || result.afterShot.lost) return result;
    }
    PlayLastShot(shot, result);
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
        // The wait is played once, and the shots are tried in copies of the state it leaves.
        bytes = InCopiesAfter([&] { _scene.RunFor(wait, FrameTime); }, n,
                              [&](int i) {
                                  return PackOutcome(TryShot({}, {angle(i), 0.0f}));
                              });
    }
    std::vector<std::optional<PlayOutcome>> outcomes;
    for (auto& b : bytes) outcomes.push_back(UnpackOutcome(b));
    return outcomes;
}

LevelSolver::Round LevelSolver::SearchRound(const std::vector<Shot>& prefix, int reached,
                                            const std::vector<float>& waits, float angleStep, int keep) {
    const int n = AngleCount(angleStep);
    Round round;
    // The tries after the prefix, by wait: a longer wait's round starts where the last one ended
    // (0 s more than 2.5 s is 2.5 s), and the same tries give the same answers.
    std::map<float, std::vector<std::optional<PlayOutcome>>> tried;
    for (int later = 0; later <= MaxWaitSteps; ++later) {
        // Per progress above the prefix's: the widest run of the first wait that reached it.
        std::map<int, Shot, std::greater<int>> partials;
        for (float w : waits) {
            float wait = w + WaitStep * static_cast<float>(later);
            auto known = tried.find(wait);
            if (known == tried.end()) known = tried.emplace(wait, TryNextShots(prefix, wait, angleStep)).first;
            const std::vector<std::optional<PlayOutcome>>& tries = known->second;
            std::vector<bool> wins(n, false);
            std::vector<int> progress(n, -1);
            for (int i = 0; i < n; ++i) {
                const std::optional<PlayOutcome>& o = tries[static_cast<size_t>(i)];
                wins[i] = o && o->final.won;
                if (o && !o->afterShot.lost) progress[i] = o->afterShot.Progress();
            }
            if (auto a = MiddleOfWidestRun(wins, -180.0f, angleStep)) {
                round.win = Shot{*a, wait};
                return round;
            }
            std::vector<int> levels(progress);
            std::sort(levels.begin(), levels.end(), std::greater<int>());
            levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
            for (int value : levels) {
                if (value <= reached) break;
                if (partials.count(value)) continue;
                std::vector<bool> marked(n, false);
                for (int i = 0; i < n; ++i) marked[i] = progress[i] == value;
                if (auto a = MiddleOfWidestRun(marked, -180.0f, angleStep)) partials.emplace(value, Shot{*a, wait});
            }
        }
        for (const auto& [value, shot] : partials) {
            if (static_cast<int>(round.partials.size()) >= keep) break;
            round.partials.push_back({value, shot});
        }
        // A shot that changes nothing is no step towards the win: wait longer instead (a walker
        // may still have to come out, a platform to come round, a shuttle to start late).
        if (!round.partials.empty()) break;
    }
    return round;
}

std::vector<Shot> LevelSolver::Solve(int maxShots, const std::vector<float>& waits, float angleStep, int beam) {
    struct Node {
        std::vector<Shot> prefix;
        int reached = 0;  // the progress of the prefix
    };
    std::vector<Node> frontier{Node{}};
    for (int depth = 0; depth < maxShots && !frontier.empty(); ++depth) {
        std::vector<Node> next;
        for (const Node& node : frontier) {
            // Each round runs in a copy of its own; the fast search plays the prefix there, exactly
            // as its tries played it, and tries the next shots in copies of what it leaves.
            std::optional<std::string> bytes = InCopy([&] {
                if (!_replayEachTry) {
                    PlayOutcome played;
                    for (const Shot& s : node.prefix) PlayShot(s, played, true);
                }
                Round round = SearchRound(node.prefix, node.reached, waits, angleStep, beam);
                std::string out;
                PutValue(out, round.win.has_value());
                if (round.win) PutValue(out, *round.win);
                for (const auto& [value, shot] : round.partials) {
                    PutValue(out, value);
                    PutValue(out, shot);
                }
                return out;
            });
            std::string_view in = bytes ? std::string_view(*bytes) : std::string_view();
            bool won = false;
            Shot win;
            if (!TakeValue(in, won)) continue;
            if (won && TakeValue(in, win)) {
                // The first winner of the shallowest depth: the fewest shots within the bounds.
                std::vector<Shot> found = node.prefix;
                found.push_back(win);
                return found;
            }
            int value = 0;
            Shot shot;
            while (TakeValue(in, value) && TakeValue(in, shot)) {
                Node child{node.prefix, value};
                child.prefix.push_back(shot);
                next.push_back(child);
            }
        }
        // The beam: the furthest prefixes, but always the greedy one (the best child of the best
        // node), so that the beam finds whatever the greedy search would, no later.
        if (next.empty()) break;
        Node greedy = next.front();
        std::stable_sort(next.begin() + 1, next.end(),
                         [](const Node& a, const Node& b) { return a.reached > b.reached; });
        if (static_cast<int>(next.size()) > beam) next.resize(static_cast<size_t>(beam));
        next.front() = greedy;
        frontier = std::move(next);
    }
    return {};
}

std::vector<PlayOutcome> LevelSolver::FirstShots(float step, float wait) {
    std::vector<PlayOutcome> out;
    for (const auto& o : TryNextShots({}, wait, step)) out.push_back(o.value_or(PlayOutcome{}));
    return out;
}

std::vector<PlayOutcome> LevelSolver::TryAfter(const std::vector<Shot>& prefix,
                                               const std::vector<std::vector<Shot>>& rests) {
    const int n = static_cast<int>(rests.size());
    auto rest = [&](int i) {
        const std::vector<Shot>& r = rests[static_cast<size_t>(i)];
        if (r.empty()) return PlayOutcome{};
        return TryShot(std::vector<Shot>(r.begin(), r.end() - 1), r.back());
    };
    std::vector<std::optional<std::string>> bytes;
    if (_replayEachTry || prefix.empty()) {
        bytes = InCopies(n, [&](int i) {
            BeginTry();
            std::vector<Shot> whole = prefix;
            whole.insert(whole.end(), rests[static_cast<size_t>(i)].begin(), rests[static_cast<size_t>(i)].end());
            return PackOutcome(TryShot(std::vector<Shot>(whole.begin(), whole.end() - 1), whole.back()));
        });
    } else {
        // The prefix is played once, and the rests in copies of the state it leaves.
        bytes = InCopiesAfter(
            [&] {
                PlayOutcome played;
                for (const Shot& s : prefix) PlayShot(s, played, true);
            },
            n, [&](int i) { return PackOutcome(rest(i)); });
    }
    std::vector<PlayOutcome> out;
    for (auto& b : bytes) out.push_back(UnpackOutcome(b).value_or(PlayOutcome{}));
    return out;
}

std::optional<std::string> LevelSolver::InChangedLevel(const std::function<void()>& change,
                                                       const std::function<std::string()>& work) {
    return InCopy([&] {
        // Replayed, every load in this copy makes the same change; in the fast search the level
        // loaded here is changed once and every try starts from that.
        _change = change;
        if (!_replayEachTry) change();
        return work();
    });
}

float LevelSolver::FirstShotShare(float step, float wait) {
    std::vector<PlayOutcome> shots = FirstShots(step, wait);
    int wins = 0;
    for (const PlayOutcome& o : shots) wins += o.final.won ? 1 : 0;
    return shots.empty() ? 0.0f : static_cast<float>(wins) / static_cast<float>(shots.size());
}

}  // namespace tools

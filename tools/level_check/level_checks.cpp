#include "level_checks.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "actors/girl.h"
#include "actors/zombie.h"
#include "core/charactor.h"
#include "core/game_controller.h"
#include "core/main_level.h"
#include "level_data.h"
#include "level_design.h"
#include "level_mechanics.h"
#include "level_solver.h"
#include "level_variety.h"
#include "objects/box.h"
#include "objects/trap_boom.h"
#include "plan_figures.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "process_copies.h"

namespace tools {
namespace {

constexpr float FrameTime = 1.0f / 60.0f;
// Long enough for every before-first-frame hook and the first physics steps of the level.
constexpr float SettleSeconds = 0.25f;
constexpr float IdleSeconds = 30.0f;
constexpr int MaxShots = 5;
// Prefixes the search goes on from at each shot: enough to find a shorter plan that begins with a
// lesser first step (a bomb's blast before the direct hit). A level that moves already has a round
// of tries for every wait of its scan, and keeps to the greedy search.
constexpr int SearchBeam = 3;
constexpr float WaitScanStep = 0.5f;
constexpr float MinWaitScan = 3.0f;
constexpr float MaxWaitScan = 8.0f;

// The waits the search tries before a shot in a level that moves: over a whole cycle of its
// shuttles and turning planks, and long enough for a walker to come (a walker has no cycle).
std::vector<float> ScanWaits(float cycle) {
    float span = std::clamp(cycle, MinWaitScan, MaxWaitScan);
    std::vector<float> waits;
    for (int i = 0; static_cast<float>(i) * WaitScanStep < span + 1e-3f; ++i)
        waits.push_back(static_cast<float>(i) * WaitScanStep);
    return waits;
}

std::vector<float> EveryOther(const std::vector<float>& waits) {
    std::vector<float> out;
    for (size_t i = 0; i < waits.size(); i += 2) out.push_back(waits[i]);
    return out;
}

std::vector<std::string> Split(const std::string& joined) {
    std::vector<std::string> out;
    for (size_t at = 0; at < joined.size();) {
        size_t comma = std::min(joined.find(", ", at), joined.size());
        out.push_back(joined.substr(at, comma - at));
        at = comma + 2;
    }
    return out;
}

// Loads the level and checks what it holds and what it does in its first frames untouched.
void CheckLoad(engine::Scene& scene, int level, LevelResult& result) {
    game::GameController& gc = *game::GameController::instance;
    engine::LogCapture capture;
    gc.DestroyLevel();  // the level before goes in a frame of its own (see LevelSolver::Load)
    scene.RunFor(FrameTime, FrameTime);
    gc.LoadLevel(level);
    game::MainLevel* main = gc.CurrentMainLevel();
    std::vector<engine::Ref<engine::Object>> bombs, boxes;
    if (engine::Object* root = gc.currentLevelObject.Get()) {
        for (auto* b : root->GetComponentsInChildren<game::TrapBoom>()) bombs.emplace_back(&b->GetObject());
        for (auto* b : root->GetComponentsInChildren<game::Box>()) boxes.emplace_back(&b->GetObject());
    }
    scene.RunFor(SettleSeconds, FrameTime);
    for (const std::string& line : ErrorLinesOf(capture)) result.errors.push_back(line);
    if (main != gc.CurrentMainLevel()) {
        result.errors.push_back("the level was replaced while it settled");
        return;
    }
    if (!main) {
        result.errors.push_back("the level root carries no MainLevel");
        return;
    }
    if (!main->charactor) result.errors.push_back("no archer: MainLevel.charactor names nothing");
    size_t found = 0;
    for (auto& z : main->zombies) found += z ? 1 : 0;
    if (main->zombies.empty()) result.errors.push_back("no zombies listed: nothing to win");
    if (found != main->zombies.size())
        result.errors.push_back(std::to_string(main->zombies.size() - found) + " listed zombie(s) missing");
    // Placed overlapping a trigger, things set themselves off before the player does anything.
    for (auto& z : main->zombies)
        if (z && z->Died()) result.errors.push_back("zombie '" + z->GetObject().Name() + "' is dead at load");
    for (auto& b : bombs)
        if (!b || !b->ActiveInHierarchy())
            result.errors.push_back("a bomb went off at load (placed touching something?)");
    for (auto& b : boxes)
        if (!b || !b->ActiveInHierarchy())
            result.errors.push_back("a box broke at load (placed on a trap or a figure?)");
    if (main->IsLose()) result.errors.push_back("the level is lost at load");
    if (gc.currentLevelObject) result.mechanics = Joined(Mechanics(*gc.currentLevelObject));
    game::Girl* hostage = gc.currentLevelObject ? gc.currentLevelObject->GetComponentInChildren<game::Girl>() : nullptr;
    // Where the figures stand, from the archer, for the near-copy check.
    Signature layout;
    layout.level = level;
    if (gc.currentLevelObject) layout.mechanics = Mechanics(*gc.currentLevelObject);
    engine::Vec3 archer = main->charactor ? main->charactor->GetTransform().Position() : engine::Vec3{};
    layout.archer = {archer.x, archer.y};
    auto from = [&archer](engine::Vec3 p) { return Place{p.x - archer.x, p.y - archer.y}; };
    if (hostage) layout.hostage = from(hostage->GetTransform().Position());
    for (auto& z : main->zombies)
        if (z) layout.zombies.push_back(from(z->GetTransform().Position()));
    result.signature = ToText(layout);
    result.summary = std::to_string(main->zombies.size()) + " zombie(s)" + (hostage ? ", a hostage" : "");
}

void Play(engine::Scene& scene, int level, const CheckOptions& options, LevelResult& result) {
    LevelSolver solver(scene, level, options.jobs, options.replayEachTry);
    std::vector<Shot> hint = options.writeHints ? std::vector<Shot>() : StoredHint(level);
    LevelSolver::FirstLook look = solver.Look(IdleSeconds, hint);
    if (look.winsIdle) result.errors.push_back("won by doing nothing for 30 s");
    bool moving = look.moving;
    if (!options.writeHints) {
        if (hint.empty())
            result.errors.push_back("no stored hint (level_check --write-hints stores one)");
        else if (!look.hint->final.won)
            result.errors.push_back("its stored hint" + ShotsText(hint) + " does not win");
    }
    std::vector<float> waits = moving ? ScanWaits(look.cycle) : std::vector<float>{0.0f};
    // Coarse waits first; the fine ones only when nothing wins on the coarse.
    std::vector<Shot> found =
        solver.Solve(MaxShots, EveryOther(waits), LevelSolver::SearchStep, moving ? 1 : SearchBeam);
    if (found.empty() && waits.size() > 1) found = solver.Solve(MaxShots, waits, LevelSolver::SearchStep, 1);
    if (found.empty())
        result.errors.push_back("the search found no winning shots");
    else
        result.summary += ", won by" + ShotsText(found);

    // The plan the design is judged by: the stored hint when it wins, else the search's.
    bool hintWins = !hint.empty() && look.hint && look.hint->final.won;
    std::vector<Shot> plan = hintWins ? hint : found;
    PlanFigures figures;
    if ((options.design || options.report || options.writeHints) && !plan.empty()) {
        figures = MeasurePlan(solver, plan, moving);
        if (options.writeHints && !figures.windows.empty()) {
            // The hint goes in the middle of its windows, if it still wins there: one shot at a
            // time, each measured again with the shots before it moved, since a later shot's wait
            // counts from the shot before and its window moves with it; and round again while a
            // move shifted another's window (a few rounds settle it).
            constexpr int CentringRounds = 3;
            bool anyMoved = true;
            for (int round = 0; round < CentringRounds && anyMoved; ++round) {
                anyMoved = false;
                for (size_t i = 0; i < plan.size() && i < figures.windows.size(); ++i) {
                    const ShotWindow& w = figures.windows[i];
                    std::vector<Shot> moved = plan;
                    if (!w.aimOpen) moved[i].angle = 0.5f * (w.aimLow + w.aimHigh);
                    if (w.timed) moved[i].wait = 0.5f * (w.waitLow + w.waitHigh);
                    if (moved[i].angle == plan[i].angle && moved[i].wait == plan[i].wait) continue;
                    if (!solver.Play(moved).final.won) continue;
                    PlanFigures measured = MeasurePlan(solver, moved, moving);
                    if (measured.windows.size() != figures.windows.size()) continue;
                    figures = measured;
                    plan = moved;
                    anyMoved = true;
                }
            }
        }
        std::vector<std::string> design;
        if (figures.windows.empty())
            design.push_back("the plan" + ShotsText(plan) + " could not be measured: it does not win");
        if (hintWins && !found.empty() && found.size() < hint.size())
            design.push_back("the hint takes " + std::to_string(hint.size()) + " shots; the search wins with" +
                             ShotsText(found));
        for (const std::string& e : FairnessErrors(figures)) design.push_back(e);
        for (const std::string& e : NecessityErrors(solver, Split(result.mechanics), plan, waits)) design.push_back(e);
        for (const std::string& e : design) {
            if (options.design)
                result.errors.push_back(e);
            else if (options.report)
                result.summary += "\n  design: " + e;
        }
        if (!figures.windows.empty()) result.score = figures.score;
        if (auto sig = SignatureFromText(result.signature)) {
            for (size_t i = 0; i < figures.windows.size(); ++i) {
                sig->angles.push_back(figures.plan[i].angle);
                sig->timed.push_back(figures.windows[i].timed);
            }
            result.signature = ToText(*sig);
        }
    } else {
        result.signature.clear();  // unjudged levels take no part in the near-copy check
    }

    if (options.writeHints && !plan.empty() && result.errors.empty()) {
        std::string error;
        if (!WriteHint(level, plan, figures.windows, error))
            result.errors.push_back("hint not written: " + error);
        else
            result.summary += " (stored as the hint:" + ShotsText(plan) + ")";
    }
    if (!options.tryShots.empty()) {
        std::vector<Shot> shots;
        for (float a : options.tryShots) shots.push_back({a, 0.0f});
        PlayOutcome o = solver.Play(shots);
        result.summary += "\n  shots" + ShotsText(shots) + ": " +
                          (o.final.won    ? "won"
                           : o.final.lost ? "lost"
                                          : "not won") +
                          ", " + std::to_string(o.final.deadZombies) + " dead, " + std::to_string(o.final.hits) +
                          " hit(s)";
    }
    if (options.angles) {
        // One mark per search step from -180 degrees: W wins, L loses, a digit counts the kills,
        // '+' hurt a zombie, '.' did nothing.
        std::string marks;
        for (const PlayOutcome& o : solver.FirstShots(LevelSolver::SearchStep, 0.0f)) {
            char m = o.final.won                        ? 'W'
                     : o.afterShot.lost || o.final.lost ? 'L'
                     : o.final.deadZombies              ? static_cast<char>('0' + std::min(o.final.deadZombies, 9))
                     : o.final.hits                     ? '+'
                                                        : '.';
            marks += m;
        }
        result.summary += "\n  -180 " + marks.substr(0, 90) + "\n   0   " + marks.substr(90);
    }
    if (options.report) {
        char buf[200];
        std::snprintf(buf, sizeof buf, "REPORT\t%d\t%s\t%.2f\t%s\t%d\t%.1f\t", level,
                      figures.windows.empty() ? "-" : std::to_string(figures.windows.size()).c_str(),
                      figures.narrowestAim,
                      figures.narrowestTime < 0 ? "-" : std::to_string(figures.narrowestTime).substr(0, 4).c_str(),
                      figures.dependent, figures.score);
        result.summary += "\n  plan: " + DescribePlan(figures) + "\n" + buf + result.mechanics;
    }
    // The many tries' own lines: their error lines count too.
    for (const std::string& line : solver.ErrorLines()) result.errors.push_back(line);
}

}  // namespace

LevelResult CheckLevel(engine::Scene& scene, int level, const CheckOptions& options) {
    LevelResult result;
    if (IsEmptyLevel(level)) {
        result.notMade = true;
        return result;
    }
    // The load is checked in a copy of the game, so the tries below start from the same game as
    // the load check did (and, replayed, load the level exactly as it did).
    std::optional<std::string> loaded = RunInCopy([&] {
        LevelResult checked;
        CheckLoad(scene, level, checked);
        std::string out;
        PutText(out, checked.summary);
        PutText(out, checked.mechanics);
        PutText(out, checked.signature);
        for (const std::string& e : checked.errors) PutText(out, e);
        return out;
    });
    if (!loaded) {
        result.errors.push_back("loading it crashed the game (its signal is on standard error)");
        return result;
    }
    std::string_view in = *loaded;
    TakeText(in, result.summary);
    TakeText(in, result.mechanics);
    TakeText(in, result.signature);
    for (std::string e; TakeText(in, e);) result.errors.push_back(e);
    for (const std::string& line : MissingNames(level)) result.errors.push_back(line);
    if ((options.play || options.report || options.writeHints || options.angles || !options.tryShots.empty()) &&
        result.errors.empty())
        Play(scene, level, options, result);
    return result;
}

}  // namespace tools

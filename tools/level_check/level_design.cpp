#include "level_design.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "level_removals.h"
#include "process_copies.h"

namespace tools {
namespace {

constexpr float MinAimWindow = 1.0f;       // degrees
constexpr float MinTimeWindow = 0.5f;      // seconds
constexpr float HostageClearance = 0.5f;   // degrees between a window and a hostage-killing angle
constexpr float MiddleShare = 0.25f;       // the hint may sit this share of its window off the middle
constexpr float MiddleAimSlack = 0.25f;    // or this many degrees (the sweep's own step)
constexpr float MiddleTimeSlack = 0.125f;  // or this many seconds
constexpr float NecessityStep = 4.0f;      // degrees between the angles tried without a prop

// The waits the search without a prop tries: none, and those of the plan's own shots, when the
// level moves at all, and no longer waits when a shot gets nowhere. It runs on coarser bounds than
// the level's own search (a level has several props to take out, and is searched once): a prop
// taken out seldom makes another moment work.
std::vector<float> WaitsOfPlan(const std::vector<Shot>& plan, const std::vector<float>& levelWaits) {
    std::vector<float> out{0.0f};
    if (levelWaits.size() > 1)
        for (const Shot& s : plan)
            if (std::find(out.begin(), out.end(), s.wait) == out.end()) out.push_back(s.wait);
    return out;
}

int LosingFirstShots(LevelSolver& solver) {
    int lost = 0;
    for (const PlayOutcome& o : solver.FirstShots(LevelSolver::SearchStep, 0.0f))
        lost += o.afterShot.lost || o.final.lost ? 1 : 0;
    return lost;
}

// What the level does without a prop: the shots the search found (none when it found nothing),
// or "W" when the plan still wins and no shorter plan does. A prop that only stands in the way
// (a laser that eats the arrows of the short way) leaves the plan winning, but a shorter one too:
// then the shorter one is what is handed back, and the prop counts as mattering.
std::string WithoutProp(LevelSolver& solver, const std::vector<Shot>& plan, const std::vector<float>& waits) {
    const bool planWins = solver.Play(plan).final.won;
    const int shots = static_cast<int>(plan.size()) - (planWins ? 1 : 0);
    std::string out;
    if (shots > 0)
        for (const Shot& s : solver.Solve(shots, WaitsOfPlan(plan, waits), NecessityStep, 1, 0)) PutValue(out, s);
    return planWins && out.empty() ? "W" : out;
}

}  // namespace

std::vector<std::string> NecessityErrors(LevelSolver& solver, const std::vector<std::string>& mechanics,
                                         const std::vector<Shot>& plan, const std::vector<float>& waits) {
    std::vector<std::string> errors;
    std::vector<Removal> removals = Removals(mechanics);
    int losingWith = -1;  // first shots that lose in the level as it is: measured once, if a threat asks
    bool anyProp = false;
    for (const Removal& r : removals) {
        if (r.kind == Removal::Kind::Threat) {
            // A threat may also be the plan's tool (spikes that kill the zombie a belt brings).
            if (losingWith < 0) losingWith = LosingFirstShots(solver);
            std::optional<std::string> bytes = solver.InChangedLevel(r.remove, [&] {
                std::string out;
                PutValue(out, solver.Play(plan).final.won);
                PutValue(out, LosingFirstShots(solver));
                return out;
            });
            bool planWins = true;
            int losingWithout = losingWith;
            std::string_view in = bytes ? std::string_view(*bytes) : std::string_view();
            if (TakeValue(in, planWins) && TakeValue(in, losingWithout) && planWins && losingWithout >= losingWith)
                errors.push_back(
                    "the " + r.mechanic +
                    " could as well not be there: without it the plan wins and no first shot stops losing");
            continue;
        }
        anyProp = true;
        std::optional<std::string> bytes =
            solver.InChangedLevel(r.remove, [&] { return WithoutProp(solver, plan, waits); });
        if (!bytes) continue;  // the crash is among the solver's error lines
        if (*bytes == "W") {
            errors.push_back("the " + r.mechanic + " is not needed: the plan" + ShotsText(plan) + " wins without it");
            continue;
        }
        std::vector<Shot> found;
        std::string_view in = *bytes;
        for (Shot s; TakeValue(in, s);) found.push_back(s);
        // Fewer shots without it: it stood in the way, and so it matters.
        if (!found.empty() && found.size() == plan.size())
            errors.push_back("the " + r.mechanic + " is not needed: without it the search wins by" + ShotsText(found));
    }
    if (anyProp && !plan.empty()) {
        std::optional<std::string> bytes = solver.InChangedLevel(
            RemoveAllProps(removals), [&] { return std::string(solver.Play(plan).final.won ? "W" : ""); });
        if (bytes && *bytes == "W")
            errors.push_back("the plan" + ShotsText(plan) + " is straight shots: it wins with every prop taken out");
    }
    return errors;
}

std::vector<std::string> FairnessErrors(const PlanFigures& f) {
    std::vector<std::string> errors;
    char buf[200];
    for (size_t i = 0; i < f.windows.size(); ++i) {
        const ShotWindow& w = f.windows[i];
        const Shot& s = f.plan[i];
        if (!w.aimOpen && w.AimWidth() < MinAimWindow) {
            std::snprintf(buf, sizeof buf, "shot %zu's aim window is %.2f° wide (%.2f to %.2f), under %.0f°", i + 1,
                          w.AimWidth(), w.aimLow, w.aimHigh, MinAimWindow);
            errors.emplace_back(buf);
        } else if (!w.aimOpen && std::fabs(s.angle - 0.5f * (w.aimLow + w.aimHigh)) >
                                     std::max(MiddleAimSlack, MiddleShare * w.AimWidth())) {
            std::snprintf(buf, sizeof buf,
                          "the hint's shot %zu at %.2f° is off the middle of its window (%.2f to %.2f)", i + 1, s.angle,
                          w.aimLow, w.aimHigh);
            errors.emplace_back(buf);
        }
        if (w.hostageGap >= 0 && w.hostageGap <= HostageClearance) {
            std::snprintf(buf, sizeof buf, "an angle %.2f° from shot %zu's window kills the hostage (within %.1f°)",
                          w.hostageGap, i + 1, HostageClearance);
            errors.emplace_back(buf);
        }
        if (!w.timed) continue;
        if (w.TimeWidth() < MinTimeWindow) {
            std::snprintf(buf, sizeof buf, "shot %zu's time window is %.2f s long (%.2f to %.2f s), under %.1f s",
                          i + 1, w.TimeWidth(), w.waitLow, w.waitHigh, MinTimeWindow);
            errors.emplace_back(buf);
        } else if (std::fabs(s.wait - 0.5f * (w.waitLow + w.waitHigh)) >
                   std::max(MiddleTimeSlack, MiddleShare * w.TimeWidth())) {
            std::snprintf(buf, sizeof buf,
                          "the hint's shot %zu waits %.2f s, off the middle of its time window (%.2f to %.2f s)", i + 1,
                          s.wait, w.waitLow, w.waitHigh);
            errors.emplace_back(buf);
        }
    }
    return errors;
}

}  // namespace tools

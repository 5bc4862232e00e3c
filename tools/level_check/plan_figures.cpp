#include "plan_figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tools {
namespace {

// The sweep about each shot: coarse steps over the span, then the steps between the last win and
// the first miss at each edge. The aim's fine step is a quarter of the fairness bound (1°), the
// time's a quarter of its bound (0.5 s).
constexpr int AimSteps = 10;
constexpr float AimStep = 1.0f;
constexpr float AimFine = 0.25f;
constexpr int TimeSteps = 6;
constexpr float TimeStep = 0.5f;
constexpr float TimeFine = 0.125f;
constexpr float HostageNear = 1.0f;  // how far past a window the refinement looks for hostage kills

bool Wins(const PlayOutcome& o) {
    return o.final.won;
}

bool KillsHostage(const PlayOutcome& o) {
    return o.afterShot.hostageDead || o.final.hostageDead;
}

// What one value of the swept quantity did.
struct Point {
    float at;
    PlayOutcome outcome;
};

// The run of winning points about `centre`, at the coarse step: its ends and whether each end is
// the end of the sweep.
struct Run {
    float low, high;
    bool lowOpen, highOpen;
};

Run RunAbout(const std::vector<Point>& sorted, float centre) {
    size_t c = 0;
    for (size_t i = 0; i < sorted.size(); ++i)
        if (std::fabs(sorted[i].at - centre) < std::fabs(sorted[c].at - centre)) c = i;
    size_t lo = c, hi = c;
    while (lo > 0 && Wins(sorted[lo - 1].outcome)) --lo;
    while (hi + 1 < sorted.size() && Wins(sorted[hi + 1].outcome)) ++hi;
    return {sorted[lo].at, sorted[hi].at, lo == 0, hi + 1 == sorted.size()};
}

void SortByAt(std::vector<Point>& points) {
    std::sort(points.begin(), points.end(), [](const Point& a, const Point& b) { return a.at < b.at; });
}

// The plan with shot i changed, from shot i on.
std::vector<Shot> RestWith(const std::vector<Shot>& plan, size_t i, Shot changed) {
    std::vector<Shot> rest{changed};
    rest.insert(rest.end(), plan.begin() + static_cast<long>(i) + 1, plan.end());
    return rest;
}

}  // namespace

PlanFigures MeasurePlan(LevelSolver& solver, const std::vector<Shot>& plan, bool moving) {
    PlanFigures f;
    f.plan = plan;
    if (plan.empty()) return f;
    std::vector<ShotWindow> windows;
    for (size_t i = 0; i < plan.size(); ++i) {
        const Shot shot = plan[i];
        const std::vector<Shot> prefix(plan.begin(), plan.begin() + static_cast<long>(i));
        std::vector<std::vector<Shot>> rests;
        std::vector<Point> aims, waits;
        for (int k = -AimSteps; k <= AimSteps; ++k) {
            aims.push_back({shot.angle + AimStep * static_cast<float>(k), {}});
            rests.push_back(RestWith(plan, i, {aims.back().at, shot.wait}));
        }
        if (moving) {
            for (int k = -TimeSteps; k <= TimeSteps; ++k) {
                float w = shot.wait + TimeStep * static_cast<float>(k);
                if (w < -1e-3f) continue;
                waits.push_back({std::max(w, 0.0f), {}});
            }
            if (waits.front().at > 1e-3f && shot.wait - TimeStep * TimeSteps < 0)
                waits.insert(waits.begin(), {0.0f, {}});
            for (const Point& p : waits) rests.push_back(RestWith(plan, i, {shot.angle, p.at}));
        }
        std::vector<PlayOutcome> got = solver.TryAfter(prefix, rests);
        for (size_t k = 0; k < aims.size(); ++k) aims[k].outcome = got[k];
        for (size_t k = 0; k < waits.size(); ++k) waits[k].outcome = got[aims.size() + k];
        if (!Wins(aims[AimSteps].outcome)) return f;  // the plan itself does not win: no figures

        // The edges, between the last coarse win and the first coarse miss, and past them as far
        // as a hostage kill matters.
        Run aim = RunAbout(aims, shot.angle);
        std::vector<float> fineAims;
        for (float d = AimFine; d < HostageNear + AimStep + 1e-3f; d += AimFine) {
            if (std::fmod(d, AimStep) < 1e-3f) continue;  // tried already
            if (!aim.lowOpen) fineAims.push_back(aim.low - d);
            if (!aim.highOpen) fineAims.push_back(aim.high + d);
        }
        Run time{shot.wait, shot.wait, true, true};
        std::vector<float> fineWaits;
        if (moving) {
            time = RunAbout(waits, shot.wait);
            for (float d = TimeFine; d < TimeStep - 1e-3f; d += TimeFine) {
                if (!time.lowOpen && time.low - d > -1e-3f) fineWaits.push_back(time.low - d);
                if (!time.highOpen) fineWaits.push_back(time.high + d);
            }
        }
        rests.clear();
        for (float a : fineAims) rests.push_back(RestWith(plan, i, {a, shot.wait}));
        for (float w : fineWaits) rests.push_back(RestWith(plan, i, {shot.angle, w}));
        got = rests.empty() ? std::vector<PlayOutcome>() : solver.TryAfter(prefix, rests);
        for (size_t k = 0; k < fineAims.size(); ++k) aims.push_back({fineAims[k], got[k]});
        for (size_t k = 0; k < fineWaits.size(); ++k) waits.push_back({fineWaits[k], got[fineAims.size() + k]});
        SortByAt(aims);
        SortByAt(waits);

        ShotWindow w;
        Run fine = RunAbout(aims, shot.angle);
        w.aimLow = fine.low;
        w.aimHigh = fine.high;
        w.aimOpen = aim.lowOpen || aim.highOpen;
        for (const Point& p : aims) {
            if (!KillsHostage(p.outcome) || (p.at >= w.aimLow && p.at <= w.aimHigh)) continue;
            float gap = p.at < w.aimLow ? w.aimLow - p.at : p.at - w.aimHigh;
            if (w.hostageGap < 0 || gap < w.hostageGap) w.hostageGap = gap;
        }
        if (moving) {
            Run t = RunAbout(waits, shot.wait);
            w.waitLow = t.low;
            w.waitHigh = t.high;
            // Open at both ends of the sweep (or at no wait at all), the moment does not matter.
            w.timed = !(time.lowOpen && time.highOpen);
        } else {
            w.waitLow = w.waitHigh = shot.wait;
        }
        windows.push_back(w);
    }

    // A later shot fired alone, at the moment it has in the plan.
    std::vector<std::vector<Shot>> alone;
    float at = 0;
    for (size_t i = 0; i < plan.size(); ++i) {
        at += plan[i].wait;
        if (i > 0) alone.push_back({{plan[i].angle, at}});
        at += LevelSolver::ShotSeconds;  // a later shot fired alone at its moment in the plan
    }
    std::vector<PlayOutcome> got = alone.empty() ? std::vector<PlayOutcome>() : solver.TryAfter({}, alone);
    for (size_t i = 0; i < got.size(); ++i) {
        windows[i + 1].dependent = !got[i].final.won && got[i].afterShot.Progress() == 0;
        f.dependent += windows[i + 1].dependent ? 1 : 0;
    }

    f.windows = windows;
    f.narrowestAim = windows.front().AimWidth();
    for (const ShotWindow& w : windows) {
        f.narrowestAim = std::min(f.narrowestAim, w.AimWidth());
        if (w.timed && (f.narrowestTime < 0 || w.TimeWidth() < f.narrowestTime)) f.narrowestTime = w.TimeWidth();
    }
    f.score = DifficultyScore(f);
    return f;
}

float DifficultyScore(const PlanFigures& f) {
    if (f.windows.empty()) return 0;
    // Weighed as assets/levels/README.md explains: every shot after the first, every halving of
    // the narrowest aim window below 8°, a moment that matters and every halving of its window
    // below 2 s, and every shot that needs the ones before.
    float shots = static_cast<float>(f.windows.size() - 1);
    float aim = std::clamp(std::log2(8.0f / std::max(f.narrowestAim, 0.01f)), 0.0f, 4.0f);
    float time =
        f.narrowestTime < 0 ? 0.0f : 1.0f + std::clamp(std::log2(2.0f / std::max(f.narrowestTime, 0.01f)), 0.0f, 2.0f);
    float dependence = 0.5f * static_cast<float>(f.dependent);
    return 1.0f + shots + aim + time + dependence;
}

std::string DescribePlan(const PlanFigures& f) {
    std::string out;
    char buf[160];
    for (size_t i = 0; i < f.plan.size(); ++i) {
        const Shot& s = f.plan[i];
        if (i >= f.windows.size()) {
            std::snprintf(buf, sizeof buf, "%s%zu: %.1f° after %.2f s", out.empty() ? "" : "; ", i + 1, s.angle,
                          s.wait);
            out += buf;
            continue;
        }
        const ShotWindow& w = f.windows[i];
        std::snprintf(buf, sizeof buf, "%s%zu: %.1f° [%.2f, %.2f%s]", out.empty() ? "" : "; ", i + 1, s.angle, w.aimLow,
                      w.aimHigh, w.aimOpen ? " or wider" : "");
        out += buf;
        if (w.timed) {
            std::snprintf(buf, sizeof buf, " after %.2f s [%.2f, %.2f]", s.wait, w.waitLow, w.waitHigh);
            out += buf;
        } else if (s.wait > 0) {
            std::snprintf(buf, sizeof buf, " after %.2f s", s.wait);
            out += buf;
        }
        if (w.dependent) out += ", needs the shots before";
    }
    return out;
}

}  // namespace tools

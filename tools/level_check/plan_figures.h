#pragma once
// The figures of a level's plan, the shots that win it: how wide each shot's aim and time windows
// are, how close a hostage-killing angle comes, which shots only work after the ones before, and
// the difficulty score they give (weighed as the level guide explains).

#include <string>
#include <vector>

#include "level_solver.h"

namespace tools {

struct ShotWindow {
    float aimLow = 0, aimHigh = 0;  // degrees: the run of winning angles about the shot's own
    bool aimOpen = false;           // the run goes on past the scan (it is at least this wide)
    float hostageGap = -1;          // degrees from the window to an angle that kills the hostage; -1: none near
    bool timed = false;             // a wait outside the time window loses the plan
    float waitLow = 0, waitHigh = 0;
    bool dependent = false;  // fired alone at its moment, the shot gets nowhere: it needs the ones before
    float AimWidth() const { return aimHigh - aimLow; }
    float TimeWidth() const { return waitHigh - waitLow; }
};

struct PlanFigures {
    std::vector<Shot> plan;
    std::vector<ShotWindow> windows;  // one per shot; empty when the plan does not win
    float narrowestAim = 0;           // degrees
    float narrowestTime = -1;         // seconds; -1 when no shot's moment matters
    int dependent = 0;                // shots that only work after an earlier one
    float score = 0;
};

// Measures the plan: each shot's angle and (in a level that moves) its wait swept about its own
// with the other shots kept, then refined at the window's edges.
PlanFigures MeasurePlan(LevelSolver& solver, const std::vector<Shot>& plan, bool moving);

// The score of the figures; also the parts it is made of, for the report.
float DifficultyScore(const PlanFigures& f);

// One line per shot: "1: -28.0° [-30.5, -25.0] (after 0.50 s [0.25, 1.00])".
std::string DescribePlan(const PlanFigures& f);

}  // namespace tools

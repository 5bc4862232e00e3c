#pragma once
// The checks of a level's design, beside the gate's: every mechanic it lists matters, its plan
// has fair windows with the hint in their middle, and its plan is not one the search beats.

#include <string>
#include <vector>

#include "level_solver.h"
#include "plan_figures.h"

namespace tools {

// The errors of the mechanics a level does not need: without a prop the stored plan must lose
// and the search (up to `maxShots`, the plan's own count) must find no plan as short, unless the
// prop was in the way (the search then wins with fewer shots); without a threat some first shot
// must stop losing; and without all its props at once the plan must not win.
std::vector<std::string> NecessityErrors(LevelSolver& solver, const std::vector<std::string>& mechanics,
                                         const std::vector<Shot>& plan, const std::vector<float>& waits);

// The errors of a plan's windows: an aim window under 1°, a time window under 0.5 s where the
// moment matters, a hint off the middle of its windows, a hostage-killing angle within 0.5°.
std::vector<std::string> FairnessErrors(const PlanFigures& figures);

}  // namespace tools

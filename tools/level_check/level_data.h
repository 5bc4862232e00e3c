#pragma once
// What level_check reads and writes in the level files themselves: the animation names and sound
// clips a level and its templates name (which must exist), and the hinted shots it stores.

#include <string>
#include <vector>

#include "level_solver.h"
#include "plan_figures.h"

namespace tools {

// "Levels/Level_N".
std::string LevelPath(int level);
// True when the level file holds no objects yet (a level still to be made).
bool IsEmptyLevel(int level);  // a root with no children: a level file with nothing in it
// One line per animation name that no skeleton of the level has, and per clip with no file.
std::vector<std::string> MissingNames(int level);
// The hinted shots the level file stores (empty when none).
std::vector<Shot> StoredHint(int level);
// Stores the shots in the level file's MainLevel, with their windows when there are some (one per
// shot); false with a message when it cannot.
bool WriteHint(int level, const std::vector<Shot>& shots, const std::vector<ShotWindow>& windows, std::string& error);

}  // namespace tools

#pragma once
// How to take each mechanic out of a loaded level, to see whether the level needs it: a prop is
// hidden, a moving part stopped, a link made something an arrow passes through.

#include <functional>
#include <string>
#include <vector>

namespace tools {

struct Removal {
    // A prop the plan may use (a mirror, a bomb, a switch, a belt): without it the level must be
    // harder. A threat (spikes, acid): without it some shot must stop losing.
    enum class Kind { Prop, Threat };
    std::string mechanic;  // as Mechanics() names it
    Kind kind = Kind::Prop;
    // Changes the level loaded now; it finds what to change itself, so it serves every load.
    std::function<void()> remove;
};

// The removals for the mechanics a level lists, in their order. Figures (the hostage, walkers,
// two-hit zombies, bosses, throwers) are what a level is about, not parts it may leave unused;
// the machine is the look of the drive it turns. They have none.
std::vector<Removal> Removals(const std::vector<std::string>& mechanics);

// Every prop at once: a level that still wins without them is won by shots that touch none.
std::function<void()> RemoveAllProps(const std::vector<Removal>& removals);

}  // namespace tools

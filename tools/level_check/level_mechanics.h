#pragma once
// The mechanics a loaded level uses, read from what it holds (a bomb, a walking zombie, a mirror):
// the report and the contact sheet name them, so that the list never disagrees with the level.

#include <string>
#include <vector>

namespace engine {
class Object;
}

namespace tools {

// Short names in a fixed order ("hostage", "walker", "2-hit", "bomb", ...).
std::vector<std::string> Mechanics(const engine::Object& levelRoot);
std::string Joined(const std::vector<std::string>& names, const char* separator = ", ");

}  // namespace tools

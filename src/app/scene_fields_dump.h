#pragma once
// --dump-scene-fields: the live scene as the --dump-scene JSON, with each component written as
// {"type", fields...} from its field list, so a test can read a cell's state or a switch.

#include <string>

namespace engine {
class Scene;
}

namespace app {

std::string DumpSceneFields(const engine::Scene& scene);

}  // namespace app

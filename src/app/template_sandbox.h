#pragma once
// `--template PATH`: one object template alone in a small test level (level 1's frame and archer),
// to look at it with the developer overlay and poke it with arrows.

#include <string>

namespace engine {
class Scene;
}

namespace app {

// The level the start-up opens under the sandbox: one without a tutorial pop-up, replaced at once.
inline constexpr int SandboxHostLevel = 3;

// An error text when the template cannot be opened (empty when it can).
std::string CheckTemplate(const std::string& resourcePath);
// Replaces the open level with the sandbox holding the template; false (with a tagged line) when
// the template could not be built.
bool OpenTemplateSandbox(engine::Scene& scene, const std::string& resourcePath);

}  // namespace app

#pragma once
// The headless game the level tools play in: the main scene at 540x960 with an in-memory store,
// without the outside services (ads, promotions, analytics), which answer on threads of their own,
// and without the win and lose pop-ups, whose restart and next-level flows would load a level of
// their own in the middle of the tools' next try.

#include <memory>
#include <string>

namespace engine {
class Scene;
}

namespace tools {

// Null with a message on standard error when the main scene cannot be loaded.
std::unique_ptr<engine::Scene> OpenCheckScene(const std::string& assets, const char* tool);

}  // namespace tools

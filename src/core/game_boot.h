#pragma once
// The steps every host of the game takes before loading the main scene: the program, the tests
// and the tools share them so that they run the same game.

#include <filesystem>

namespace engine {
class Scene;
}

namespace game {

// Points resources at the assets folder, reads the layer names and registers every component
// type. False (with error lines) when the assets folder lacks its settings.
bool PrepareAssets(const std::filesystem::path& assetsFolder);
// Gives a fresh scene its physics world (with the shipped settings) and its pointer input.
void PrepareScene(engine::Scene& scene);

}  // namespace game

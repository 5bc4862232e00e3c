// Fuzz target: a level file through the game's own loading path. The input becomes
// levels/Level_1.json of an assets folder that is otherwise the shipped one (every other entry is a
// link to it), and a fresh launch of the game loads and plays it for half a second: file reading,
// parsing, template building with every registered component type, the creation and first-frame
// hooks, physics steps and drawing data. Nothing outlives one input, so a saved crash input replays.

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/game_boot.h"
#include "core/game_controller.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/screen.h"
#include "platform/store/prefs_store.h"
#include "save/prefs.h"

namespace fs = std::filesystem;

namespace {

constexpr float FrameTime = 1.0f / 60.0f;
constexpr float PlaySeconds = 0.5f;

fs::path& AssetsOverlay() {
    static fs::path root;
    return root;
}

void RemoveOverlay() {
    std::error_code ec;
    if (!AssetsOverlay().empty()) fs::remove_all(AssetsOverlay(), ec);
}

// A private assets folder whose levels/ is ours to write and whose other entries are the shipped ones.
fs::path MakeOverlay() {
    std::string pattern = (fs::temp_directory_path() / "dd_fuzz_assets_XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("level_loader: mkdtemp");
        std::abort();
    }
    fs::path root = pattern;
    for (const auto& entry : fs::directory_iterator(DD_ASSETS_DIR))
        if (entry.path().filename() != "levels")
            fs::create_directory_symlink(entry.path(), root / entry.path().filename());
    fs::create_directory(root / "levels");
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    AssetsOverlay() = MakeOverlay();
    std::atexit(RemoveOverlay);
    // Error lines are the loader doing its job; printing thousands of them only slows the search.
    if (!std::getenv("DD_FUZZ_LOG")) engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    if (!game::PrepareAssets(AssetsOverlay())) std::abort();
    engine::Screen::Set(540, 960);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::ofstream level(AssetsOverlay() / "levels" / "Level_1.json", std::ios::binary | std::ios::trunc);
        level.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // A fresh cache and a fresh store: no input sees what an earlier one left.
    engine::Resources::SetRoot(AssetsOverlay());
    game::Prefs::Use(store::PrefsStore::OpenInMemory());
    auto scene = std::make_unique<engine::Scene>();
    game::PrepareScene(*scene);
    // On a first launch the game loads its current level, level 1, at once: the path a player takes.
    if (scene->LoadSceneFile("Scenes/Main")) {
        scene->StartPending();
        scene->RunFor(PlaySeconds, FrameTime);
    }
    scene.reset();
    return 0;
}

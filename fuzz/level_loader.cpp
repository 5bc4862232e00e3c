// Fuzz target: a level file through the game's own loading path. The input becomes
// levels/Level_1.json of an assets folder that is otherwise the shipped one (every other entry is a
// link to it), and the game loads and plays it for half a second: file reading, parsing, template
// building with every registered component type, the creation and first-frame hooks, physics steps
// and drawing data.
//
// The game boots once, as the level tools' game (no outside services, no pop-ups), and each input
// is loaded by the game controller as a level change would, after the level before has gone in a
// frame of its own: a launch per input costs a hundred times more than the level. With
// DD_FUZZ_FULL_LAUNCH set, each input gets a fresh launch of the whole game instead, as a first
// launch loads its level; nothing then outlives one input.

#include <stdlib.h>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "check_scene.h"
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

std::unique_ptr<engine::Scene>& Game() {
    static std::unique_ptr<engine::Scene> scene;
    return scene;
}

fs::path& AssetsOverlay() {
    static fs::path root;
    return root;
}

void RemoveOverlay() {
    std::error_code ec;
    if (!AssetsOverlay().empty()) fs::remove_all(AssetsOverlay(), ec);
}

// A private assets folder whose levels/ is ours to write and whose other entries are the shipped ones.
// In memory where there is such a folder: on a disk, rewriting the same file for every input makes
// the file system flush it each time.
fs::path MakeOverlay() {
    std::error_code ec;
    fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "dd_fuzz_assets_XXXXXX").string();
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

void WriteLevel(const uint8_t* data, size_t size) {
    std::ofstream level(AssetsOverlay() / "levels" / "Level_1.json", std::ios::binary | std::ios::trunc);
    level.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// A fresh cache, a fresh store and a fresh launch: the first launch loads its current level, level 1,
// at once.
void LaunchWith(const uint8_t* data, size_t size) {
    WriteLevel(data, size);
    engine::Resources::SetRoot(AssetsOverlay());
    game::Prefs::Use(store::PrefsStore::OpenInMemory());
    auto scene = std::make_unique<engine::Scene>();
    game::PrepareScene(*scene);
    if (scene->LoadSceneFile("Scenes/Main")) {
        scene->StartPending();
        scene->RunFor(PlaySeconds, FrameTime);
    }
}

// The level before has gone in a frame of its own, as a level change does it.
void RemoveLevel() {
    engine::Scene& scene = *Game();
    game::GameController::instance->DestroyLevel();
    scene.RunFor(FrameTime, FrameTime);
    // Destroyed only now, the level may still have held its parsed file.
    engine::Resources::UnloadUnused();
}

// The level also goes before the input ends, so that nothing it made is there for the next input:
// each input, and the replay of a saved one, starts from the game as it was booted.
void LoadInGame(const uint8_t* data, size_t size) {
    WriteLevel(data, size);
    game::GameController::instance->LoadLevel(1);
    Game()->RunFor(PlaySeconds, FrameTime);
    RemoveLevel();
}

// The shipped templates stay parsed from one input to the next: only the level is new each time.
void HoldTemplates() {
    static std::vector<std::shared_ptr<const nlohmann::ordered_json>> held;
    for (const char* folder : {"Actors", "Objects", "Scenery"}) {
        std::string lower = folder;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(fs::path(DD_ASSETS_DIR) / lower, ec))
            if (entry.path().extension() == ".json")
                if (auto doc = engine::Resources::LoadJson(std::string(folder) + "/" + entry.path().stem().string()))
                    held.push_back(doc);
    }
}

bool FullLaunch() {
    static const bool full = std::getenv("DD_FUZZ_FULL_LAUNCH") != nullptr;
    return full;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    AssetsOverlay() = MakeOverlay();
    std::atexit(RemoveOverlay);
    // Error lines are the loader doing its job; printing thousands of them only slows the search.
    if (!std::getenv("DD_FUZZ_LOG")) engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    engine::Screen::Set(540, 960);
    if (FullLaunch()) {
        if (!game::PrepareAssets(AssetsOverlay())) std::abort();
        return 0;
    }
    // The shipped level 1 for the launch, which opens it.
    fs::copy_file(fs::path(DD_ASSETS_DIR) / "levels" / "Level_1.json", AssetsOverlay() / "levels" / "Level_1.json");
    Game() = tools::OpenCheckScene(AssetsOverlay().string(), "level_loader");
    if (!Game() || !game::GameController::instance) std::abort();
    RemoveLevel();
    HoldTemplates();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (FullLaunch())
        LaunchWith(data, size);
    else
        LoadInGame(data, size);
    return 0;
}

// drommeldash: the game, in a window or headless.

#include <SDL2/SDL.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/data_folder.h"
#include "app/key_actions.h"
#include "app/options.h"
#include "app/pointer_script.h"
#include "app/scene_fields_dump.h"
#include "app/screenshot.h"
#include "app/services_setup.h"
#include "app/start_checks.h"
#include "app/start_log.h"
#include "app/template_sandbox.h"
#include "app/version.h"
#include "app/window_run.h"
#include "audio/audio_dump.h"
#include "audio/sound_manager.h"
#include "core/game_boot.h"
#include "core/game_controller.h"
#include "platform/audio/audio_device.h"
#include "platform/engine/layers.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/screen.h"
#include "platform/files/program_folder.h"
#include "platform/physics/physics_world.h"
#include "platform/services/service_registry.h"
#include "platform/store/prefs_store.h"
#include "save/prefs.h"
#include "ui/image_capturing.h"
#include "ui/menu_notice.h"
#include "ui/quit_popup.h"
#include "ui/ui_controller.h"

namespace {

// A fixed step, not a measured one: each headless frame advances game time by the same amount
// however fast the machine is.
constexpr float HeadlessFrameTime = 1.0f / 60.0f;
// At 1/60 s a frame this is about 300 frames. Usage() quotes the same 5 seconds, so the two change
// together.
constexpr double DefaultHeadlessSeconds = 5.0;

// The store's reason ("it is read-only", "another program holds it locked") as the player reads it.
std::string AboutTheSaveFile(std::string reason) {
    // Cuts the four characters of "its " and names the owner instead: "its folder is missing"
    // would become "the save file's folder is missing".
    if (reason.starts_with("its ")) return "the save file's " + reason.substr(4);
    if (reason.starts_with("it ")) return "the save file " + reason.substr(3);
    // Only the first " it " is replaced, with the spaces on both sides put back: "another program
    // holds it locked" becomes "another program holds the save file locked". A reason that fits
    // none of the three patterns is returned as it came.
    if (auto at = reason.find(" it "); at != std::string::npos) reason.replace(at, 4, " the save file ");
    return reason;
}

// A store that will not open does not stop the launch: an in-memory one takes its place, so the
// result is true either way.
bool OpenDataFolder(const std::filesystem::path& folder) {
    std::string whyNone;
    auto store = store::PrefsStore::Open(folder / "prefs.sqlite3", &whyNone);
    if (!store) {
        engine::Log::Error("PREFS: running on an in-memory store; nothing will be kept");
        store = store::PrefsStore::OpenInMemory(whyNone);
    }
    // A store that keeps nothing (read-only, locked by another program, not to be opened) is said
    // once in the log, and once to the player on the main menu.
    if (!store->NotKeptReason().empty())
        game::MenuNotice::Add("Your progress cannot be saved:\n" + AboutTheSaveFile(store->NotKeptReason()) + ".");
    // The move gives the store away, so NotKeptReason() has to be read before this line.
    game::Prefs::Use(std::move(store));
    return true;
}

void DumpPrefs() {
    for (const auto& e : game::Prefs::Get().All()) std::cout << e.key << '\t' << e.type << '\t' << e.value << '\n';
}

}  // namespace

// Checks options, script, assets, display, data folder and template, then sets up services, screen
// and sound, runs the scene and writes the dumps asked for. Status 2 means bad input on the
// command line, in the script or with the template; 1 means the surroundings or the run failed,
// such as missing assets, no data folder or a headless screenshot not written. A windowed run
// returns the status of RunWindowed.
int main(int argc, char** argv) {
    auto parsed = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "drommeldash: %s\n%s", engine::EscapeControls(parsed.error).c_str(), app::Usage());
        return 2;
    }
    const app::Options& opt = parsed.options;
    if (!opt.verbose) app::QuietenLog();
    // Help and version come after the parse error check, so "--help --bogus" ends with the error
    // and status 2. Given both, help wins.
    if (opt.help) {
        std::fputs(app::Usage(), stdout);
        return 0;
    }
    if (opt.version) {
        std::printf("drommeldash %s\n", app::Version);
        return 0;
    }
    // Read this early so that a mistake in the script ends the run before the store or the sound
    // device is opened. The events wait here until the player takes them over.
    app::PointerScriptParse script;
    if (!opt.script.empty()) {
        script = app::LoadPointerScript(opt.script);
        if (!script.error.empty()) {
            std::fprintf(stderr, "drommeldash: SCRIPT: %s\n", engine::EscapeControls(script.error).c_str());
            return 2;
        }
    }

    const app::AssetsChoice found = app::FindAssets(app::AssetsCandidates(files::ProgramFolder()));
    const std::filesystem::path& assets = found.folder;
    const std::string assetsProblem =
        found.problem.empty() ? app::AssetsProblem(assets, found.fromEnvironment) : found.problem;
    if (!assetsProblem.empty()) {
        std::fprintf(stderr, "drommeldash: ASSETS: %s\n", assetsProblem.c_str());
        return 1;
    }
    std::string videoDriver = "none (headless)";
    if (!opt.headless) {
        if (std::string problem = app::DisplayProblem(&videoDriver); !problem.empty()) {
            std::fprintf(stderr, "drommeldash: WINDOW: %s\n", problem.c_str());
            return 1;
        }
    }

    const std::filesystem::path dataFolder = app::DataFolder(opt.dataDir);
    if (dataFolder.empty()) {
        // Progress kept in whatever folder the game was started from would be lost to the player.
        std::fputs(
            "drommeldash: DATA: no folder to keep progress in: HOME is unset and this user has no home "
            "folder; set HOME or XDG_DATA_HOME, or pass --data-dir DIR\n",
            stderr);
        return 1;
    }
    OpenDataFolder(dataFolder);
    game::PrepareAssets(assets);
    if (!opt.templatePath.empty()) {
        if (std::string error = app::CheckTemplate(opt.templatePath); !error.empty()) {
            std::fprintf(stderr, "drommeldash: TEMPLATE: %s\n", engine::EscapeControls(error).c_str());
            return 2;
        }
    }
    app::SetUpServices(opt, dataFolder, assets);
    engine::Screen::Set(opt.width, opt.height);

    // Only a player at a window hears the game; headless runs, tests and tools stay silent.
    std::string audioDriver = "none (headless)";
    if (!opt.headless) {
        // The driver's name is asked for only once a device has opened, and it can still be null.
        // The next line swaps null for a text, because a std::string must not be built from a null
        // pointer.
        const char* driver = audio::AudioDevice::OpenReal() ? SDL_GetCurrentAudioDriver() : nullptr;
        audioDriver = driver ? driver : "none (no sound device opened)";
    }
    app::LogStart({assets, dataFolder, videoDriver, audioDriver});

    int status = 0;
    {
        // The scene lives in this inner block so that, after a full run, it is destroyed before
        // the services stop and the audio device closes.
        engine::Scene scene;
        game::PrepareScene(scene);
        // A level named on the command line is the first screen: the start-up opens it alone.
        game::UIController::StartLevelRequest = opt.templatePath.empty() ? opt.level : app::SandboxHostLevel;
        game::ImageCapturing::WaitForEncoding = opt.headless;
        if (!scene.LoadSceneFile("Scenes/Main")) {
            engine::Log::Error("START: the main scene could not be loaded");
            return 1;
        }
        // Creation hooks ran while loading; the before-first-frame hooks finish the launch.
        scene.StartPending();
        if (!opt.templatePath.empty() && !app::OpenTemplateSandbox(scene, opt.templatePath)) return 2;
        // Declared after the scene and so destroyed before it: the player's destructor still calls
        // the scene to take itself off the systems.
        std::unique_ptr<app::PointerScriptPlayer> player;
        if (!opt.script.empty())
            player = std::make_unique<app::PointerScriptPlayer>(
                scene, std::move(script.events), [&scene](const std::string& key) { app::RunKeyAction(scene, key); });

        if (opt.headless) {
            // An explicit "--seconds 0" stays 0; only a missing option gives the default.
            double seconds = opt.seconds.value_or(DefaultHeadlessSeconds);
            scene.RunUntil(static_cast<float>(seconds), HeadlessFrameTime, [] { return game::QuitPopup::QuitAsked(); });
            // Only a screenshot makes a renderer: plain headless runs (tests, tools) stay fast.
            if (!opt.screenshot.empty() &&
                !app::WriteOffscreenScreenshot(scene, opt.screenshot, opt.width, opt.height, !opt.templatePath.empty()))
                status = 1;
        } else {
            status = app::RunWindowed(opt, scene);
        }

        // These dumps read live objects, so they must come before the block ends and the scene
        // goes.
        if (opt.dumpScene) std::cout << scene.DumpJson() << '\n';
        if (opt.dumpAudio) std::cout << game::AudioDumpJson(game::SoundManager::Instance) << '\n';
        if (opt.dumpSceneFields) std::cout << app::DumpSceneFields(scene) << '\n';
    }
    services::StopServices();
    if (!opt.headless) audio::AudioDevice::CloseReal();
    // Printed last, so a value stored while the scene is destroyed or the services stop is in the
    // listing too.
    if (opt.dumpPrefs) DumpPrefs();
    return status;
}

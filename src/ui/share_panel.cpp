#include "ui/share_panel.h"

#include <spawn.h>
#include <sys/wait.h>

#include <system_error>
#include <thread>
#include <vector>

#include "platform/engine/log.h"
#include "ui/base_button.h"
#include "ui/share_folders.h"

extern char** environ;

namespace game {

bool SharePanel::Interactive = false;

void SharePanel::Awake() {
    BaseButton::Wire(
        saveButton.Get(), [this] { SaveToPictures(); }, "the share panel");
    BaseButton::Wire(
        openButton.Get(), [this] { OpenInViewer(); }, "the share panel");
    BaseButton::Wire(
        closeButton.Get(), [this] { OnClose(); }, "the share panel");
}

void SharePanel::Show(const std::filesystem::path& file, const std::string& subject, const std::string& text,
                      const std::string& title) {
    _file = file;
    if (!Interactive) {
        engine::Log::Info("SHARE: file \"" + file.string() + "\" subject \"" + subject + "\" text \"" + text +
                          "\" title \"" + title + "\"");
        return;
    }
    GetObject().SetActive(true);
    if (subjectText) subjectText->text = subject;
    if (bodyText) bodyText->text = text;
    if (titleText) titleText->text = title;
    if (statusText) statusText->text = "";
}

void SharePanel::SetPreview(int width, int height, const std::vector<uint8_t>& rgba) {
    // Few enough cells to draw every frame, enough to recognise the level.
    if (picture) picture->SetFromRgba(width, height, rgba, 96);
}

std::filesystem::path SharePanel::SaveToPictures() {
    std::error_code ec;
    const std::filesystem::path folder = SavedPicturesFolder();
    if (folder.empty()) ec = std::make_error_code(std::errc::no_such_file_or_directory);
    if (!ec) std::filesystem::create_directories(folder, ec);
    const std::filesystem::path target = UniquePictureName(folder);
    if (!ec) std::filesystem::copy_file(_file, target, ec);
    if (ec) {
        engine::Log::Error("SHARE: could not save the picture to " +
                           (folder.empty() ? std::string("the pictures folder (no home folder)") : folder.string()) +
                           ": " + ec.message());
        if (statusText) statusText->text = "Could not save the picture";
        return {};
    }
    engine::Log::Info("SHARE: saved " + target.string());
    if (statusText) statusText->text = "Saved as " + target.filename().string();
    return target;
}

void SharePanel::OpenInViewer() {
    // The viewer gets the file as its one argument: no shell ever reads the path.
    std::string program = "xdg-open", file = _file.string();
    std::vector<char*> argv{program.data(), file.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        engine::Log::Error("SHARE: no viewer could be started for " + file);
        if (statusText) statusText->text = "No viewer found";
        return;
    }
    // Reaped beside the game, so a slow opener never holds up a frame.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    engine::Log::Info("SHARE: opened " + file);
}

}  // namespace game

/*
 * Shows one shared picture with its texts, and lets the player save a copy or open it in the
 * desktop's viewer. Show stores the file path, and both the save and the open work on that stored
 * path, so Show has to run before either of them. Each outcome goes to the log and, when the panel
 * has a status line, to the player as well.
 */
#include "ui/share_panel.h"

#include <system_error>

#include "platform/engine/log.h"
#include "platform/services/desktop_opener.h"
#include "ui/base_button.h"
#include "ui/share_folders.h"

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
    // Stored before the Interactive test, so the file can also be saved or opened when the panel
    // itself is never shown.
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
    // Clears the result of an earlier save or open, which would otherwise stand beside the new
    // picture.
    if (statusText) statusText->text = "";
}

void SharePanel::SetPreview(int width, int height, const std::vector<uint8_t>& rgba) {
    // Few enough cells to draw every frame, enough to recognise the level.
    if (picture) picture->SetFromRgba(width, height, rgba, 96);
}

// One error code runs through the steps: each file operation happens only while it is clear, so
// the message logged is that of the first failure. With no pictures folder the target name is
// still worked out, but nothing is copied to it. copy_file is called without an overwrite option,
// so a file that already has the target name is an error and is not replaced.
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
        SetStatus("Could not save the picture", false);
        return {};
    }
    engine::Log::Info("SHARE: saved " + target.string());
    SetStatus("Saved as " + target.filename().string(), true);
    return target;
}

void SharePanel::OpenInViewer() {
    const std::string file = _file.string();
    // The failure callback may run after this call has returned. It therefore holds a Ref that it
    // tests before touching the panel, and its own copy of the path, so a later Show cannot change
    // which file the log names.
    engine::Ref<SharePanel> self(this);
    const bool started = services::DesktopOpener::Open(file, [self, file](const std::string& reason) {
        engine::Log::Error("SHARE: no viewer opened " + file + " (" + reason + ")");
        if (self) self->SetStatus("No viewer found", false);
    });
    // A false result is the immediate failure; the callback above reports the other kind, with a
    // reason.
    if (!started) {
        engine::Log::Error("SHARE: no viewer could be started for " + file);
        SetStatus("No viewer found", false);
        return;
    }
    engine::Log::Info("SHARE: opened " + file);
}

void SharePanel::SetStatus(const std::string& text, bool success) {
    if (!statusText) return;
    statusText->text = text;
    statusText->color = success ? SuccessColor : FailureColor;
}

}  // namespace game

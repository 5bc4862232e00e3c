#pragma once
// The game's own share sheet on a desktop: the shared picture's subject, text and title with
// "Save to Pictures" (a copy under the pictures folder with a unique name) and "Open" (the
// desktop's viewer, started directly with the file as its argument). A headless run has no panel:
// the sheet is one log line naming the file, subject, text and title.

#include <filesystem>
#include <string>

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/ui/picture.h"
#include "platform/ui/text.h"

namespace game {

class SharePanel : public engine::Component {
public:
    // Set by the window: a player is there to use the panel.
    static bool Interactive;
    // The status line tells a kept picture from a failure at a glance.
    static constexpr engine::Color SuccessColor = engine::Color::Hex(0x9fe28a);
    static constexpr engine::Color FailureColor = engine::Color::Hex(0xff8a7a);

    engine::Ref<gui::Text> subjectText, bodyText, titleText, statusText;
    engine::Ref<engine::Object> saveButton, openButton, closeButton;
    engine::Ref<gui::Picture> picture;

    static void Fields(engine::FieldList<SharePanel>& f);

    void Show(const std::filesystem::path& file, const std::string& subject, const std::string& text,
              const std::string& title);
    // The preview of the shared picture, kept for the next Show.
    void SetPreview(int width, int height, const std::vector<uint8_t>& rgba);
    void OnClose() { GetObject().SetActive(false); }
    // A copy of the picture under the pictures folder; its path, or empty with an error line.
    std::filesystem::path SaveToPictures();
    void OpenInViewer();

protected:
    void Awake() override;

private:
    void SetStatus(const std::string& text, bool success);

    std::filesystem::path _file;
};

}  // namespace game

#pragma once
// Captures the level as won for sharing: draws the scene (without the screens' and the ads'
// canvases, with the capture canvas's card, which shows only in the picture) into an off-screen picture of the screen's
// size, encodes it as PNG away from the main thread, writes "shared img.png" into the cache folder and hands it to the
// share panel. A failed write is an error line, and what the capture changed is put back.

#include <filesystem>
#include <vector>

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/ui/canvas_group.h"

namespace game {

class ImageCapturing : public engine::Component {
public:
    static constexpr int MinSide = 64;
    static constexpr const char* FileName = "shared img.png";
    static constexpr const char* Subject = "Get for free now!";
    static constexpr const char* Text = "Orsolan would be proud of you!";
    static constexpr const char* Title = "Drommeldash";

    std::vector<engine::Ref<gui::CanvasGroup>> hiddenWhileCapturing;  // the screens' and the ads' canvases
    engine::Ref<engine::Object> shownWhileCapturing;                  // the card of the picture

    static void Fields(engine::FieldList<ImageCapturing>& f);

    struct PixelRect {
        float x = 0, y = 0, width = 0, height = 0;
    };
    void TakeLevelScreenshot(PixelRect boundary);
    // Where the picture goes; the cache folder unless a test or tool points it elsewhere.
    static std::filesystem::path& Folder();
    // Headless runs and tests: the frame that finishes the picture waits for its encoding, so the
    // share happens at the same game time however fast the machine is.
    static bool WaitForEncoding;
    bool Busy() const { return _busy; }

private:
    engine::Routine Capture(PixelRect boundary);
    bool _busy = false;
};

}  // namespace game

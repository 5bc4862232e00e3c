/*
 * Tries the back keys first, then the window's handler, and logs what neither takes.
 */
#include "app/key_actions.h"

#include "platform/engine/log.h"
#include "ui/ui_controller.h"

namespace app {

bool RunKeyAction(engine::Scene&, const std::string& key, const WindowKeys& window) {
    if (key == "Escape" || key == "AC Back") {
        if (auto* ui = game::UIController::instance) ui->OnBackAction();
        // Handled even without a UI controller, so the window never gets it.
        return true;
    }
    if (window && window(key)) return true;
    engine::Log::Info("KEY: " + key + " does nothing here");
    return false;
}

}  // namespace app

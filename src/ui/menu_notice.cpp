#include "ui/menu_notice.h"

#include <algorithm>

#include "platform/engine/log.h"
#include "platform/render/shape_renderer.h"
#include "platform/ui/image.h"
#include "ui/base_button.h"

namespace game {

std::vector<std::string>& MenuNotice::Pending() {
    static std::vector<std::string> pending;
    return pending;
}

std::vector<std::string>& MenuNotice::Told() {
    static std::vector<std::string> told;
    return told;
}

void MenuNotice::Add(const std::string& message) {
    auto has = [&](const std::vector<std::string>& list) {
        return std::find(list.begin(), list.end(), message) != list.end();
    };
    if (message.empty() || has(Pending()) || has(Told())) return;
    Pending().push_back(message);
}

void MenuNotice::Clear() {
    Pending().clear();
    Told().clear();
}

void MenuNotice::Awake() {
    BaseButton::Wire(
        okButton.Get(), [this] { OnOk(); }, "the menu notice");
    if (panel) {
        panel->SetActive(false);
        _panelY = panel->GetTransform().LocalPosition().y;
        if (auto* shape = panel->GetComponent<render::ShapeRenderer>()) _panelHeight = shape->size.y;
    }
    if (okButton) _okY = okButton->GetTransform().LocalPosition().y;
}

void MenuNotice::Fit(int lines) {
    if (!panel) return;
    const float extra = static_cast<float>(std::max(0, lines - 2)) * lineHeight;
    auto setY = [](engine::Object& o, float y) {
        engine::Vec3 p = o.GetTransform().LocalPosition();
        o.GetTransform().SetLocalPosition({p.x, y, p.z});
    };
    // The top edge stays where it was designed; the panel and its OK button reach further down,
    // and the message, centred in what the panel gained, grows down from where it began.
    setY(*panel, _panelY - 0.5f * extra);
    if (auto* shape = panel->GetComponent<render::ShapeRenderer>()) shape->size.y = _panelHeight + extra;
    if (auto* image = panel->GetComponent<gui::Image>()) image->size.y = _panelHeight + extra;
    if (okButton) setY(*okButton, _okY - 0.5f * extra);
}

void MenuNotice::Update() {
    // Runs while the main menu is up: a reason added since the panel was filled joins it.
    if (Pending().size() != _shown) Show();
}

void MenuNotice::Show() {
    _shown = Pending().size();
    std::string text;
    for (const std::string& line : Pending()) text += (text.empty() ? "" : "\n") + line;
    if (messageText) messageText->text = text;
    Fit(static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1);
    if (panel) panel->SetActive(!Pending().empty());
    if (!Pending().empty())
        engine::Log::Info("NOTICE: " + std::to_string(Pending().size()) + " shown on the main menu");
}

void MenuNotice::OnOk() {
    for (std::string& line : Pending()) Told().push_back(std::move(line));
    Pending().clear();
    Show();
}

}  // namespace game

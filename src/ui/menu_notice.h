#pragma once
// The main menu's notice: what the game could not do for the player this run (progress that
// cannot be saved, ...), told once. Anything adds its reason with Add(), before the menu is built
// or after; the notice shows every reason not yet told, each on lines of its own, until the player
// taps OK. The panel grows downward by a line's height for each line past the designed two.

#include <string>
#include <vector>

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"

namespace game {

class MenuNotice : public engine::Component {
public:
    engine::Ref<engine::Object> panel;  // what shows while there is something to tell
    engine::Ref<gui::Text> messageText;
    engine::Ref<engine::Object> okButton;
    float lineHeight = 46;  // canvas units a line of the message takes

    static void Fields(engine::FieldList<MenuNotice>& f);

    // A reason to tell the player on the main menu; the same text is told once in a run.
    static void Add(const std::string& message);
    // Forgets every reason, told or not: a new run of the process (tests).
    static void Clear();
    void OnOk();

protected:
    void Awake() override;
    void Update() override;

private:
    void Show();
    void Fit(int lines);

    static std::vector<std::string>& Pending();
    static std::vector<std::string>& Told();
    size_t _shown = 0;  // how many pending reasons the panel shows
    // The layout as designed, for two lines.
    float _panelY = 0, _panelHeight = 0, _okY = 0;
};

}  // namespace game

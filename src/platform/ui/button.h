#pragma once
// A clickable rectangle of a UI canvas: `size` in the canvas's reference units, centred on its
// object. A press and release over the same button clicks it; listeners are added in code.

#include <functional>
#include <vector>

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"

namespace gui {

class Button : public engine::Component {
public:
    engine::Vec2 size{300, 120};
    bool interactable = true;

    static void Fields(engine::FieldList<Button>& f);

    void AddListener(std::function<void()> listener) { _onClick.push_back(std::move(listener)); }
    // Runs the listeners as they were when the click began.
    void Click();
    // True when a point in the button object's own space lies on it.
    bool ContainsLocal(engine::Vec2 local) const {
        return local.x >= -0.5f * size.x && local.x <= 0.5f * size.x && local.y >= -0.5f * size.y &&
               local.y <= 0.5f * size.y;
    }

private:
    std::vector<std::function<void()>> _onClick;
};

}  // namespace gui

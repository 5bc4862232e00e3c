/*
 * Runs a button's listeners from a copy, so one may add more.
 */
#include "platform/ui/button.h"

namespace gui {

void Button::Click() {
    if (!interactable || !IsActiveAndEnabled()) return;
    auto listeners = _onClick;
    for (auto& l : listeners)
        if (l) l();
}

}  // namespace gui

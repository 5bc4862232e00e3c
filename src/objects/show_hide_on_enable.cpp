/*
 * Queues one delayed switch per enable; an object in both lists ends up hidden, because the hiding
 * runs last.
 */
#include "objects/show_hide_on_enable.h"

#include "core/utility.h"

namespace game {

void ShowHideOnEnable::OnEnable() {
    Utility::Delay(
        this,
        [this] {
            for (auto& o : objShows)
                if (o) o->SetActive(true);
            for (auto& o : objHides)
                if (o) o->SetActive(false);
        },
        delayTime);
}

}  // namespace game

/*
 * Flips once, on contact with an object carrying a Bullet; IsSwitch then blocks every later
 * contact.
 */
#include "objects/trap_switch.h"

#include "core/bullet.h"
#include "platform/physics/collider2d.h"

namespace game {

void TrapSwitch::OnTriggerEnter2D(physics::Collider2D& other) {
    if (IsSwitch || !other.GetObject().GetComponent<Bullet>()) return;
    IsSwitch = true;
    for (auto& o : _objShows)
        if (o) o->SetActive(true);
    // Hiding runs second, so an object in both lists ends hidden.
    for (auto& o : _objHides)
        if (o) o->SetActive(false);
    if (_offLook) _offLook->SetActive(false);
    if (_onLook) _onLook->SetActive(true);
}

}  // namespace game

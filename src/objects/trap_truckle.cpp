/*
 * Stops an animation and the shuttle it drives after a delay or on the win-or-lose event. Both
 * paths end in Freeze, which may run twice with the same result.
 */
#include "objects/trap_truckle.h"

#include "core/event_dispacher.h"
#include "core/event_name.h"
#include "core/utility.h"
#include "platform/anim/skeleton_animation.h"

namespace game {

void TrapTruckle::Start() {
    EventDispacher<>::AddListener(EventName::OnWinOrLose, Callback<>::Of(this, &TrapTruckle::OnWinOrLose));
    Utility::Delay(
        this, [this] { Freeze(); }, pauseAnimTime);
}

void TrapTruckle::OnDestroy() {
    // Without this the event would still call a destroyed component.
    EventDispacher<>::RemoveListener(EventName::OnWinOrLose, Callback<>::Of(this, &TrapTruckle::OnWinOrLose));
}

void TrapTruckle::OnWinOrLose() {
    Freeze();
}

void TrapTruckle::Freeze() {
    if (_skeletonAnim) _skeletonAnim->timeScale = 0;
    if (drives) drives->SetEnabled(false);
}

}  // namespace game

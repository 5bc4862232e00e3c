/*
 * Forwards a slot's show and hide requests to the Bridge, and does nothing while there is none.
 */
#include "services/cross_ads_panel.h"

#include "services/bridge.h"

namespace game {

void CrossAdsEvent::ShowCrossAds() {
    if (Bridge::instance) Bridge::instance->ShowCrossAds(container.Get(), ShowDelay, order);
}

void CrossAdsEvent::HideCrossAds() {
    if (Bridge::instance) Bridge::instance->HideCrossAds();
}

}  // namespace game

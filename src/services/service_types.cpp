/*
 * Enters the component types of the advertising, cross promotion and remote service code in the
 * engine's registry, each under a string name. The string is written apart from the type, so
 * renaming a class does not change its registered name, and types from other namespaces are
 * entered without their qualifier.
 */
#include "services/service_types.h"

#include "platform/engine/registry.h"
#include "platform/render/video_image.h"
#include "platform/services/video_player.h"
#include "services/ad_overlay.h"
#include "services/bridge.h"
#include "services/cross_ads_panel.h"
#include "services/qv_crossinstall.h"
#include "services/service_control.h"
#include "services/show_ads.h"

namespace game {

void RegisterServiceTypes() {
    auto& r = engine::Registry::Instance();
    r.Register<Bridge>("Bridge");
    r.Register<ShowAds>("ShowAds");
    r.Register<ServiceControl>("ServiceControl");
    r.Register<QVcrossinstall>("QVcrossinstall");
    r.Register<CrossAdsPanel>("CrossAdsPanel");
    r.Register<CrossAdsEvent>("CrossAdsEvent");
    r.Register<CrossAdsCellView>("CrossAdsCellView");
    r.Register<AdOverlay>("AdOverlay");
    r.Register<services::VideoPlayer>("VideoPlayer");
    r.Register<render::VideoImage>("VideoImage");
}

}  // namespace game

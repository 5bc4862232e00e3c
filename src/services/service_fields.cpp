// The designer field lists of the components that show ads and cross promotion.
// The headers only declare them (see platform/engine/field_list_fwd.h).

#include "platform/engine/field_codec.h"
#include "services/bridge.h"
#include "services/cross_ads_panel.h"
#include "services/service_control.h"

namespace game {

void Bridge::Fields(engine::FieldList<Bridge>& f) {
    f.Add("rateUrl", &Bridge::rateUrl).Add("instagramUrl", &Bridge::instagramUrl);
    f.Add("facebookUrl", &Bridge::facebookUrl).Add("youtubeUrl", &Bridge::youtubeUrl);
    f.Add("twitterUrl", &Bridge::twitterUrl).Add("moreGameUrl", &Bridge::moreGameUrl);
}

void CrossAdsEvent::Fields(engine::FieldList<CrossAdsEvent>& f) {
    f.Add("container", &CrossAdsEvent::container).Add("order", &CrossAdsEvent::order);
}

void CrossAdsCellView::Fields(engine::FieldList<CrossAdsCellView>& f) {
    f.Add("crossAds", &CrossAdsCellView::crossAds);
}

void ServiceControl::Fields(engine::FieldList<ServiceControl>& f) {
    f.Add("topic", &ServiceControl::topic);
}

}  // namespace game

#pragma once
// The in-house cross-promotion: parses the "ad_inhouse" list, downloads each game's clip into the
// data folder (cacheID.mp4), remembers in the preferences which clip belongs to which position,
// and shows the TV panel in a screen's container with a random game whose clip is on the device.
// A tap opens that game's store page.

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/services/file_download.h"
#include "platform/services/main_thread_queue.h"
#include "services/ads_infor.h"

namespace gui {
class Text;
}
namespace render {
class VideoImage;
}
namespace services {
class VideoPlayer;
}

namespace game {

class CrossAdsPanel;

class QVcrossinstall : public engine::Component {
public:
    static constexpr const char* CROSS_INFO = "adsInfor";
    static constexpr const char* CROSS_TOTAL = "CROSS_TOTAL";
    static constexpr int MaxClipBytes = 32 << 20;

    static QVcrossinstall* instance;

    void InitCrossAds(const std::string& item);
    static constexpr int PanelOrder = 40;  // the draw order the panel is built with

    void ShowCrossAds(engine::Object* containter, float delay, int order = PanelOrder);
    void HideAds();
    void LoadLinkGame();

    static int CrossAdsTotal();
    static std::string VideoCachePath();  // the pattern, with {0} for the ID
    static std::string GetCachePath(const AdsInfor& adsInfor);
    static std::optional<AdsInfor> AdsInfo_Load(int index);
    // False when the store could not keep it (the store has logged why).
    static bool AdsInfor_Save(const AdsInfor& adsInfor, int index);

    engine::Ref<services::VideoPlayer> videoPlayer;
    engine::Ref<engine::Object> tv, obcrossinstall, farther;
    engine::Ref<CrossAdsPanel> crossAdsPanel;
    engine::Ref<gui::Text> txtShowName;
    engine::Ref<render::VideoImage> screen;
    services::MainThreadQueue ExecuteOnMainThread;
    AdsInfor input;
    std::vector<AdsInfor> listCrossInfo;
    float tvAlpha = 0;  // the TV's fade, 0..1

    static void Fields(engine::FieldList<QVcrossinstall>&) {}

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Parse(const std::string& item);
    engine::Routine DownloadVideo(AdsInfor adsInfor, int index);
    void Reveal();
    void SetTvAlpha(float alpha);
    void BuildPanel();
    void SetPanelOrder(int order);

    std::vector<std::shared_ptr<services::FileDownload>> _downloads;  // also held by their routines
    std::mt19937 _random{std::random_device{}()};
    int _panelOrder = PanelOrder;
    uint64_t _revealToken = 0;  // a newer show or a hide cancels a pending reveal
};

}  // namespace game

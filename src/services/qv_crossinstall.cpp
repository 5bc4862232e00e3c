#include "services/qv_crossinstall.h"

#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/files/safe_file.h"
#include "platform/render/shape_renderer.h"
#include "platform/render/video_image.h"
#include "platform/services/folders.h"
#include "platform/services/http_client.h"
#include "platform/services/link_opener.h"
#include "platform/services/video_player.h"
#include "platform/services/video_stream.h"
#include "platform/store/json_record.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/text.h"
#include "save/prefs.h"
#include "services/cross_ads_panel.h"

namespace game {

QVcrossinstall* QVcrossinstall::instance = nullptr;

void QVcrossinstall::Awake() {
    if (instance && instance != this) {
        GetScene().Destroy(&GetObject());
        return;
    }
    instance = this;
}

void QVcrossinstall::OnDestroy() {
    if (instance == this) instance = nullptr;
    StopAllRoutines();
    for (auto& download : _downloads) download->Cancel();
    _downloads.clear();  // withdraws the waiting downloads and waits for the running ones to stop
}

void QVcrossinstall::Start() {
    // A duplicate that still gets as far as Start must not build a second panel.
    if (instance != this) return;
    auto* player = GetObject().GetComponent<services::VideoPlayer>();
    if (!player) player = GetObject().AddComponent<services::VideoPlayer>();
    videoPlayer = player;
    player->isLooping = true;
    // This sets `screen`, `tv` and the other panel references, so it must come before the lines
    // that use them.
    BuildPanel();
    player->targetTexture = screen;
    engine::Log::Info("CrossAds panel spawned");
    if (tv) {
        tv->GetTransform().SetLocalScale({0, 0, 0});
        SetTvAlpha(0);
    }
    HideAds();
}

void QVcrossinstall::Update() {
    ExecuteOnMainThread.Drain();
}

// The stored records.

int QVcrossinstall::CrossAdsTotal() {
    return Prefs::Get().GetInt(CROSS_TOTAL, 0);
}

std::string QVcrossinstall::VideoCachePath() {
    return (services::Folders::Data() / "cache{0}.mp4").string();
}

std::string QVcrossinstall::GetCachePath(const AdsInfor& adsInfor) {
    // Only the integer goes into the name: nothing from the list reaches the path otherwise.
    return (services::Folders::Data() / ("cache" + std::to_string(adsInfor.ID) + ".mp4")).string();
}

// Returns nullopt both for a position never stored and for a record that cannot be read; only the
// second is logged.
std::optional<AdsInfor> QVcrossinstall::AdsInfo_Load(int index) {
    std::string text = Prefs::Get().GetString(CROSS_INFO + std::to_string(index), "");
    if (text.empty()) return std::nullopt;
    auto record = store::JsonRecord::Read<AdsInfor>(text);
    if (!record) engine::Log::Error("cant load Ads infor");
    return record;
}

bool QVcrossinstall::AdsInfor_Save(const AdsInfor& adsInfor, int index) {
    // Each set is committed at once, so the record is on disk when this returns.
    try {
        Prefs::Get().SetString(CROSS_INFO + std::to_string(index), store::JsonRecord::Write(adsInfor));
        return true;
    } catch (const store::StoreError&) {
        return false;  // the store has said why; the position keeps its earlier record
    }
}

// The list and the downloads.

void QVcrossinstall::InitCrossAds(const std::string& item) {
    engine::Log::Info("InitCrossAds");
    // The text is copied into the action, since the caller's string may be gone when the queue is
    // drained.
    ExecuteOnMainThread.Enqueue([self = engine::Ref<QVcrossinstall>(this), item] {
        if (self) self->Parse(item);
    });
}

void QVcrossinstall::Parse(const std::string& item) {
    if (item.empty()) return;
    // A new list replaces the one of an earlier call rather than adding to it.
    listCrossInfo = ParseCrossList(item);
    try {
        if (!listCrossInfo.empty()) Prefs::Get().SetInt(CROSS_TOTAL, static_cast<int>(listCrossInfo.size()));
    } catch (const store::StoreError&) {
        // The store has said why; the clips are still fetched, and the next launch stores the count.
    }
    std::string error;
    files::SafeFolder folder = files::SafeFolder::Open(services::Folders::Data(), false, error);
    if (!folder.IsOpen()) {
        engine::Log::Error("CROSS: no data folder (" + error + "); promotion clips are not downloaded");
        return;
    }
    std::error_code ec;
    for (size_t i = 0; i < listCrossInfo.size(); ++i) {
        const AdsInfor& fresh = listCrossInfo[i];
        std::optional<AdsInfor> stored = AdsInfo_Load(static_cast<int>(i));
        std::string cache = GetCachePath(fresh);
        if (!stored || stored->ID != fresh.ID || !std::filesystem::exists(cache, ec)) {
            const std::string name = std::filesystem::path(cache).filename().string();
            if (!folder.Remove(name, error)) {
                engine::Log::Error("CROSS: " + name + ": " + error + "; its clip is not downloaded");
                continue;
            }
            StartRoutine(DownloadVideo(fresh, static_cast<int>(i)));
        }
    }
}

engine::Routine QVcrossinstall::DownloadVideo(AdsInfor adsInfor, int index) {
    if (adsInfor.videoUrl.empty()) co_return;
    services::HttpOptions options;
    options.connectTimeoutSeconds = 10;
    options.totalTimeoutSeconds = 120;
    options.maxBytes = MaxClipBytes;
    // Positions with the same ID share the one cache file, so they share its one download: two
    // writing the same file at once could put its name on the other's half-written bytes.
    const std::filesystem::path cache = GetCachePath(adsInfor);
    std::shared_ptr<services::FileDownload> download;
    for (auto& d : _downloads)
        if (d->Target() == cache) download = d;
    if (!download) {
        // A file that does not play (an error page, a damaged clip) is not kept as the game's clip.
        download =
            std::make_shared<services::FileDownload>(adsInfor.videoUrl, cache, options, &services::CheckPlayableVideo);
        _downloads.push_back(download);
    }
    engine::Log::Info("Downloading!" + adsInfor.videoUrl);
    // The wait holds a plain pointer; this routine's own `download` keeps the download alive. A
    // lambda owning a share of it would be the temporary of a co_await expression, which GCC 12
    // can destroy twice, letting the share count fall to nothing while the download is in use.
    const services::FileDownload* pending = download.get();
    co_await engine::WaitUntil([pending] { return pending->Done(); });
    std::string error = download->Error();
    std::erase(_downloads, download);
    if (!error.empty()) {
        engine::Log::Error("download error" + error);
        co_return;
    }
    // The clip is complete on disk (renamed from its temporary name) before its record is stored.
    if (AdsInfor_Save(adsInfor, index)) engine::Log::Info("File Saved!");
}

// Showing and hiding.

void QVcrossinstall::ShowCrossAds(engine::Object* containter, float delay, int order) {
    if (!containter) return;
    // Last among its siblings, so it is drawn (and hit) above them.
    if (engine::Object* parent = containter->Parent();
        parent && parent->Child(parent->ChildCount() - 1) != containter && containter->ActiveInHierarchy()) {
        // Detaching and attaching again is what moves the container to the end of its parent's
        // children. One that is already last, has no parent or is inactive stays where it is.
        containter->SetParent(nullptr, false);
        containter->SetParent(parent, false);
    }
    CrossAdsPanel* panel = crossAdsPanel.Get();
    if (!panel || !tv) return;
    // Set again on each show; the reference is checked at the click, since this component may be
    // gone by then.
    panel->OnClickCross = [self = engine::Ref<QVcrossinstall>(this)] {
        if (self) self->LoadLinkGame();
    };
    engine::Object& panelObject = panel->GetObject();
    panelObject.SetParent(containter, false);
    panelObject.GetTransform().SetLocalPosition({0, 0, 0});
    panelObject.GetTransform().SetLocalRotation(0);
    SetPanelOrder(order);
    // Scale and alpha go to zero before the panel is activated, so a TV left open by an earlier
    // show does not appear at full size before the reveal.
    tv->GetTransform().SetLocalScale({0, 0, 0});
    SetTvAlpha(0);
    tv->GetTransform().SetLocalPosition({0, 0, 0});
    panelObject.SetActive(true);
    // Raised before the early returns below, so an older pending reveal is cancelled even if this
    // show finds no game.
    ++_revealToken;

    std::vector<AdsInfor> candidates;
    std::error_code ec;
    // Positions without a readable record or a clip are passed over. With a total of 3 and the
    // clip of position 1 missing, positions 0 and 2 each have one chance in two.
    for (int i = 0; i < CrossAdsTotal(); ++i)
        if (auto record = AdsInfo_Load(i); record && std::filesystem::exists(GetCachePath(*record), ec))
            candidates.push_back(*record);
    if (candidates.empty()) return;
    // Both bounds of the distribution are inclusive, hence size() - 1; the check for an empty list
    // must come first, or that would wrap round.
    input = candidates[std::uniform_int_distribution<size_t>(0, candidates.size() - 1)(_random)];
    std::string cache = GetCachePath(input);
    if (!std::filesystem::exists(cache, ec)) return;
    if (videoPlayer) videoPlayer->url = cache;

    uint64_t token = _revealToken;
    auto& tweens = tween::TweenSystem::Of(GetScene()).Manager();
    // The tween serves only as a timer. If this show holds token 5 and a hide raises it to 6
    // during the delay, the completion finds a mismatch and reveals nothing.
    tweens.Float(0, 1, delay, nullptr).OnComplete([self = engine::Ref<QVcrossinstall>(this), token] {
        if (self && self->_revealToken == token) self->Reveal();
    });
}

void QVcrossinstall::Reveal() {
    if (!tv || !obcrossinstall) return;
    obcrossinstall->SetActive(true);
    obcrossinstall->GetTransform().SetLocalScale({1, 1, 1});
    tv->SetActive(true);
    auto& system = tween::TweenSystem::Of(GetScene());
    // The growth and the fade below both last 0.35 seconds and run together. The panel's own curve
    // shapes the growth if it has keys, OutQuad otherwise.
    auto scale = system.ScaleTo(*tv, {1, 1, 1}, 0.35f);
    if (crossAdsPanel && !crossAdsPanel->curveIn.Empty())
        scale.SetEase(crossAdsPanel->curveIn);
    else
        scale.SetEase(tween::Ease::OutQuad);
    system.Manager()
        .To<float>(
            &tvAlpha, [this] { return tvAlpha; }, [this](const float& a) { SetTvAlpha(a); }, 1.0f, 0.35f)
        .SetEase(tween::Ease::InQuad);
    if (videoPlayer) videoPlayer->Play();
    // Written at each reveal, which also replaces a "Connect Internet!" left by LoadLinkGame.
    if (txtShowName) txtShowName->text = input.NameGame;
}

void QVcrossinstall::HideAds() {
    // Raised even when there is no panel, so a reveal still waiting for its delay is cancelled.
    ++_revealToken;
    if (!crossAdsPanel) return;
    crossAdsPanel->GetObject().SetActive(false);
    // The TV and the content are switched off as well as the root, so the next show can activate
    // the root while they stay hidden until Reveal.
    if (tv) tv->SetActive(false);
    if (obcrossinstall) obcrossinstall->SetActive(false);
}

void QVcrossinstall::LoadLinkGame() {
    // Without a network the message takes the place of the game's name, and no link is opened.
    if (services::Network::Reachable())
        services::LinkOpener::Open(input.GameUrl);
    else if (txtShowName)
        txtShowName->text = "Connect Internet!";
}

// Every piece keeps its place in the panel's own stack; the whole stack moves to the screen's order.
void QVcrossinstall::SetPanelOrder(int order) {
    // The shift is relative to the order in force now. Going from 40 to 55 adds 15, so the body
    // moves from 41 to 56 and the name from 44 to 59; a second request for 55 shifts by 0.
    const int shift = order - _panelOrder;
    if (shift == 0 || !crossAdsPanel) return;
    engine::Object& root = crossAdsPanel->GetObject();
    for (auto* shape : root.GetComponentsInChildren<render::ShapeRenderer>(true)) shape->order += shift;
    for (auto* image : root.GetComponentsInChildren<render::VideoImage>(true)) image->order += shift;
    for (auto* label : root.GetComponentsInChildren<gui::Text>(true)) label->order += shift;
    // Recorded last as the base of the next shift; without it repeated shows would add up.
    _panelOrder = order;
}

// Sets the same alpha on every shape and video image under `tv`, replacing their own values. The
// name label lies outside `tv` and does not fade.
void QVcrossinstall::SetTvAlpha(float alpha) {
    tvAlpha = alpha;
    if (!tv) return;
    for (auto* shape : tv->GetComponentsInChildren<render::ShapeRenderer>(true)) {
        shape->fill.a = alpha;
        shape->outline.a = alpha;
        if (shape->fillBottom) shape->fillBottom->a = alpha;
    }
    for (auto* image : tv->GetComponentsInChildren<render::VideoImage>(true)) image->color.a = alpha;
}

}  // namespace game

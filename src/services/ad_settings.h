#pragma once
// The two ad settings assets, loaded once on first use from assets/settings/<ClassName>.json and
// cached. A missing or broken asset is an "ADS:" error line and the built-in values.

#include <string>

namespace game {

struct PrimaryAdSettings {
    bool showAdInspector = false;
    std::string androidAppOpenAdUnitID, androidBannerAdUnitID, androidInterstitialAdUnitID, androidRewardedAdUnitID;
    std::string iOSAppOpenAdUnitID, iOSBannerAdUnitID, iOSInterstitialAdUnitID, iOSRewardedAdUnitID;
    bool useBackupAdNetwork = true;
    // The developer's test device, registered only with the inspector on.
    std::string testDeviceId;

    template <class V>
    static void Fields(V& v) {
        v("showAdInspector", &PrimaryAdSettings::showAdInspector);
        v("androidAppOpenAdUnitID", &PrimaryAdSettings::androidAppOpenAdUnitID);
        v("androidBannerAdUnitID", &PrimaryAdSettings::androidBannerAdUnitID);
        v("androidInterstitialAdUnitID", &PrimaryAdSettings::androidInterstitialAdUnitID);
        v("androidRewardedAdUnitID", &PrimaryAdSettings::androidRewardedAdUnitID);
        v("iOSAppOpenAdUnitID", &PrimaryAdSettings::iOSAppOpenAdUnitID);
        v("iOSBannerAdUnitID", &PrimaryAdSettings::iOSBannerAdUnitID);
        v("iOSInterstitialAdUnitID", &PrimaryAdSettings::iOSInterstitialAdUnitID);
        v("iOSRewardedAdUnitID", &PrimaryAdSettings::iOSRewardedAdUnitID);
        v("useBackupAdNetwork", &PrimaryAdSettings::useBackupAdNetwork);
        v("testDeviceId", &PrimaryAdSettings::testDeviceId);
    }

    // Loaded on first use and cached.
    static const PrimaryAdSettings& Settings();
    // Forgets the cached asset, so the next use reads it again.
    static void Reload();
    // Stands in for the asset until Reload (tools and tests that try other values).
    static void Use(const PrimaryAdSettings& settings);
};

struct BackupAdSettings {
    std::string androidGameID, androidBannerAdUnitID, androidInterstitialAdUnitID, androidRewardedAdUnitID;
    std::string iOSGameID, iOSBannerAdUnitID, iOSInterstitialAdUnitID, iOSRewardedAdUnitID;

    template <class V>
    static void Fields(V& v) {
        v("androidGameID", &BackupAdSettings::androidGameID);
        v("androidBannerAdUnitID", &BackupAdSettings::androidBannerAdUnitID);
        v("androidInterstitialAdUnitID", &BackupAdSettings::androidInterstitialAdUnitID);
        v("androidRewardedAdUnitID", &BackupAdSettings::androidRewardedAdUnitID);
        v("iOSGameID", &BackupAdSettings::iOSGameID);
        v("iOSBannerAdUnitID", &BackupAdSettings::iOSBannerAdUnitID);
        v("iOSInterstitialAdUnitID", &BackupAdSettings::iOSInterstitialAdUnitID);
        v("iOSRewardedAdUnitID", &BackupAdSettings::iOSRewardedAdUnitID);
    }

    static const BackupAdSettings& Settings();
    static void Reload();
};

}  // namespace game

#pragma once
// Every preferences key of progress and switches, with one typed accessor per key and the value
// an absent key reads as. Nothing is cached: each access goes to the store.

#include <string>

namespace game {

class SectionSettings {
public:
    static constexpr const char* SoundKey = "SoundKey";
    static constexpr const char* MusicKey = "MusicKey";
    static constexpr const char* LastLevelKey = "LastLevelKey";
    static constexpr const char* LevelStatusKey = "LevelStatusKey";  // + 0-based index
    static constexpr const char* CurrentLevelkey = "CurrentLevelKey";
    static constexpr const char* FirstOpenKey = "FirstOpenKey";
    static constexpr const char* LevelFollowCameraKey = "LevelFollowCameraKey";  // + level id
    static constexpr const char* PassTotalLevelKey = "PassTotalLevelKey";
    static constexpr const char* TemporaryPlayedAmountKey = "TemporaryPlayedAmountKey";
    static constexpr const char* CurrentActiveVehicleKey = "CurrentActiveVehicle";
    static constexpr const char* CurrentPreviewVehicleKey = "CurrentPreviewVehicle";
    static constexpr const char* OpenVehiclePopupKey = "OpenVehiclePopup";
    static constexpr const char* EarnedRewardCountKey = "EarnedRewardCount";

    static constexpr int TotalLevel = 80;

    static std::string IndexedKey(const char* prefix, int index) { return prefix + std::to_string(index); }

    static bool FirstOpen();
    static void SetFirstOpen(bool value);
    static bool SoundEnable();
    static void SetSoundEnable(bool value);
    static bool MusicEnable();
    static void SetMusicEnable(bool value);
    static int LastLevel();
    static void SetLastLevel(int value);
    // The stored current level (absent: the last level), never above TotalLevel.
    static int CurrentLevel();
    static void SetCurrentLevel(int value);

    // Kept for the designers' tools; no game code writes these.
    static bool PassTotalLevel();
    static void SetPassTotalLevel(bool value);
    static float TemporaryPlayedAmount();
    static void SetTemporaryPlayedAmount(float value);
    static int CurrentActiveVehicle();
    static void SetCurrentActiveVehicle(int value);
    static int CurrentPreviewVehicle();
    static void SetCurrentPreviewVehicle(int value);
    static bool OpenVehiclePopup();
    static void SetOpenVehiclePopup(bool value);
    static int EarnedRewardCount();
    static void SetEarnedRewardCount(int value);
    static bool IsLevelFollowCamera(int id);
    static void SetLevelFollowCamera(int id, bool value);
};

}  // namespace game

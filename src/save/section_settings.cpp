/*
 * Maps each setting to a key in the preferences store. Getters supply the value an absent key
 * reads as, and setters swallow a StoreError, so a caller is not told that a write failed. The
 * level getters build on each other: CurrentLevel and PassTotalLevel both consult LastLevel first.
 */
#include "save/section_settings.h"

#include <algorithm>

#include "platform/engine/log.h"
#include "save/bool_prefs.h"
#include "save/prefs.h"

namespace game {
namespace {

// Integer and float setters swallow a store failure like the boolean ones: the store has logged
// it, and the game keeps going with the value it holds in memory.
void SetIntSafe(const char* key, int value) {
    try {
        Prefs::Get().SetInt(key, value);
    } catch (const store::StoreError&) {
    }
}

}  // namespace

// Reads true until something stores false, so a fresh store counts as a first open.
bool SectionSettings::FirstOpen() {
    return BoolPrefs::GetBool(FirstOpenKey, true);
}
void SectionSettings::SetFirstOpen(bool value) {
    BoolPrefs::SetBool(FirstOpenKey, value);
}
bool SectionSettings::SoundEnable() {
    return BoolPrefs::GetBool(SoundKey, true);
}
void SectionSettings::SetSoundEnable(bool value) {
    BoolPrefs::SetBool(SoundKey, value);
}
bool SectionSettings::MusicEnable() {
    return BoolPrefs::GetBool(MusicKey, true);
}
void SectionSettings::SetMusicEnable(bool value) {
    BoolPrefs::SetBool(MusicKey, value);
}

// Levels count from 1, so a store without progress starts there.
int SectionSettings::LastLevel() {
    return Prefs::Get().GetInt(LastLevelKey, 1);
}
void SectionSettings::SetLastLevel(int value) {
    SetIntSafe(LastLevelKey, value);
}

// The cap applies on reading only; the setter stores what it is given. With no current level
// stored and a last level of 81, this returns 80; a stored 12 comes back as 12.
int SectionSettings::CurrentLevel() {
    int last = LastLevel();
    return std::min(Prefs::Get().GetInt(CurrentLevelkey, last), TotalLevel);
}
void SectionSettings::SetCurrentLevel(int value) {
    SetIntSafe(CurrentLevelkey, value);
}

// The stored flag counts only once the last level has reached TotalLevel: at 79 the answer is
// false even if the flag is set, at 80 the flag decides.
bool SectionSettings::PassTotalLevel() {
    if (LastLevel() < TotalLevel) return false;
    return BoolPrefs::GetBool(PassTotalLevelKey, false);
}
void SectionSettings::SetPassTotalLevel(bool value) {
    BoolPrefs::SetBool(PassTotalLevelKey, value);
}

float SectionSettings::TemporaryPlayedAmount() {
    return Prefs::Get().GetFloat(TemporaryPlayedAmountKey, 0.0f);
}
void SectionSettings::SetTemporaryPlayedAmount(float value) {
    try {
        Prefs::Get().SetFloat(TemporaryPlayedAmountKey, value);
    } catch (const store::StoreError&) {
    }
}

int SectionSettings::CurrentActiveVehicle() {
    return Prefs::Get().GetInt(CurrentActiveVehicleKey, 0);
}
void SectionSettings::SetCurrentActiveVehicle(int value) {
    SetIntSafe(CurrentActiveVehicleKey, value);
}
int SectionSettings::CurrentPreviewVehicle() {
    return Prefs::Get().GetInt(CurrentPreviewVehicleKey, 2);
}
void SectionSettings::SetCurrentPreviewVehicle(int value) {
    SetIntSafe(CurrentPreviewVehicleKey, value);
}
bool SectionSettings::OpenVehiclePopup() {
    return BoolPrefs::GetBool(OpenVehiclePopupKey, false);
}
void SectionSettings::SetOpenVehiclePopup(bool value) {
    BoolPrefs::SetBool(OpenVehiclePopupKey, value);
}
int SectionSettings::EarnedRewardCount() {
    return Prefs::Get().GetInt(EarnedRewardCountKey, 0);
}
void SectionSettings::SetEarnedRewardCount(int value) {
    SetIntSafe(EarnedRewardCountKey, value);
}

// Each id has its own key: id 7 reads "LevelFollowCameraKey7". An id never stored reads false.
bool SectionSettings::IsLevelFollowCamera(int id) {
    return BoolPrefs::GetBool(IndexedKey(LevelFollowCameraKey, id), false);
}
void SectionSettings::SetLevelFollowCamera(int id, bool value) {
    BoolPrefs::SetBool(IndexedKey(LevelFollowCameraKey, id), value);
}

}  // namespace game

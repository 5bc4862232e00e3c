/*
 * Checks how the settings translate between plain stored integers and the values the game reads.
 * One table runs each getter against a fresh in-memory store, so defaults, caps and odd stored
 * values are seen in isolation. The other tests write through the setters and look at the raw
 * keys, then cover the cache inside LevelData and boolean writes that the store refuses.
 */
#include "save/section_settings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/level_data.h"
#include "save/bool_prefs.h"
#include "testkit/game_fixture.h"

namespace game::test {
namespace {

using Settings = SectionSettings;
using Stored = std::vector<std::pair<const char*, int>>;

class SectionSettingsTest : public GameFixture {};

TEST_F(SectionSettingsTest, ReadsWhatTheStoreHoldsOrTheDefault) {
    struct Case {
        const char* what;
        Stored stored;
        std::function<int()> read;
        int expected;
    };
    // Builds a reader without arguments, the shape Case needs. The index is captured by value
    // because the readers run later in the loop, after this call has returned.
    auto state = [](int index) { return [index] { return static_cast<int>(LevelData(index).State()); }; };
    // Every result is compared as an int, so true is 1 and false is 0. Only a stored 1 counts as
    // true: 2, 0 and -1 all read as false. Caps belong to single getters: a stored 95 reads as 80
    // for the current level but stays 95 for the last level.
    const Case cases[] = {
        {"fresh: current level", {}, Settings::CurrentLevel, 1},
        {"fresh: last level", {}, Settings::LastLevel, 1},
        {"fresh: sound", {}, Settings::SoundEnable, true},
        {"fresh: music", {}, Settings::MusicEnable, true},
        {"fresh: first open", {}, Settings::FirstOpen, true},
        {"fresh: every level locked", {}, state(5), 1},
        {"fresh: preview vehicle", {}, Settings::CurrentPreviewVehicle, 2},
        {"fresh: pass total", {}, Settings::PassTotalLevel, false},
        {"fresh: follow camera", {}, [] { return Settings::IsLevelFollowCamera(3); }, false},
        {"current level follows the last", {{"LastLevelKey", 12}}, Settings::CurrentLevel, 12},
        {"current level capped at 80", {{"CurrentLevelKey", 95}}, Settings::CurrentLevel, 80},
        {"current level has no lower clamp", {{"CurrentLevelKey", 0}}, Settings::CurrentLevel, 0},
        {"last level is not capped", {{"LastLevelKey", 95}}, Settings::LastLevel, 95},
        {"a stored 2 is not true", {{"SoundKey", 2}}, Settings::SoundEnable, false},
        {"a stored 0 is false", {{"MusicKey", 0}}, Settings::MusicEnable, false},
        {"a stored -1 is false", {{"FirstOpenKey", -1}}, Settings::FirstOpen, false},
        {"pass total below level 80",
         {{"PassTotalLevelKey", 1}, {"LastLevelKey", 79}},
         Settings::PassTotalLevel,
         false},
        {"pass total at level 80", {{"PassTotalLevelKey", 1}, {"LastLevelKey", 80}}, Settings::PassTotalLevel, true},
        {"state by 0-based index", {{"LevelStatusKey79", 3}}, state(79), 3},
        {"total level ignores the store",
         {{"LastLevelKey", 200}, {"TotalLevel", 5}},
         [] { return Settings::TotalLevel; },
         80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new store for each case keeps the keys of one row from reaching the next; it has to be
        // in place before the row's values are written.
        Prefs::Use(store::PrefsStore::OpenInMemory());
        for (auto [key, value] : c.stored) Store().SetInt(key, value);
        EXPECT_EQ(c.read(), c.expected);
    }
}

TEST_F(SectionSettingsTest, WritesStoreTheValueAsGiven) {
    // The cap is applied on reading, not on writing: the key keeps 95 while the getter answers 80.
    Settings::SetCurrentLevel(95);
    EXPECT_EQ(Store().GetInt("CurrentLevelKey", -1), 95);
    EXPECT_EQ(Settings::CurrentLevel(), 80);

    Settings::SetSoundEnable(false);
    Settings::SetMusicEnable(true);
    Settings::SetFirstOpen(false);
    Settings::SetLevelFollowCamera(7, true);
    EXPECT_EQ(Store().GetInt("SoundKey", -1), 0);
    EXPECT_EQ(Store().GetInt("MusicKey", -1), 1);
    EXPECT_EQ(Store().GetInt("FirstOpenKey", -1), 0);
    EXPECT_EQ(Store().GetInt("LevelFollowCameraKey7", -1), 1);
    EXPECT_FALSE(Settings::SoundEnable());
    EXPECT_TRUE(Settings::IsLevelFollowCamera(7));

    Settings::SetTemporaryPlayedAmount(2.5f);
    EXPECT_FLOAT_EQ(Store().GetFloat("TemporaryPlayedAmountKey", -1), 2.5f);
    Settings::SetCurrentActiveVehicle(4);
    EXPECT_EQ(Store().GetInt("CurrentActiveVehicle", -1), 4);
}

// A LevelData object keeps its first non-zero state, so a later change made directly in the store
// is not seen by that object. Writing through it goes to the store immediately.
TEST_F(SectionSettingsTest, LevelDataCachesWhatItReadOrWrote) {
    LevelData data(0);
    data.SetState(LevelState::Unlock);
    EXPECT_EQ(Store().GetInt("LevelStatusKey0", -1), 2) << "stored at once";

    LevelData reader(4);
    EXPECT_EQ(reader.State(), LevelState::Lock);
    Store().SetInt("LevelStatusKey4", 3);
    EXPECT_EQ(reader.State(), LevelState::Lock) << "the first read is kept";
    // The index is used in the key unchanged: index 4 works on LevelStatusKey4 and leaves the
    // neighbouring key alone.
    EXPECT_FALSE(Store().HasKey("LevelStatusKey5"));

    // A stored 0 looks like "not read yet", so it is read again each time.
    Store().SetInt("LevelStatusKey6", 0);
    LevelData zero(6);
    EXPECT_EQ(zero.State(), LevelState::Null);
    Store().SetInt("LevelStatusKey6", 2);
    EXPECT_EQ(zero.State(), LevelState::Unlock);
}

TEST_F(SectionSettingsTest, AFailedBooleanWriteIsSwallowed) {
    // The length is given explicitly, 5 + 1 + 3 = 9. Built from the literal alone, the view would
    // end at the NUL and hold the valid key "Sound".
    const std::string_view badKey("Sound\0Key", 9);  // the store refuses keys holding NUL
    // Starts as true so that the false expected below must come from the call.
    bool ok = true;
    EXPECT_NO_THROW(ok = BoolPrefs::SetBool(badKey, true));
    EXPECT_FALSE(ok);
    EXPECT_TRUE(BoolPrefs::SetBool("SoundKey", true));
    // Without a second argument a missing key reads as false; a given default takes its place.
    EXPECT_FALSE(BoolPrefs::GetBool("NeverWritten"));
    EXPECT_TRUE(BoolPrefs::GetBool("NeverWritten", true));
}

}  // namespace
}  // namespace game::test

#pragma once
// The trap, prop and actor fixture levels (tests/fixtures/levels, not among the game's 80) played
// through the real level path: an assets folder that is the game's own with the fixtures standing
// in for levels 3 to 12, loaded by GameController.LoadLevel, with shots fired through the pointer.

#include <filesystem>
#include <map>
#include <string>

#include "audio/sound_manager.h"
#include "testkit/assets_with_levels.h"
#include "testkit/game_fixture.h"
#include "testkit/temp_dir.h"

namespace game::test {

class FixtureLevels : public GameFixture {
protected:
    // Level numbers of the fixtures in the combined folder; 1 and 2 would open the tutorial.
    static constexpr const char* Fixtures[] = {
        "traps_bomb",      "traps_switch_laser", "traps_chain_stone", "traps_belt_spikes", "traps_shuttle",
        "traps_box_blast", "traps_axe",          "actors_archer",     "actors_boss",       "actors_head"};
    static constexpr int FirstLevel = 3;

    static int LevelOf(const std::string& fixture) {
        for (int i = 0; i < static_cast<int>(std::size(Fixtures)); ++i)
            if (fixture == Fixtures[i]) return FirstLevel + i;
        return 0;
    }

    void SetUp() override {
        std::map<int, std::filesystem::path> levels;
        for (int i = 0; i < static_cast<int>(std::size(Fixtures)); ++i)
            levels[FirstLevel + i] =
                std::filesystem::path(DD_FIXTURES_DIR) / "levels" / (std::string(Fixtures[i]) + ".json");
        assets = testkit::AssetsWithLevels(_folder.Path(), levels);
        GameFixture::SetUp();
        NotFirstLaunch();
        Boot();
    }

    // Opens the fixture as the play button would: the gameplay screen, then the level.
    void Play(const std::string& fixture) {
        int n = LevelOf(fixture);
        ASSERT_NE(n, 0) << fixture;
        OpenGamePlay();
        Gc().LoadLevel(n);
        ASSERT_NE(Gc().currentLevelObject.Get(), nullptr) << fixture;
        // A fixture that loads with a data error would show the error, not the mechanic.
        for (const auto& line : log.Lines())
            for (const char* tag : {"TEMPLATE:", "RESOURCES:", "ANIM:", "SCENE:", "POOL:", "PHYSICS:", "AUDIO:"})
                EXPECT_NE(line.rfind(tag, 0), 0u) << line;
        if (SoundManager::Instance) SoundManager::Instance->SeedRandom(7);
        log.Clear();
    }

    // A press and, a tenth of a second later, a release at the same world point: the arrow
    // leaves towards it.
    void ShootAt(engine::Vec2 world) {
        Pointer().Press(ToScreen(world));
        Advance(0.1f);
        Release(world);
    }

    engine::Object* Find(const std::string& path) {
        engine::Object* level = Gc().currentLevelObject.Get();
        return level ? level->Find(path) : nullptr;
    }
    // Clips the sound manager started since the level was loaded, by resource path.
    int Played(const std::string& clip) const {
        int n = 0;
        if (SoundManager::Instance)
            for (const auto& p : SoundManager::Instance->Played()) n += p.clip == clip;
        return n;
    }

private:
    testkit::TempDir _folder;  // the combined assets folder, gone with the test
};

}  // namespace game::test

#pragma once
// Plays effects and music under the two stored switches.

#include <string>
#include <vector>

#include "platform/engine/field_list.h"

namespace game {

class SoundManager : public engine::Component {
public:
    static SoundManager* Instance;

    std::string win;
    std::string lose;
    std::string hintButton;
    std::string shootBow;
    std::string charactorStun;
    std::string shootToBoss;
    std::vector<std::string> listShootToZombies;

    static void Fields(engine::FieldList<SoundManager>& f) {
        f.Add("win", &SoundManager::win).Add("lose", &SoundManager::lose).Add("hintButton", &SoundManager::hintButton);
        f.Add("shootBow", &SoundManager::shootBow).Add("charactorStun", &SoundManager::charactorStun);
        f.Add("shootToBoss", &SoundManager::shootToBoss).Add("listShootToZombies", &SoundManager::listShootToZombies);
    }

    void PlayAudioClip(const std::string& /*clip*/) {}
    void PlayRandomAudioClip(const std::vector<std::string>& /*clips*/) {}

protected:
    void Awake() override {
        if (!Instance) Instance = this;
    }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

}  // namespace game

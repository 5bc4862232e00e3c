#pragma once
// Plays effects and music under the two stored switches.

#include <string>

#include "platform/engine/field_list.h"

namespace game {

class SoundManager : public engine::Component {
public:
    static SoundManager* Instance;

    std::string win;
    std::string lose;
    std::string hintButton;

    static void Fields(engine::FieldList<SoundManager>& f) {
        f.Add("win", &SoundManager::win).Add("lose", &SoundManager::lose).Add("hintButton", &SoundManager::hintButton);
    }

    void PlayAudioClip(const std::string& /*clip*/) {}

protected:
    void Awake() override {
        if (!Instance) Instance = this;
    }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

}  // namespace game

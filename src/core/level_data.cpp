#include "core/level_data.h"

#include "save/prefs.h"
#include "save/section_settings.h"

namespace game {

LevelState LevelData::State() {
    // A stored 0 reads as "not read yet" and is read again next time, as the cache can't tell.
    if (_state == LevelState::Null)
        _state = static_cast<LevelState>(
            Prefs::Get().GetInt(SectionSettings::IndexedKey(SectionSettings::LevelStatusKey, id), 1));
    return _state;
}

void LevelData::SetState(LevelState value) {
    _state = value;
    try {
        Prefs::Get().SetInt(SectionSettings::IndexedKey(SectionSettings::LevelStatusKey, id), static_cast<int>(value));
    } catch (const store::StoreError&) {
        // Logged by the store; the cached state carries the session.
    }
}

}  // namespace game

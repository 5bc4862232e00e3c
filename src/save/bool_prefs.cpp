#include "save/bool_prefs.h"

#include "save/prefs.h"

namespace game {

bool BoolPrefs::SetBool(std::string_view name, bool value) {
    try {
        Prefs::Get().SetInt(name, value ? 1 : 0);
        return true;
    } catch (const store::StoreError&) {
        return false;  // the store has logged why; the game goes on with what it holds
    }
}

bool BoolPrefs::GetBool(std::string_view name) {
    return Prefs::Get().GetInt(name, 0) == 1;
}

bool BoolPrefs::GetBool(std::string_view name, bool defaultValue) {
    return Prefs::Get().GetInt(name, defaultValue ? 1 : 0) == 1;
}

}  // namespace game

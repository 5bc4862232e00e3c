#pragma once
// Booleans in the preferences store, kept as integers: 1 is true, anything else reads false.

#include <string_view>

namespace game {

class BoolPrefs {
public:
    // Stores 1 or 0; false (and nothing thrown) when the store could not keep it.
    static bool SetBool(std::string_view name, bool value);
    static bool GetBool(std::string_view name);
    static bool GetBool(std::string_view name, bool defaultValue);
};

}  // namespace game

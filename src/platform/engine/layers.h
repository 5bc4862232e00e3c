#pragma once
// The 32 named physics layers. Names come from the project's layer settings file; code and data
// refer to layers by name and turn them into numbers and masks here.

#include <array>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int Count = 32;

    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    static const std::string& LayerToName(int layer);
    static void SetName(int layer, std::string name);
    // A mask with the bits of the named layers; unknown names add nothing.
    static unsigned Mask(std::initializer_list<std::string_view> names);
    // Reads {"layers": {"8": "Enemy", ...}}; false, with an error line, when the file is unusable.
    static bool LoadFile(const std::filesystem::path& file);
    static void ResetToDefaults();

private:
    static std::array<std::string, Count>& Table();
};

}  // namespace engine

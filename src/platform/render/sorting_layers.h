#pragma once
// The named sorting layers, back to front. A renderer turns a component's "sortingLayer" name into
// the layer index of its draw key; the debug view draws above all of them.

#include <array>
#include <string_view>

namespace render {

class SortingLayers {
public:
    static constexpr std::array<std::string_view, 7> Names = {"Background", "Default",    "Props", "Actors",
                                                              "Effects",    "Foreground", "UI"};
    static constexpr int Default = 1;
    static constexpr int UI = 6;
    static constexpr int DebugShapes = 7;
    static constexpr int DebugText = 8;

    // The layer's index; an unknown name draws on "Default" and is reported once per name.
    static int IndexOf(std::string_view name);
};

}  // namespace render

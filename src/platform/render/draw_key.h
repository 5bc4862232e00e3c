#pragma once
// Where a draw command lands: its sorting layer and order within the layer (higher draws on top,
// equal keys keep submission order), and whether it is in world units or screen pixels.

#include <cstdint>

namespace render {

enum class Space : uint8_t { World, Screen };

struct DrawKey {
    int layer = 0;
    int order = 0;
    Space space = Space::World;

    static constexpr DrawKey World(int layer, int order = 0) { return {layer, order, Space::World}; }
    static constexpr DrawKey Screen(int layer, int order = 0) { return {layer, order, Space::Screen}; }
};

}  // namespace render

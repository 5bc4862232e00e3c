#pragma once
// The game's icon: a bow and arrow on the game's night blue, drawn in code like all its art. One
// drawing for every size, so the window's icon and the desktop's icons are the same picture.

#include <cstdint>
#include <vector>

namespace app {

// `size` x `size` pixels, rows from the top, each 0xAARRGGBB with straight (not premultiplied)
// alpha. Every pixel is the average of a 4 x 4 grid of samples, so edges stay smooth at 16 px and
// at 512 px alike.
std::vector<uint32_t> IconPixels(int size);

}  // namespace app

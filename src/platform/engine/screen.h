#pragma once
// The size of the screen (window or off-screen target) in pixels, set by the program when the
// window opens or resizes; headless runs set it from --size.

namespace engine {

class Screen {
public:
    static int Width() { return Size().w; }
    static int Height() { return Size().h; }
    static void Set(int width, int height) { Size() = {width, height}; }
    static float Aspect() { return Height() > 0 ? static_cast<float>(Width()) / static_cast<float>(Height()) : 1.0f; }

private:
    struct Dim {
        int w = 540, h = 960;
    };
    static Dim& Size() {
        static Dim d;
        return d;
    }
};

}  // namespace engine

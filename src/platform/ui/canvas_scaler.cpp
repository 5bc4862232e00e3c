#include "platform/ui/canvas_scaler.h"

#include <cmath>

namespace gui {

float CanvasScaler::ScaleFactor(float screenWidth, float screenHeight) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    // Blend in log space, so that matching halfway treats shrinking and growing alike.
    float logW = std::log2(screenWidth / referenceResolution.x);
    float logH = std::log2(screenHeight / referenceResolution.y);
    return std::exp2(logW + (logH - logW) * matchWidthOrHeight);
}

}  // namespace gui

#pragma once
// Scales a UI canvas from its reference resolution to the screen, matching the width (0), the
// height (1) or a blend of the two.

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"

namespace gui {

class CanvasScaler : public engine::Component {
public:
    engine::Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0.5f;

    static void Fields(engine::FieldList<CanvasScaler>& f);

    // Canvas units per screen pixel for a screen of this size.
    float ScaleFactor(float screenWidth, float screenHeight) const;
};

}  // namespace gui

#pragma once
// A hint line placed in a level: the first line renderer on its object or below (inactive ones
// too), whose first segment is the hinted direction.

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/render/line_renderer.h"

namespace game {

class Hint : public engine::Component {
public:
    static void Fields(engine::FieldList<Hint>&) {}

    engine::Ref<render::LineRenderer> lineHint;

    // Point 1 minus point 0 of the hint line; zero when it has fewer than two points.
    engine::Vec3 HintAngle() const;

protected:
    void Start() override { lineHint = GetObject().GetComponentInChildren<render::LineRenderer>(true); }
};

}  // namespace game

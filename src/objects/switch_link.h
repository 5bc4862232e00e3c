#pragma once
// What a switch controls, made visible: a thin wire from the switch to each object it shows or
// hides, with a lamp at that object, in the switch's unlit colour until it is hit and in its lit
// colour after. Taken from the switch's own lists, so no level has to draw it; pure drawing, with
// nothing a shot or a body could touch.

#include <vector>

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/render/line_renderer.h"
#include "platform/render/shape_renderer.h"

namespace game {

class TrapSwitch;

class SwitchLink : public engine::Component {
public:
    // Designer fields.
    engine::Color offColor{224 / 255.0f, 70 / 255.0f, 60 / 255.0f, 1.0f};
    engine::Color onColor{125 / 255.0f, 1.0f, 106 / 255.0f, 1.0f};
    float wireWidth = 0.045f;
    float wireAlpha = 0.75f;  // the wire lies over the level: it must not hide what is behind it
    float lampRadius = 0.13f;

    static void Fields(engine::FieldList<SwitchLink>& f);

    struct Link {
        engine::Ref<engine::Object> target;
        engine::Ref<render::LineRenderer> wire;
        engine::Ref<render::ShapeRenderer> lamp;
    };
    // One per object shown or hidden, shows first, in the switch's order.
    const std::vector<Link>& Links() const { return _links; }

protected:
    void Start() override;
    // After everything has moved: a wire follows a target that moves.
    void LateUpdate() override;

private:
    void AddLink(engine::Object& target);
    void Refresh();

    engine::Ref<TrapSwitch> _switch;
    std::vector<Link> _links;
};

}  // namespace game

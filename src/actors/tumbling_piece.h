#pragma once
// A piece knocked off a figure that only shows: it flies up and away, spins, falls under its own
// gravity and is gone after a while. It moves its transform itself and has no body or collider, so
// nothing in the level can tell it is there.

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"

namespace game {

class TumblingPiece : public engine::Component {
public:
    // Designer fields.
    engine::Vec2 velocity{2.0f, 3.0f};  // units a second, the first frame's
    float spin = 360;                   // degrees a second, counter-clockwise
    float gravity = 9.81f;
    float lifetime = 1.5f;  // seconds until it is taken away, well off the figure by then

    static void Fields(engine::FieldList<TumblingPiece>& f);

    float Age() const { return _age; }

protected:
    void Update() override;

private:
    float _age = 0;
};

}  // namespace game

#pragma once
// A box collider: `size` around the offset, in the object's (scaled) space; `edgeRadius` rounds its
// corners and grows it by that much (ray casts see the core box).

#include "platform/physics/collider2d.h"

namespace physics {

class BoxCollider2D : public Collider2D {
public:
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);
    float EdgeRadius() const { return _edgeRadius; }
    void SetEdgeRadius(float radius);

    static void Fields(engine::FieldList<BoxCollider2D>& f);

protected:
    void BuildShapes(const engine::Affine2& toBody, ShapeList& out) const override;

private:
    Vec2 _size{1, 1};
    float _edgeRadius = 0;
};

}  // namespace physics

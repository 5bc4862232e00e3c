#pragma once
// A circle collider of `radius` at the offset; the radius grows with the larger axis of the scale.

#include "platform/physics/collider2d.h"

namespace physics {

class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    static void Fields(engine::FieldList<CircleCollider2D>& f);

protected:
    void BuildShapes(const engine::Affine2& toBody, ShapeList& out) const override;

private:
    float _radius = 0.5f;
};

}  // namespace physics

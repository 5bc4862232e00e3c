#pragma once
// A capsule collider: a box of `size` with round ends along `direction` (the ends' radius is half
// the narrow side). When the long side is not the longer one it is a circle.

#include "platform/physics/collider2d.h"

namespace physics {

class CapsuleCollider2D : public Collider2D {
public:
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);
    CapsuleDirection2D Direction() const { return _direction; }
    void SetDirection(CapsuleDirection2D direction);

    static void Fields(engine::FieldList<CapsuleCollider2D>& f);

protected:
    void BuildShapes(const engine::Affine2& toBody, ShapeList& out) const override;

private:
    Vec2 _size{0.5f, 1};
    CapsuleDirection2D _direction = CapsuleDirection2D::Vertical;
};

}  // namespace physics

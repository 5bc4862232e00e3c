#pragma once
// A line collider through `points` (at least two): two-sided segments by default; with `chain` one
// smooth Box2D chain, solid on the right-hand side of the point order (bodies slide across its
// joints without catching), which suits ground lines.

#include "platform/physics/collider2d.h"

namespace physics {

class EdgeCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points);
    float EdgeRadius() const { return _edgeRadius; }
    void SetEdgeRadius(float radius);
    bool Chain() const { return _chain; }
    void SetChain(bool chain);

    static void Fields(engine::FieldList<EdgeCollider2D>& f);

protected:
    void BuildShapes(const engine::Affine2& toBody, ShapeList& out) const override;

private:
    std::vector<Vec2> _points{{-0.5f, 0}, {0.5f, 0}};
    float _edgeRadius = 0;
    bool _chain = false;
};

}  // namespace physics

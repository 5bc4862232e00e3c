#pragma once
// A polygon collider made of one or more outlines (`points`, then each of `paths`), convex or not,
// in the object's space around the offset. Each outline is split into convex pieces of at most
// eight corners (Box2D's limit); a crossing or degenerate outline is skipped with an error line.

#include "platform/physics/collider2d.h"

namespace physics {

class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points);
    const std::vector<std::vector<Vec2>>& Paths() const { return _paths; }  // beyond `points`
    void SetPaths(std::vector<std::vector<Vec2>> paths);

    static void Fields(engine::FieldList<PolygonCollider2D>& f);

protected:
    void BuildShapes(const engine::Affine2& toBody, ShapeList& out) const override;
    bool IsEmpty() const override;

private:
    std::vector<Vec2> _points;
    std::vector<std::vector<Vec2>> _paths;
};

}  // namespace physics

#pragma once
// Private: the narrow phase Box2D runs for its own contacts, callable for any two shape children,
// so the world can test pairs of non-dynamic bodies for which Box2D makes no contact.

#include <box2d/box2d.h>

namespace physics {

// True when the two children touch; `out` then holds the world manifold with its normal from
// shape a towards shape b, and `count` its points. Edge against edge never touches, as in Box2D.
bool CollideShapes(const b2Shape* a, int childA, const b2Transform& xfA, const b2Shape* b, int childB,
                   const b2Transform& xfB, b2WorldManifold& out, int& count);

}  // namespace physics

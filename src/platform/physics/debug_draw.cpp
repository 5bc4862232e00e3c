// The b2Draw adapter behind PhysicsWorld::DrawDebug.
#include "platform/physics/debug_draw.h"

#include <box2d/box2d.h>

#include <vector>

#include "platform/physics/box2d_bridge.h"
#include "platform/physics/physics_world.h"

namespace physics {

namespace {

// Channels are copied as they are, alpha included.
engine::Color ToColor(const b2Color& c) {
    return {c.r, c.g, c.b, c.a};
}

// Translates Box2D's drawing callbacks into DebugDraw calls, converting points and colours on the
// way. Radii and point sizes pass through unchanged.
class Adapter : public b2Draw {
public:
    explicit Adapter(DebugDraw& out) : _out(out) {}

    void DrawPolygon(const b2Vec2* v, int32 count, const b2Color& color) override { Polygon(v, count, color, false); }
    void DrawSolidPolygon(const b2Vec2* v, int32 count, const b2Color& color) override {
        Polygon(v, count, color, true);
    }
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override {
        _out.DrawCircle(FromB2(center), radius, ToColor(color), false);
    }
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) override {
        _out.DrawCircle(FromB2(center), radius, ToColor(color), true);
        // A plain disc looks the same at any angle, so a line from the centre along the body's
        // axis shows its rotation.
        _out.DrawSegment(FromB2(center), FromB2(center + radius * axis), ToColor(color));
    }
    void DrawSegment(const b2Vec2& a, const b2Vec2& b, const b2Color& color) override {
        _out.DrawSegment(FromB2(a), FromB2(b), ToColor(color));
    }
    void DrawTransform(const b2Transform& xf) override {
        constexpr float Axis = 0.2f;
        _out.DrawSegment(FromB2(xf.p), FromB2(xf.p + Axis * xf.q.GetXAxis()), {1, 0, 0, 1});
        _out.DrawSegment(FromB2(xf.p), FromB2(xf.p + Axis * xf.q.GetYAxis()), {0, 1, 0, 1});
    }
    void DrawPoint(const b2Vec2& p, float size, const b2Color& color) override {
        _out.DrawPoint(FromB2(p), size, ToColor(color));
    }

private:
    // The point buffer is reused between polygons, so the span given to DrawPolygon holds these
    // points only until the next polygon arrives.
    void Polygon(const b2Vec2* v, int32 count, const b2Color& color, bool filled) {
        _points.clear();
        for (int32 i = 0; i < count; ++i) _points.push_back(FromB2(v[i]));
        _out.DrawPolygon(_points, ToColor(color), filled);
    }

    DebugDraw& _out;
    std::vector<engine::Vec2> _points;
};

}  // namespace

void PhysicsWorld::DrawDebug(DebugDraw& draw, unsigned flags) {
    Adapter adapter(draw);
    // Box2D calls the adapter only for the kinds of items whose bits are set here.
    adapter.SetFlags(flags);
    _world->SetDebugDraw(&adapter);
    _world->DebugDraw();
    // The adapter lives on this stack frame, so the world must drop its pointer before returning.
    _world->SetDebugDraw(nullptr);
}

}  // namespace physics

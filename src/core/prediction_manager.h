#pragma once
// Draws the aim line: from the fire point a ray reflects off every wall, stops at the first
// target, and the first 3 units of that path are drawn with a marker just beyond. The unclipped
// path also gives the shot its launch point and direction. A second line shows hints.

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/physics/physics_types.h"
#include "platform/render/line_renderer.h"

namespace game {

class PredictionManager : public engine::Component {
public:
    static PredictionManager* instance;

    static constexpr float StartOffset = 0.01f;
    static constexpr float RayLength = 200.0f;
    static constexpr int MaxRays = 100;
    static constexpr float ShortestEndPiece = 0.15f;  // a last drawn piece this short or shorter is dropped
    static constexpr float MarkerOffset = 0.2f;
    static constexpr float HintLength = 6.0f;
    static constexpr float PlanLineAlpha = 0.4f;  // the shots that are not next, against the next one
    static constexpr float CountdownRadius = 0.45f;
    static constexpr int CountdownSegments = 48;  // points of the full ring

    // Designer fields.
    engine::Ref<render::LineRenderer> line;
    engine::Ref<render::LineRenderer> lineHint;
    engine::Ref<engine::Object> target;
    std::string lineMask = "Wall";

    static void Fields(engine::FieldList<PredictionManager>& f);

    // Run time: the unclipped path of the latest computation, and its latest ray result.
    std::vector<engine::Vec3> lineList;
    // The first ray's own direction (fire point to the first hit): the way the shot leaves. The
    // first two points of lineList can differ from it, the second lying just past a bounce.
    engine::Vec2 firstDirection;
    std::optional<physics::RaycastHit2D> hit;

    // Computes the path from bulletPos along the unit direction, draws its first 3 units and places
    // and activates the target marker.
    void DirectionLine(engine::Vec2 direction, engine::Object* bulletPos);
    // The same path along a hinted direction, drawn on the hint line (twice the aim line's
    // length, so the hint shows where the shot goes) and shown; the aim line is left alone.
    void DrawHint(engine::Vec2 direction, engine::Object* bulletPos);
    // Every shot of a stored solution: the current one on the hint line with a ring at its end,
    // the others fainter on lines of their own below it. It stays until HideHint or ResetHint.
    void DrawHintPlan(const std::vector<engine::Vec2>& directions, size_t current, engine::Object* bulletPos);
    void HideHint();
    // The ring around the fire point that runs down the wait before a timed shot: full when the
    // wait begins, gone when the shot is due. With no wait, or one run out, there is no ring.
    void ShowCountdown(engine::Object* firePoint, float remaining, float wait);
    // Null until a timed shot's hint first needs it.
    const render::LineRenderer* CountdownRing() const { return _countdown.Get(); }
    // The part of the ring left, from the top and clockwise: remaining / wait of a full turn.
    static std::vector<engine::Vec3> CountdownArc(engine::Vec3 centre, float radius, float remaining, float wait);
    // The faint lines of the other shots (hint line's children), in the solution's order.
    const std::vector<engine::Ref<render::LineRenderer>>& PlanLines() const { return _planLines; }
    void ActiveLine();
    void ResetLine();
    // The aim line and its marker; a hint on show stays.
    void HideLine();
    // Both lines empty, aim line shown, hint line hidden: every level load starts so.
    void ResetHint();
    void ShowHintLine();
    void AddLineHintPoint(engine::Vec3 point);
    // The first 3 units of a path; a last piece of 0.15 or less is dropped rather than drawn.
    static std::vector<engine::Vec3> ReduceListVecs(const std::vector<engine::Vec3>& vecs);
    static std::vector<engine::Vec3> ReduceListVecs(const std::vector<engine::Vec3>& vecs, float length);

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    render::LineRenderer* PlanLine(size_t index);
    void PlaceHintMarker(const std::vector<engine::Vec3>& drawn);

    std::vector<engine::Ref<render::LineRenderer>> _planLines;
    engine::Ref<engine::Object> _hintMarker;
    engine::Ref<render::LineRenderer> _countdown, _countdownTrack;

    // The unclipped path from `from` along d, with its first direction; keeps the last ray in `hit`.
    std::vector<engine::Vec3> ComputePath(engine::Vec2 d, engine::Vec3 from);
};

}  // namespace game

/*
 * Follows a ray from the fire point through its bounces and draws the result, for the live aim and
 * for hints alike. One routine computes the full path; a second cuts it to a drawn length, so what
 * is seen is shorter than what is known. Only the live aim stores its path and first direction,
 * which the shot reads later, while hint paths are used and dropped. The other shots' lines, the
 * end ring and the countdown are made on first need under the hint line and reused.
 */
#include "core/prediction_manager.h"

#include <algorithm>
#include <cmath>

#include "actors/target.h"
#include "core/level_state.h"
#include "platform/engine/layers.h"
#include "platform/engine/scene.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/render/shape_renderer.h"

namespace game {

// Set in Awake and cleared in OnDestroy, so callers test it for null before use.
PredictionManager* PredictionManager::instance = nullptr;

// Expects a unit direction, as the start offset and the first ray use d as given. The path holds
// the start, a point just past each bounce, and the end; with nothing hit it is two points, 200
// units apart. If all 100 rays bounce, it ends at the last bounce.
std::vector<engine::Vec3> PredictionManager::ComputePath(engine::Vec2 d, engine::Vec3 s) {
    std::vector<engine::Vec3> path;
    engine::Vec2 o{s.x + StartOffset * d.x, s.y + StartOffset * d.y};
    path.push_back({o.x, o.y, 0});
    // No layer of that name: an empty mask, and every ray flies free.
    int layer = engine::Layers::NameToLayer(lineMask);
    // The mask has one bit for each layer: layer 8 gives 1 << 8 = 256.
    unsigned mask = layer >= 0 ? 1u << layer : 0u;
    physics::PhysicsWorld* world = physics::PhysicsWorld::Of(GetScene());
    hit.reset();
    bool openEnd = false;  // the last ray hit nothing: the path ends at that ray's far end
    for (int i = 0; i < MaxRays; ++i) {
        hit = world && mask ? world->Raycast(o, d, RayLength, mask) : std::nullopt;
        if (!hit) {
            openEnd = true;
            break;
        }
        // A target ends the path at the exact hit point, with no bounce and no offset.
        if (hit->collider && hit->collider->GetObject().GetComponent<Target>()) {
            path.push_back({hit->point.x, hit->point.y, 0});
            break;
        }
        // A ray going (1, 0) into a wall with normal (-1, 0) turns back to (-1, 0). The next ray
        // starts 0.01 along the new direction, off the surface, so that it does not hit the same
        // wall again at once.
        d = engine::Vec2::Reflect(d.Normalized(), hit->normal);
        o = hit->point + StartOffset * d;
        path.push_back({o.x, o.y, 0});
    }
    if (openEnd) {
        d = d.Normalized();
        path.push_back({o.x + RayLength * d.x, o.y + RayLength * d.y, 0});
    }
    return path;
}

// The whole path is kept for the shot; only a copy cut to 3 units is drawn. firstDirection is
// stored apart because ComputePath turns its own copy of d at each bounce.
void PredictionManager::DirectionLine(engine::Vec2 d, engine::Object* bulletPos) {
    engine::Vec3 s = bulletPos ? bulletPos->GetTransform().Position() : GetTransform().Position();
    firstDirection = d.Normalized();
    lineList = ComputePath(d, s);

    std::vector<engine::Vec3> drawn = ReduceListVecs(lineList);
    if (line) line->SetPositions(drawn);
    // The marker needs two points to know which way the last piece runs. On a straight, free path
    // the line ends 3 units from the start and the marker sits at 3.2.
    if (target && drawn.size() >= 2) {
        engine::Vec3 e = drawn.back(), before = drawn[drawn.size() - 2];
        engine::Vec3 u = (e - before).Normalized();
        target->GetTransform().SetPosition(e + u * MarkerOffset);
        target->SetActive(true);
    }
}

// Leaves lineList and firstDirection alone, so a hint cannot change the shot being aimed. It does
// overwrite hit, which every path computation shares.
void PredictionManager::DrawHint(engine::Vec2 d, engine::Object* bulletPos) {
    if (!lineHint) return;
    engine::Vec3 s = bulletPos ? bulletPos->GetTransform().Position() : GetTransform().Position();
    std::vector<engine::Vec3> path = ComputePath(d.Normalized(), s);
    lineHint->SetPositions(ReduceListVecs(path, HintLength));
    ShowHintLine();
}

void PredictionManager::DrawHintPlan(const std::vector<engine::Vec2>& directions, size_t current,
                                     engine::Object* bulletPos) {
    if (!lineHint || directions.empty()) return;
    current = std::min(current, directions.size() - 1);
    const engine::Vec3 s = bulletPos ? bulletPos->GetTransform().Position() : GetTransform().Position();
    size_t others = 0;
    for (size_t i = 0; i < directions.size(); ++i) {
        std::vector<engine::Vec3> drawn = ReduceListVecs(ComputePath(directions[i].Normalized(), s), HintLength);
        if (i == current) {
            lineHint->SetPositions(drawn);
            PlaceHintMarker(drawn);
            continue;
        }
        if (render::LineRenderer* other = PlanLine(others++)) {
            other->SetPositions(drawn);
            other->GetObject().SetActive(true);
        }
    }
    // Lines left from a longer plan are switched off and kept for reuse.
    for (size_t i = others; i < _planLines.size(); ++i)
        if (_planLines[i]) _planLines[i]->GetObject().SetActive(false);
    ShowHintLine();
}

// Made on first use under the hint line, in its look but fainter, thinner and beneath it.
render::LineRenderer* PredictionManager::PlanLine(size_t index) {
    // Fills the list up to the index and never shrinks it. The caller must have checked lineHint,
    // whose look is copied once, when a line is made.
    while (_planLines.size() <= index) {
        engine::Object* o =
            GetScene().CreateObject("HintShot" + std::to_string(_planLines.size() + 1), &lineHint->GetObject());
        auto* l = o->AddComponent<render::LineRenderer>();
        l->width = lineHint->width * 0.7f;
        l->color = lineHint->color;
        l->color.a *= PlanLineAlpha;
        l->sortingLayer = lineHint->sortingLayer;
        l->sortingOrder = lineHint->sortingOrder - 1;
        _planLines.emplace_back(l);
    }
    return _planLines[index].Get();
}

// A ring where the next shot's line ends: which of the lines is the one to take now.
void PredictionManager::PlaceHintMarker(const std::vector<engine::Vec3>& drawn) {
    if (!_hintMarker) {
        engine::Object* o = GetScene().CreateObject("HintMarker", &lineHint->GetObject());
        auto* ring = o->AddComponent<render::ShapeRenderer>();
        ring->shape = "circle";
        ring->radius = 0.2f;
        ring->size = {0.4f, 0.4f};
        // Fully transparent, so only the outline shows and the line's end stays visible inside the
        // ring.
        ring->fill = engine::Color{0, 0, 0, 0};
        ring->outline = lineHint->color;
        ring->outlineWidth = 0.07f;
        ring->sortingLayer = lineHint->sortingLayer;
        ring->order = lineHint->sortingOrder + 1;
        _hintMarker = o;
    }
    // An empty path has no end to mark, so the ring is hidden and not left at its old place.
    _hintMarker->SetActive(!drawn.empty());
    if (!drawn.empty()) _hintMarker->GetTransform().SetPosition(drawn.back());
}

void PredictionManager::ShowCountdown(engine::Object* firePoint, float remaining, float wait) {
    if (!lineHint) return;
    const engine::Vec3 centre = firePoint ? firePoint->GetTransform().Position() : GetTransform().Position();
    std::vector<engine::Vec3> arc = CountdownArc(centre, CountdownRadius, remaining, wait);
    if (!_countdown) {
        // Nothing is created until there is a wait to show, so untimed hints never make a ring.
        if (arc.empty()) return;
        // Under the hint line, so it goes when the hint goes; the faint full ring beneath shows how
        // much of the wait has gone.
        engine::Object* o = GetScene().CreateObject("HintCountdown", &lineHint->GetObject());
        auto* ring = o->AddComponent<render::LineRenderer>();
        ring->width = 0.08f;
        ring->color = lineHint->color;
        ring->sortingLayer = lineHint->sortingLayer;
        ring->sortingOrder = lineHint->sortingOrder + 2;
        // A child of the ring's object, so switching the ring off below hides the track as well.
        // Its order falls between the hint line and the ring.
        auto* track = GetScene().CreateObject("Track", o)->AddComponent<render::LineRenderer>();
        track->width = ring->width;
        track->color = lineHint->color;
        track->color.a *= PlanLineAlpha;
        track->sortingLayer = ring->sortingLayer;
        track->sortingOrder = ring->sortingOrder - 1;
        _countdown = ring;
        _countdownTrack = track;
    }
    _countdown->GetObject().SetActive(!arc.empty());
    _countdown->SetPositions(arc);
    // Passing 1 of 1 gives the full circle. It is set on each call so that it follows the fire
    // point.
    if (_countdownTrack) _countdownTrack->SetPositions(CountdownArc(centre, CountdownRadius, 1, 1));
}

// With 1.5 of 3 seconds left, part is 0.5 and steps is 24, giving 25 points from 90 degrees down
// to -90: the right half of the ring. A full ring has 49 points, the last back at the top.
std::vector<engine::Vec3> PredictionManager::CountdownArc(engine::Vec3 centre, float radius, float remaining,
                                                          float wait) {
    std::vector<engine::Vec3> arc;
    // Written as negated comparisons so that NaN also yields an empty arc, as zero and negative
    // values do.
    if (!(wait > 0) || !(remaining > 0)) return arc;
    // Capped at one turn, should more time remain than the whole wait.
    const float part = std::min(remaining / wait, 1.0f);
    const int steps = std::max(1, static_cast<int>(std::ceil(part * CountdownSegments)));
    for (int i = 0; i <= steps; ++i) {
        const float a = (90.0f - part * 360.0f * static_cast<float>(i) / static_cast<float>(steps)) * engine::Deg2Rad;
        arc.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a), centre.z});
    }
    return arc;
}

// The plan lines, end ring and countdown are children of this object and go with it.
void PredictionManager::HideHint() {
    if (lineHint) lineHint->GetObject().SetActive(false);
}

std::vector<engine::Vec3> PredictionManager::ReduceListVecs(const std::vector<engine::Vec3>& vecs) {
    return ReduceListVecs(vecs, GlobalParameters::LineDist);
}

// For pieces of 2 and 2 with a limit of 3, the first is kept whole and the second is cut after 1.
// For a first piece of 2.9, only 0.1 would be left, so the line ends at 2.9. A path shorter than
// the limit comes back unchanged.
std::vector<engine::Vec3> PredictionManager::ReduceListVecs(const std::vector<engine::Vec3>& vecs, float limit) {
    std::vector<engine::Vec3> out;
    if (vecs.empty()) return out;
    out.push_back(vecs[0]);
    float a = 0;
    for (size_t i = 1; i < vecs.size(); ++i) {
        float l = engine::Vec3::Distance(vecs[i - 1], vecs[i]);
        if (a + l < limit) {
            out.push_back(vecs[i]);
            a += l;
            continue;
        }
        engine::Vec3 u = (vecs[i] - vecs[i - 1]).Normalized();
        engine::Vec3 q = vecs[i - 1] + u * (limit - a);
        if (engine::Vec3::Distance(vecs[i - 1], q) > ShortestEndPiece) out.push_back(q);
        return out;
    }
    return out;
}

void PredictionManager::ActiveLine() {
    if (line) line->GetObject().SetActive(true);
}

// Removes the drawn points only; the object's active state and lineList stay as they are.
void PredictionManager::ResetLine() {
    if (line) line->SetPositionCount(0);
}

void PredictionManager::HideLine() {
    if (line) line->GetObject().SetActive(false);
    if (target) target->SetActive(false);
}

void PredictionManager::ResetHint() {
    if (line) {
        line->SetPositionCount(0);
        line->GetObject().SetActive(true);
    }
    if (lineHint) {
        lineHint->SetPositionCount(0);
        lineHint->GetObject().SetActive(false);
    }
    // Switched off one by one as well, because a later DrawHint activates the hint line, their
    // parent, and would otherwise bring the old plan back into view.
    for (auto& other : _planLines)
        if (other) other->GetObject().SetActive(false);
}

void PredictionManager::ShowHintLine() {
    if (lineHint) lineHint->GetObject().SetActive(true);
}

void PredictionManager::AddLineHintPoint(engine::Vec3 point) {
    if (!lineHint) return;
    // The count must grow first to make room for the new last index: 2 points become 3, and the
    // point goes to index 2.
    lineHint->SetPositionCount(lineHint->PositionCount() + 1);
    lineHint->SetPosition(lineHint->PositionCount() - 1, point);
}

}  // namespace game

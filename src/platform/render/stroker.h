#pragma once
// Turns polylines in pixels into thick lines: round, miter or bevel joints, round or butt caps, and
// a 1-pixel feather along the outline. Joints are cut so that the pieces do not overlap, so a
// translucent line blends once everywhere; only where a segment is shorter than the line is wide
// do the pieces on the inner side of a bend overlap.

#include <SDL2/SDL_pixels.h>

#include <span>
#include <vector>

#include "platform/engine/math.h"
#include "platform/render/mesh.h"
#include "platform/render/paint.h"
#include "platform/render/shape_style.h"

namespace render {

class Stroker {
public:
    struct Params {
        float width = 1;  // pixels
        SDL_Color start{255, 255, 255, 255}, end{255, 255, 255, 255};
        LineJoint joint = LineJoint::Round;
        LineCap cap = LineCap::Round;
        bool closed = false;
        bool antialias = true;
        float miterLimit = 4;
        // For a closed line around an opaque fill: the feather on the inner side then mixes the
        // line's colour into this paint directly, without blending, which is far cheaper.
        const Paint* innerBackdrop = nullptr;
    };

    void Stroke(Mesh& mesh, std::span<const engine::Vec2> points, const Params& params);

private:
    // A vertex on the line's outline: centre + dir * half width; the feather continues along dir.
    struct Edge {
        int vertex;
        engine::Vec2 center, dir;
    };

    struct Range {
        size_t first = 0, count = 0;
    };

    int Emit(Mesh& mesh, engine::Vec2 center, engine::Vec2 dir, SDL_Color c, std::vector<Edge>* side);
    void AddJoint(Mesh& mesh, size_t k, SDL_Color c, const Params& params);
    void AddEnd(Mesh& mesh, size_t k, SDL_Color c, bool first, const Params& params);
    void AddSegments(Mesh& mesh, bool closed, float width);
    void AddDot(Mesh& mesh, SDL_Color c);
    void Feather(Mesh& mesh, const std::vector<Edge>& loop, const Paint* backdrop = nullptr);

    std::vector<engine::Vec2> _points, _dirs;
    std::vector<float> _lengths;
    std::vector<int> _startA, _startB, _endA, _endB;
    // Outline vertices per joint, in travel order; the sides then join them with the segments' own.
    std::vector<Edge> _jointA, _jointB;
    std::vector<Range> _rangeA, _rangeB;
    std::vector<Edge> _sideA, _sideB, _capStart, _capEnd, _loop;
    float _half = 0, _feather = 0;
};

}  // namespace render

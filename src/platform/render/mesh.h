#pragma once
// One batch of coloured triangles in pixels: what shapes tessellate into and what the renderer
// hands to SDL_RenderGeometry. Triangles come in runs of one blend mode, because SDL's software
// renderer blends a triangle through a temporary surface: opaque runs skip that and cost a third.

#include <SDL2/SDL_render.h>

#include <vector>

#include "platform/engine/math.h"

namespace render {

SDL_Color ToSdlColor(const engine::Color& c);
inline SDL_Color WithAlpha(SDL_Color c, Uint8 a) {
    return {c.r, c.g, c.b, a};
}

class Mesh {
public:
    struct Run {
        SDL_BlendMode blend;
        int firstIndex, indexCount;
    };

    int AddVertex(engine::Vec2 p, SDL_Color c) {
        _vertices.push_back(SDL_Vertex{{p.x, p.y}, c, {0, 0}});
        return static_cast<int>(_vertices.size()) - 1;
    }
    // Triangles added from now on use `blend` (a new run starts only when the mode changes).
    void SetBlend(SDL_BlendMode blend);
    void AddTriangle(int a, int b, int c);
    void Clear();

    bool Empty() const { return _indices.empty(); }
    int VertexCount() const { return static_cast<int>(_vertices.size()); }
    int IndexCount() const { return static_cast<int>(_indices.size()); }
    const SDL_Vertex& VertexAt(int i) const { return _vertices[static_cast<size_t>(i)]; }
    engine::Vec2 PositionAt(int i) const {
        const SDL_FPoint& p = _vertices[static_cast<size_t>(i)].position;
        return {p.x, p.y};
    }
    const SDL_Vertex* Vertices() const { return _vertices.data(); }
    const int* Indices() const { return _indices.data(); }
    const std::vector<Run>& Runs() const { return _runs; }

private:
    bool MistakenForRectangle(int a, int b, int c) const;

    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<Run> _runs{{SDL_BLENDMODE_BLEND, 0, 0}};
};

}  // namespace render

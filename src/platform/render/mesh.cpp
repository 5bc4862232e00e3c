#include "platform/render/mesh.h"

namespace render {

SDL_Color ToSdlColor(const engine::Color& c) {
    auto channel = [](float v) { return static_cast<Uint8>(engine::mathf::Clamp01(v) * 255.0f + 0.5f); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

void Mesh::SetBlend(SDL_BlendMode blend) {
    Run& last = _runs.back();
    if (last.blend == blend) return;
    if (last.indexCount == 0) {
        last.blend = blend;
        return;
    }
    _runs.push_back({blend, IndexCount(), 0});
}

// SDL 2.26's software renderer draws two one-coloured triangles in a row that share an edge as a
// single rectangle when the second has a right angle along the axes at that edge, and then fills
// the wrong area (half of such pairs come out wrong). A true rectangle is drawn right, and fast.
bool Mesh::MistakenForRectangle(int a, int b, int c) const {
    if (_runs.back().indexCount < 3) return false;
    const int* prev = &_indices[_indices.size() - 3];
    int corners[6] = {prev[0], prev[1], prev[2], a, b, c}, distinct[4], count = 0;
    for (int v : corners) {
        bool seen = false;
        for (int i = 0; i < count; ++i) seen |= distinct[i] == v;
        if (!seen) {
            if (count == 4) return false;  // shares one corner or none: not taken for a rectangle
            distinct[count++] = v;
        }
    }
    if (count != 4) return false;
    auto sameColour = [](SDL_Color x, SDL_Color y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; };
    auto distinctValues = [](float p, float q, float r, float t) {
        return 1 + (q != p) + (r != p && r != q) + (t != p && t != q && t != r);
    };
    const SDL_Vertex* v[4];
    for (int i = 0; i < 4; ++i) v[i] = &_vertices[static_cast<size_t>(distinct[i])];
    for (int i = 1; i < 4; ++i)
        if (!sameColour(v[i]->color, v[0]->color)) return false;  // SDL only pairs one-coloured triangles
    bool rectangle = distinctValues(v[0]->position.x, v[1]->position.x, v[2]->position.x, v[3]->position.x) == 2 &&
                     distinctValues(v[0]->position.y, v[1]->position.y, v[2]->position.y, v[3]->position.y) == 2;
    return !rectangle;
}

void Mesh::AddTriangle(int a, int b, int c) {
    if (MistakenForRectangle(a, b, c)) {
        // Own copies of the corners: SDL pairs triangles by shared vertex indices, not positions.
        SDL_Vertex va = _vertices[static_cast<size_t>(a)], vb = _vertices[static_cast<size_t>(b)],
                   vc = _vertices[static_cast<size_t>(c)];
        a = VertexCount();
        _vertices.insert(_vertices.end(), {va, vb, vc});
        b = a + 1;
        c = a + 2;
    }
    _indices.insert(_indices.end(), {a, b, c});
    _runs.back().indexCount += 3;
}

void Mesh::Clear() {
    _vertices.clear();
    _indices.clear();
    _runs.assign(1, {SDL_BLENDMODE_BLEND, 0, 0});
}

}  // namespace render

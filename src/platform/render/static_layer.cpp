/*
 * Compares each frame's first batch with an earlier copy of it, counts how many commands from the
 * bottom are unchanged, and once that count has held for a few frames rasterises those commands
 * into a texture. Draw runs once per frame: it either copies the texture and draws the remaining
 * triangles, or draws everything live and then decides whether to fill the texture for later
 * frames. Both decisions rest on SameCommands, fed with the held part or with the last live frame.
 */
#include "platform/render/static_layer.h"

#include <algorithm>
#include <cstring>

#include "platform/engine/log.h"
#include "platform/render/renderer.h"

namespace render {
namespace {

// The runs of two batches agree on the blend mode of every index below `end`.
bool SameBlends(const std::vector<Mesh::Run>& a, const std::vector<Mesh::Run>& b, int end) {
    // Walks both run lists in step, skipping empty runs and clipping at `end`. With `end` 60, runs
    // covering 0-90 and 0-120 agree if their blend modes match.
    size_t i = 0, j = 0;
    for (;; ++i, ++j) {
        while (i < a.size() && a[i].indexCount == 0) ++i;
        while (j < b.size() && b[j].indexCount == 0) ++j;
        bool aDone = i == a.size() || a[i].firstIndex >= end, bDone = j == b.size() || b[j].firstIndex >= end;
        if (aDone || bDone) return aDone && bDone;
        if (a[i].blend != b[j].blend || a[i].firstIndex != b[j].firstIndex ||
            std::min(a[i].firstIndex + a[i].indexCount, end) != std::min(b[j].firstIndex + b[j].indexCount, end))
            return false;
    }
}

}  // namespace

// Marks are running totals, so the last one taken gives the sizes to copy: ends of 4/6 and 8/12
// for two commands copy 8 vertices and 12 indices. The runs are copied whole, which is why
// comparisons clip them.
void StaticLayer::Part::Take(const Mesh& batch, std::span<const Mark> all, int commands, const Ground& g) {
    marks.assign(all.begin(), all.begin() + commands);
    int vertexEnd = commands ? marks.back().vertexEnd : 0, indexEnd = commands ? marks.back().indexEnd : 0;
    vertices.assign(batch.Vertices(), batch.Vertices() + vertexEnd);
    indices.assign(batch.Indices(), batch.Indices() + indexEnd);
    runs = batch.Runs();
    ground = g;
}

// Stops at the first difference: if the seventh of ten commands changed, the result is 6. A
// different ground gives 0.
int StaticLayer::SameCommands(const Part& part, const Mesh& batch, std::span<const Mark> marks, const Ground& ground) {
    if (!(part.ground == ground)) return 0;
    size_t n = std::min(part.marks.size(), marks.size());
    Mark from;
    size_t same = 0;
    for (; same < n; ++same) {
        const Mark& to = marks[same];
        // Equal running ends keep both copies at the same offsets, so one `from` serves both.
        if (to.vertexEnd != part.marks[same].vertexEnd || to.indexEnd != part.marks[same].indexEnd) break;
        size_t vertices = static_cast<size_t>(to.vertexEnd - from.vertexEnd);
        size_t indices = static_cast<size_t>(to.indexEnd - from.indexEnd);
        if (std::memcmp(batch.Vertices() + from.vertexEnd, part.vertices.data() + from.vertexEnd,
                        vertices * sizeof(SDL_Vertex)) != 0 ||
            std::memcmp(batch.Indices() + from.indexEnd, part.indices.data() + from.indexEnd, indices * sizeof(int)) !=
                0)
            break;
        from = to;
    }
    // Rare: the same triangles in another blend mode (a colour whose alpha went to 1).
    while (same > 0 && !SameBlends(part.runs, batch.Runs(), marks[same - 1].indexEnd)) --same;
    return static_cast<int>(same);
}

void StaticLayer::Draw(Renderer& renderer, const Mesh& batch, std::span<const Mark> marks, const Ground& ground,
                       const std::function<void()>& paintGround) {
    // Every held command must match, since the texture cannot be used in part. The held marks are
    // not empty here, because Hold is only called with at least MinCommands.
    if (_holding && SameCommands(_held, batch, marks, ground) == static_cast<int>(_held.marks.size())) {
        renderer.CopyOpaque(_texture);
        renderer.DrawMesh(batch, _held.marks.back().indexEnd, batch.IndexCount());
        _usedCommands = static_cast<int>(_held.marks.size());
        return;
    }
    if (_holding) _steadyFor = 0;  // what was held changed: learn the new bottom afresh
    _holding = false;
    _usedCommands = 0;
    paintGround();
    renderer.DrawMesh(batch);

    int steady = SameCommands(_previous, batch, marks, ground);
    if (steady >= MinCommands) {
        // The smallest count of the streak wins: 10 and then 7 unchanged commands leave 7 to hold.
        _steadyCommands = _steadyFor == 0 ? steady : std::min(_steadyCommands, steady);
        ++_steadyFor;
    } else {
        _steadyFor = 0;
    }
    // _steadyFor counts comparisons, one fewer than the frames compared: with SteadyFrames 3, the
    // third equal frame fills the texture and the fourth is the first to copy it.
    if (_steadyFor + 1 >= SteadyFrames && _steadyCommands >= MinCommands && !_noTexture)
        _holding = Hold(renderer, batch, marks, _steadyCommands, ground, paintGround);
    if (_holding) _steadyFor = 0;
    _previous.Take(batch, marks, static_cast<int>(marks.size()), ground);
}

bool StaticLayer::Hold(Renderer& renderer, const Mesh& batch, std::span<const Mark> marks, int commands,
                       const Ground& ground, const std::function<void()>& paintGround) {
    SDL_Renderer* sdl = renderer.Sdl();
    if (!_texture || _textureWidth != ground.width || _textureHeight != ground.height) {
        if (_texture) SDL_DestroyTexture(_texture);
        _texture =
            SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, ground.width, ground.height);
        if (!_texture) {
            // Drawn live, as before; said once.
            engine::Log::Warning(std::string("RENDER: no texture for the still part of the frame: ") + SDL_GetError());
            // Stops later frames from trying, and logging, again.
            _noTexture = true;
            return false;
        }
        SDL_SetTextureScaleMode(_texture, SDL_ScaleModeNearest);
        _textureWidth = ground.width;
        _textureHeight = ground.height;
    }
    // From here until the target is reset, paintGround and DrawMesh paint into the texture instead
    // of the frame.
    if (SDL_SetRenderTarget(sdl, _texture) != 0) {
        engine::Log::Warning(std::string("RENDER: cannot draw into a texture: ") + SDL_GetError());
        _noTexture = true;
        return false;
    }
    paintGround();
    renderer.DrawMesh(batch, 0, marks[static_cast<size_t>(commands) - 1].indexEnd);
    SDL_SetRenderTarget(sdl, nullptr);
    // Taken only after the texture is filled, so _held describes what it contains.
    _held.Take(batch, marks, commands, ground);
    return true;
}

void StaticLayer::Release() {
    if (_texture) SDL_DestroyTexture(_texture);
    _texture = nullptr;
    _textureWidth = _textureHeight = 0;
    _holding = false;
    _steadyFor = 0;
    // An emptied part has a zero-sized ground, so the next real frame matches nothing and the
    // streak starts over.
    _previous = {};
    _held = {};
}

}  // namespace render

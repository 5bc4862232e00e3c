#pragma once
// The bottom of the frame that stays the same, frame after frame, kept in a texture: a level's
// scenery, its ground and walls, whatever is drawn under the first thing that moves. It is
// rasterised once and copied each frame until one of its triangles changes (a size change, a
// camera shake, a wall that breaks); the rest of the frame is drawn over it live.
//
// Nothing is told what is static: the layer compares each command's triangles with the frame
// before's, and holds the longest run of commands from the bottom that has stayed the same for a
// few frames. The picture is the one drawn live.

#include <SDL2/SDL_render.h>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/render/mesh.h"

namespace render {

class Renderer;

class StaticLayer {
public:
    // Where a command's triangles end in the frame's first batch.
    struct Mark {
        int vertexEnd = 0, indexEnd = 0;
    };
    // What the bottom of the frame is painted with (the size, the clear colour or gradient, the
    // smoothing), compared whole: any change draws the layer again.
    struct Ground {
        int width = 0, height = 0;
        uint32_t clear = 0, top = 0, bottom = 0;  // RGBA, 8 bits each
        bool gradient = false, antialias = false;
        bool operator==(const Ground&) const = default;
    };

    StaticLayer() = default;
    ~StaticLayer() { Release(); }
    StaticLayer(const StaticLayer&) = delete;
    StaticLayer& operator=(const StaticLayer&) = delete;

    // Draws the frame's first batch over its ground: the held part copied, the rest as triangles.
    // `marks` end each of the batch's commands, in drawing order; `paintGround` paints the ground
    // on the current target.
    void Draw(Renderer& renderer, const Mesh& batch, std::span<const Mark> marks, const Ground& ground,
              const std::function<void()>& paintGround);

    // Commands of the latest frame that came from the texture (0: all were drawn live).
    int HeldCommands() const { return _usedCommands; }
    // Frees the texture (before its renderer goes); the next frame starts afresh.
    void Release();

    // Commands that must have stayed the same for this many frames in a row before they are held,
    // and at least this many of them: fewer cost more to copy than to draw.
    static constexpr int SteadyFrames = 3;
    static constexpr int MinCommands = 4;

private:
    // A copy of a batch's first commands: what the texture holds, or what the frame before drew.
    struct Part {
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        std::vector<Mesh::Run> runs;
        std::vector<Mark> marks;
        Ground ground;
        void Take(const Mesh& batch, std::span<const Mark> marks, int commands, const Ground& ground);
    };

    // How many of the batch's first commands are exactly those of `part`.
    static int SameCommands(const Part& part, const Mesh& batch, std::span<const Mark> marks, const Ground& ground);
    bool Hold(Renderer& renderer, const Mesh& batch, std::span<const Mark> marks, int commands, const Ground& ground,
              const std::function<void()>& paintGround);

    SDL_Texture* _texture = nullptr;  // belongs to the renderer that owns this layer
    int _textureWidth = 0, _textureHeight = 0;
    bool _noTexture = false;  // the renderer cannot make one: everything is drawn live
    bool _holding = false;
    Part _held;      // what the texture holds, while _holding
    Part _previous;  // the frame before's batch
    int _steadyFor = 0, _steadyCommands = 0;
    int _usedCommands = 0;
};

}  // namespace render

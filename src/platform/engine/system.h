#pragma once
// A part of the engine that runs beside the components at fixed points of the frame: the input
// sampler, the physics world, the tween manager, the renderer. The scene calls them in the order
// of the frame; a system that does not care about a phase leaves its hook empty.

namespace engine {

class Scene;

class System {
public:
    virtual ~System() = default;
    virtual void BeginFrame(Scene&) {}               // before anything else: sample input
    virtual void FixedStep(Scene&, float /*dt*/) {}  // after the FixedUpdate hooks of one step
    virtual void LateFrame(Scene&) {}                // after Update, routines and LateUpdate
    virtual void Render(Scene&) {}                   // after the end-of-frame routines
    virtual void EndFrame(Scene&) {}                 // after the deferred destroys
};

}  // namespace engine

/*
 * Ties four component types to string names in the engine's shared registry, so code that holds
 * just a name can look up the type behind it.
 */
#include "platform/render/register_components.h"

#include "platform/engine/registry.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/shape_renderer.h"

namespace render {

void RegisterComponents() {
    auto& r = engine::Registry::Instance();
    r.Register<ShapeRenderer>("ShapeRenderer");
    r.Register<Camera>("Camera");
    r.Register<LineRenderer>("LineRenderer");
    r.Register<ParticleSystem>("ParticleSystem");
}

}  // namespace render

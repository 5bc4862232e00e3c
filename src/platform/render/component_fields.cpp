// The designer field lists of the cameras, renderers and particle systems.
// The headers only declare them (see platform/engine/field_list_fwd.h).

#include "platform/engine/field_codec.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/shape_renderer.h"
#include "platform/render/video_image.h"

namespace render {

// The strings are the keys designer data uses and the member pointers say where each value lands,
// so a member can be renamed freely while a key cannot. Values are bound to the public members
// directly, with no range check here; a zero or negative orthographicSize is dealt with in View(),
// which then keeps the default of 5.
void Camera::Fields(engine::FieldList<Camera>& f) {
    f.Add("orthographicSize", &Camera::orthographicSize);
    f.Add("backgroundTop", &Camera::backgroundTop).Add("backgroundBottom", &Camera::backgroundBottom);
}

void LineRenderer::Fields(engine::FieldList<LineRenderer>& f) {
    f.Add("positions", &LineRenderer::positions).Add("width", &LineRenderer::width);
    f.Add("color", &LineRenderer::color);
    // The key is "order" although the member is sortingOrder.
    f.Add("sortingLayer", &LineRenderer::sortingLayer).Add("order", &LineRenderer::sortingOrder);
    // The old key comes first, then the current one: data holding sortingOrder 3 ends up in the
    // same member as order 3.
    f.Alias("sortingOrder", "order");  // the key's earlier name, still in some data
}

void ParticleSystem::Fields(engine::FieldList<ParticleSystem>& f) {
    f.Add("burstCount", &ParticleSystem::burstCount).Add("lifetime", &ParticleSystem::lifetime);
    f.Add("lifetimeJitter", &ParticleSystem::lifetimeJitter);
    f.Add("speedMin", &ParticleSystem::speedMin).Add("speedMax", &ParticleSystem::speedMax);
    f.Add("angle", &ParticleSystem::angle).Add("spread", &ParticleSystem::spread);
    f.Add("emitRadius", &ParticleSystem::emitRadius).Add("gravity", &ParticleSystem::gravity);
    f.Add("drag", &ParticleSystem::drag);
    f.Add("startSize", &ParticleSystem::startSize).Add("endSize", &ParticleSystem::endSize);
    f.Add("startColor", &ParticleSystem::startColor).Add("endColor", &ParticleSystem::endColor);
    f.Add("looping", &ParticleSystem::looping).Add("duration", &ParticleSystem::duration);
    f.Add("playOnEnable", &ParticleSystem::playOnEnable).Add("maxParticles", &ParticleSystem::maxParticles);
    f.Add("seed", &ParticleSystem::seed);
    // Same key and alias as in LineRenderer, so both kinds of data can be written alike.
    f.Add("sortingLayer", &ParticleSystem::sortingLayer).Add("order", &ParticleSystem::sortingOrder);
    f.Alias("sortingOrder", "order");  // the key's earlier name, still in some data
}

void ShapeRenderer::Fields(engine::FieldList<ShapeRenderer>& f) {
    f.Add("shape", &ShapeRenderer::shape).Add("size", &ShapeRenderer::size).Add("radius", &ShapeRenderer::radius);
    f.Add("points", &ShapeRenderer::points).Add("offset", &ShapeRenderer::offset);
    f.Add("fill", &ShapeRenderer::fill).Add("fillBottom", &ShapeRenderer::fillBottom);
    f.Add("outline", &ShapeRenderer::outline).Add("outlineWidth", &ShapeRenderer::outlineWidth);
    // Here the member is itself called order, and no alias is registered for sortingOrder.
    f.Add("sortingLayer", &ShapeRenderer::sortingLayer).Add("order", &ShapeRenderer::order);
}

void VideoImage::Fields(engine::FieldList<VideoImage>& f) {
    // There is no sortingLayer key, unlike the renderers above, so data can set only the order.
    f.Add("size", &VideoImage::size).Add("color", &VideoImage::color).Add("order", &VideoImage::order);
}

}  // namespace render

#pragma once
// Registers the drawing components under their template names: ShapeRenderer, Camera,
// LineRenderer and ParticleSystem. Safe to call more than once.

namespace render {

void RegisterComponents();

}  // namespace render

/*
 * Matches the designer's shape name exactly, case included, on every call, so a changed name takes
 * effect at the next one.
 */
#include "platform/render/shape_renderer.h"

#include "platform/engine/log.h"
#include "platform/engine/object.h"

namespace render {

ShapeRenderer::Kind ShapeRenderer::GetKind() const {
    if (shape == "box") return Kind::Box;
    if (shape == "circle") return Kind::Circle;
    if (shape == "capsule") return Kind::Capsule;
    if (shape == "polygon") return Kind::Polygon;
    if (shape == "roundedRect") return Kind::RoundedRect;
    // The flag is never reset here, so a second wrong name on the same component is not logged.
    if (!_reported) {
        _reported = true;
        engine::Log::Error("SHAPE: '" + GetObject().Name() + "' has an unknown shape '" + shape +
                           "' (box, circle, capsule, polygon, roundedRect); it is not drawn");
    }
    return Kind::Unknown;
}

}  // namespace render

/*
 * Works out where a line's points lie in the world and the box around them, and lists its settings
 * after the base renderer's.
 */
#include "engine/render/line_renderer.h"

namespace tambrel {

std::vector<Vec3> LineRenderer::worldPositions() const {
    std::vector<Vec3> world = positions;
    if (!useWorldSpace) {
        for (Vec3& point : world) point = object()->transformPoint(point);
    }
    return world;
}

Bounds LineRenderer::bounds() const {
    Bounds bounds;
    // `width` is in world units, so half of it is added after the transform, on every axis,
    // whichever way the ribbon faces.
    for (const Vec3 point : worldPositions()) bounds.include(Bounds{point - width / 2, point + width / 2});
    return bounds;
}

void LineRenderer::describe(Fields& fields) {
    Renderer::describe(fields);
    fields("positions", positions);
    fields("useWorldSpace", useWorldSpace);
    fields("width", width);
    fields("startColor", startColor);
    fields("endColor", endColor);
    fields("glow", glow);
    fields("additive", additive);
    fields("sortingOrder", sortingOrder);
}

}  // namespace tambrel

#pragma once

#include <span>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace tambrel {

struct IdDraw {
    const Renderer* renderer;
    std::uint16_t id;
};

/// Clears `target` to id 0 and draws the meshes as the camera sees them, each flat in its id: the low byte in
/// red and the high byte in green. Hidden materials are drawn too. Renderers that are not live, and lines,
/// are not.
void renderIds(const Camera& camera, std::span<const IdDraw> draws, RenderTexture& target);

inline int idOf(Pixel pixel) {
    return pixel.r + 256 * pixel.g;
}

}  // namespace tambrel

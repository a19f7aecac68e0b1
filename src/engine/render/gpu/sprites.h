#pragma once

#include "engine/render/gpu/view.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particles.h"

/// Flat, see-through things that turn to the camera.
namespace tambrel::Gpu {

void drawParticles(const View& view, const ParticleSystem& system);
void drawLine(const View& view, const LineRenderer& line);

}  // namespace tambrel::Gpu

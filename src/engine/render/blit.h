#pragma once

#include "engine/render/material.h"

namespace tambrel {

/// Stretches `source` over all of `destination`.
void blit(const Texture& source, RenderTexture& destination);

/// The same through a blur, as wide as the material's `blurSpread`: pass 0 blurs across, pass 1 up and down.
void blit(const Texture& source, RenderTexture& destination, const Material& blurMaterial, int pass);

}  // namespace tambrel

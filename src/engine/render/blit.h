#pragma once

#include "engine/render/material.h"

namespace tambrel {

/// Stretches `source` over all of `destination`.
void blit(const Texture& source, RenderTexture& destination);

/// The same through a blur, as wide as the material's `blurSpread`: pass 0 blurs across, pass 1 up and down.
void blit(const Texture& source, RenderTexture& destination, const Material& blurMaterial, int pass);

/// Fills `destination` with a camera's `background` material: its texture, or else its colour.
void blitBackground(const Material& background, RenderTexture& destination);

}  // namespace tambrel

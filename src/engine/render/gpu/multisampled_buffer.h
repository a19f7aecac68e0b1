#pragma once

#include "engine/render/gpu/device.h"

namespace tambrel::Gpu {

/// Colour and depth with several samples to a pixel, for smooth edges. Its storage lives as long as it does
/// and is made again when the size changes.
class MultisampledBuffer {
public:
    /// Makes it the target, as large as `size`.
    void bind(Vec2i size);
    /// Averages its samples into `target`, which must be as large.
    void resolve(const RenderTexture& target);

private:
    void attach(const Name& buffer, unsigned format, unsigned attachment, int samples) const;

    Name framebuffer_{Name::Kind::Framebuffer};
    Name color_{Name::Kind::Renderbuffer};
    Name depth_{Name::Kind::Renderbuffer};
    /// The samples averaged, for a target whose bytes lie in another order, which no device averages into.
    Name averagedFramebuffer_;
    Name averaged_;
    Vec2i size_{};
};

}  // namespace tambrel::Gpu

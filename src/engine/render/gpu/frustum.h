#pragma once

#include <array>

#include "engine/math/geometry.h"

namespace tambrel::Gpu {

/// What a transform to clip space can see, in the space that it starts from.
class Frustum {
public:
    explicit Frustum(const Mat4& toClip);

    /// May be true for a box just outside a corner.
    bool touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes_;
};

}  // namespace tambrel::Gpu

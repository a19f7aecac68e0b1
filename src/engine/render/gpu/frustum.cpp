/*
 * Cuts the six planes of the view out of a clip matrix and tests boxes against them.
 */
#include "engine/render/gpu/frustum.h"

#include <algorithm>

namespace tambrel::Gpu {

Frustum::Frustum(const Mat4& toClip) {
    const Mat4 rows = glm::transpose(toClip);
    for (int axis = 0; axis < 3; ++axis) {
        planes_[2 * axis] = rows[3] + rows[axis];
        planes_[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::touches(const Bounds& bounds) const {
    if (bounds.isEmpty()) return false;
    const Vec3 center = bounds.center();
    const Vec3 half = bounds.size() * 0.5f;
    // Measures the corner furthest along each plane's normal, so only a box wholly behind one
    // plane is refused.
    return std::ranges::all_of(planes_, [&](const Vec4& plane) {
        return glm::dot(Vec3{plane}, center) + glm::dot(glm::abs(Vec3{plane}), half) + plane.w >= 0;
    });
}

}  // namespace tambrel::Gpu

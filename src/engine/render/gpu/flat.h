#pragma once

#include "engine/render/gpu/device.h"

namespace tambrel::Gpu {

struct FlatVertex {
    Vec4 clipPosition;
    Vec2 uv;
    Vec4 premultipliedColor;
    Vec2 maskUv{};
};

struct FlatPaint {
    /// None for plain colour.
    const Texture* texture = nullptr;
    /// Off to copy pixels that fall exactly on the target's.
    bool smooth = true;
    /// Off to ignore the vertex colours.
    bool tinted = true;
    bool masked = false;
    /// None for a solid mask.
    const Texture* mask = nullptr;
};

/// Unlit triangles, with the state and target that are set: the interface, particles, lines and copies.
void drawFlat(std::span<const FlatVertex> vertices, const FlatPaint& paint);

/// Replaces all of the bound target, which is `targetSize` large.
void copyToTarget(const Texture& source, Vec2i targetSize);

/// Copies a texture that has been drawn into to the bound target, pixel for pixel with its lower left corner
/// at `at`, as a software driver does far quicker than it draws the same. False, copying nothing, for a
/// texture that never was a target.
bool copyPixels(const Texture& source, Vec2i at);

/// The corners of a quad, in order round its edge, as two triangles.
template <class Vertex>
void appendQuad(std::vector<Vertex>& triangles, const std::array<Vertex, 4>& corners) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) triangles.push_back(corners[corner]);
}

}  // namespace tambrel::Gpu

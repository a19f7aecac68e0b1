#pragma once

#include "engine/math/rotation.h"
#include "engine/render/texture.h"

namespace tambrel {

/// One picture from a device's own camera, as its sensor lies.
struct CameraFeed {
    /// The distance that full red stands for in `depth`.
    static constexpr float DEPTH_RANGE = 8;

    /// Brightness in red; colour in red (Cb) and green (Cr). Without the colour the picture is grey.
    const Texture* luma = nullptr;
    const Texture* chroma = nullptr;
    /// In red: where there are people, and how far in front of the camera. Without a depth they are near.
    const Texture* stencil = nullptr;
    const Texture* depth = nullptr;
    /// From a viewport point to the same point of these textures.
    Mat4 displayTransform{1};
    /// From the camera's space to the world.
    Mat4 cameraTransform{1};
};

/// Fills `destination` with the picture.
void drawFeed(const CameraFeed& feed, RenderTexture& destination);
/// Draws only the people who are nearer than a point of the world, and leaves the rest clear.
void drawPeopleBefore(Vec3 subject, const CameraFeed& feed, RenderTexture& destination);

}  // namespace tambrel

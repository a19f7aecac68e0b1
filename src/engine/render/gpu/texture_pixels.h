#pragma once

#include "engine/render/gpu/device.h"

/// Pixels between textures and the device, which keeps them premultiplied.
namespace tambrel::Gpu {

/// The device's copy of a picture, with mipmaps if it wants them, or the clear storage of a render texture.
/// The caller keeps it for the texture.
std::unique_ptr<GpuTexture> upload(const Texture& texture);

/// Into the bound texture's `level`: with its bytes blue first if `inScreenOrder`, as `pixels` then has them,
/// and with undefined contents without pixels.
void place(int level, Vec2i size, const Pixel* pixels, bool inScreenOrder);

/// Waits for the drawing and copies what the target holds, with straight alpha.
Bitmap readBack(const RenderTexture& target);

}  // namespace tambrel::Gpu

#pragma once

#include "dev/aim.h"
#include "engine/core/bitmap.h"

namespace tambrel::dev {

struct LabelledPicture {
    std::string label;
    Bitmap picture;
};

/// Pictures of one size in rows, each under its label, and small enough to be taken in at a glance.
Bitmap contactSheet(std::span<const LabelledPicture> pictures);

/// Dots the probes, green where open, red where another element takes the touch, blue where hidden and yellow
/// under the interface, and rings the finger.
void markAim(Bitmap& screenshot, std::span<const Probe> probes, std::optional<Vec2> finger);

/// Opaque, whatever the bitmap's alpha.
void writePng(const std::filesystem::path& path, Bitmap bitmap);

}  // namespace tambrel::dev

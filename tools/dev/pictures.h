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

/// A folder of pictures numbered in the order they come, as "07-camGate-reached.png". A picture the same as
/// the one before it, as when a view is reached and solved in one frame, shows nothing new and is left out.
class ShotFolder {
public:
    explicit ShotFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// False for a picture left out.
    bool keep(LabelledPicture shot);
    /// Writes "sheet.png" of all that was kept, and gives its path.
    std::filesystem::path writeSheet() const;
    const std::vector<LabelledPicture>& pictures() const { return pictures_; }

private:
    std::filesystem::path folder_;
    std::vector<LabelledPicture> pictures_;
};

}  // namespace tambrel::dev

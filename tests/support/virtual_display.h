#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

#include "engine/core/bitmap.h"

namespace tambrel {

/// A PNG file beside the test program, for people to look at.
std::filesystem::path picturePath(const std::string& name);
/// Puts a PNG at `picturePath(name)` whole, even while another run of the tests puts one there.
void keepPicture(const std::string& name, ByteSpan png);

/// An X server without a monitor, on which this process and its children open their windows while it lives.
class VirtualDisplay {
public:
    /// Throws `std::runtime_error` when Xvfb does not start.
    VirtualDisplay(int width, int height);
    VirtualDisplay(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    /// Runs xdotool with these arguments; false when it fails.
    bool xdotool(const std::string& arguments) const;
    /// All that the server shows, which is also kept at `picturePath(name)`.
    Bitmap photograph(const std::string& name) const;

private:
    pid_t server_ = 0;
};

}  // namespace tambrel

#pragma once

#include <sys/types.h>

#include <string>

namespace tambrel {

/// An X server without a monitor, on which this process and its children open their windows while it lives.
class VirtualDisplay {
public:
    /// Throws `std::runtime_error` when Xvfb does not start.
    VirtualDisplay(int width, int height);
    VirtualDisplay(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    /// Runs xdotool with these arguments; false when it fails.
    bool xdotool(const std::string& arguments) const;

private:
    pid_t server_ = 0;
};

}  // namespace tambrel

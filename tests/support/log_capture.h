#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace tambrel {

/// Keeps what is logged while it lives, and keeps it off the terminal.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    ~LogCapture();

    /// Every text, in order.
    std::vector<std::string> lines;
    /// The texts of warnings, errors and exceptions.
    std::vector<std::string> problems;

private:
    LogListener listener_;
};

}  // namespace tambrel

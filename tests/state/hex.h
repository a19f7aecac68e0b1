#pragma once

#include <string>

#include "engine/core/bytes.h"

namespace tambrel {

/// From pairs of hexadecimal digits. Blanks and bars between them are only for the eye.
inline Bytes hex(std::string digits) {
    std::erase_if(digits, [](char c) { return c == ' ' || c == '|'; });
    Bytes bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2)
        bytes.push_back(std::stoi(digits.substr(i, 2), nullptr, 16));
    return bytes;
}

}  // namespace tambrel

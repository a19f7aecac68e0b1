#pragma once

#include <array>

namespace tambrel {

/// What the hub's four dials must show to unlock the secret level. The player learns it from a lock in one of
/// the levels, whose wheels stop at 5, so every digit is from 1 to 5.
inline constexpr std::array SECRET_CODE{3, 1, 5, 2};

}  // namespace tambrel

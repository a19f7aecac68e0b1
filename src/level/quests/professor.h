#pragma once

#include "engine/math/vector.h"

// Where the professor and his speech box go, as anchored positions.

namespace tambrel {

/// The screen's top right corner.
inline constexpr Vec2 PROF_ANCHOR{1, 1};
inline constexpr Vec2 PROF_AWAY{200, -204};
inline constexpr Vec2 PROF_PRESENT{-70, -204};
inline constexpr float PROF_SLIDE_TIME = 0.5f;
inline constexpr Vec2 SPEECH_BOX_PLACE{-343.2001f, -178.8508f};

}  // namespace tambrel

#pragma once

#include <cstdint>

/// The game's one source of chance. Unseeded, it differs from run to run.
namespace tambrel::Random {

void seed(std::uint32_t seed);

/// Uniform in [min, max); `min` when that is empty.
int range(int min, int max);
/// Uniform in [min, max].
float range(float min, float max);

}  // namespace tambrel::Random

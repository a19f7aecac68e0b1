/*
 * Draws all numbers from one generator made on first use, so a seed fixes the sequence of the
 * draws that follow it.
 */
#include "engine/math/random.h"

#include <random>

namespace tambrel::Random {
namespace {

std::mt19937& generator() {
    static std::mt19937 instance{std::random_device{}()};
    return instance;
}

}  // namespace

void seed(std::uint32_t seed) {
    generator().seed(seed);
}

int range(int min, int max) {
    // The distribution includes both its ends, hence `max - 1`: `range(0, 3)` gives 0, 1 or 2.
    return max <= min ? min : std::uniform_int_distribution(min, max - 1)(generator());
}

float range(float min, float max) {
    return min + (max - min) * std::uniform_real_distribution<float>()(generator());
}

}  // namespace tambrel::Random

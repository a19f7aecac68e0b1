/*
 * Generates repeatable pseudo-random numbers from 55 words of state held by the caller. `init`
 * fills and mixes the words; after that each draw goes through `internalSample`, which moves both
 * cursors and replaces one word. A result therefore depends on how many draws came before it.
 */
#include "zelm/srand.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace tambrel::ZelmUtils {
namespace {

constexpr int WORDS = 55;
constexpr int LAG = 21;
constexpr int MIXING_LAG = 30;
constexpr int MIXING_ROUNDS = 4;

// A seed above MSEED leaves a negative word, with which a difference can overflow.
int wrappingDifference(int a, int b) {
    return static_cast<int>(std::int64_t{a} - b);
}

int liftNegative(int word) {
    return word < Srand::MZ ? word + Srand::MBIG : word;
}

}  // namespace

void Srand::init(Srand& srand, int seed) {
    auto& words = srand.seedArray;
    // The lowest int has no positive counterpart, so it is raised by one before `abs`.
    int previous = MSEED - std::abs(std::max(seed, -MBIG));
    int word = 1;
    words[WORDS] = previous;
    for (int i = 1; i < WORDS; ++i) {
        // 21 and 55 share no factor, so the places 21, 42, 8 and so on reach each of 1 to 54 once.
        const int place = LAG * i % WORDS;
        words[place] = word;
        word = liftNegative(wrappingDifference(previous, word));
        previous = words[place];
    }

    for (int round = 0; round < MIXING_ROUNDS; ++round) {
        for (int i = 1; i <= WORDS; ++i)
            words[i] = liftNegative(wrappingDifference(words[i], words[1 + (i + MIXING_LAG) % WORDS]));
    }
    srand.inext = 0;
    srand.inextp = LAG;
}

int Srand::next(Srand& srand) {
    return internalSample(srand);
}

int Srand::next(Srand& srand, int maxValue) {
    return maxValue < 0 ? 0 : static_cast<int>(sample(srand) * maxValue);
}

int Srand::next(Srand& srand, int minValue, int maxValue) {
    if (minValue == maxValue) return minValue;
    if (minValue > maxValue) return 0;
    // Needs 64 bits: from -2000000000 to 2000000000 it is 4000000000.
    const std::int64_t range = std::int64_t{maxValue} - minValue;
    const double fraction = range <= MBIG ? sample(srand) : getSampleForLargeRange(srand);
    return static_cast<int>(minValue + static_cast<std::int64_t>(fraction * range));
}

double Srand::nextDouble(Srand& srand) {
    return sample(srand);
}

double Srand::sample(Srand& srand) {
    return internalSample(srand) * (1.0 / MBIG);
}

int Srand::internalSample(Srand& srand) {
    srand.inext = srand.inext % WORDS + 1;
    srand.inextp = srand.inextp % WORDS + 1;
    int& word = srand.seedArray[srand.inext];
    const int difference = wrappingDifference(word, srand.seedArray[srand.inextp]);
    // A difference of 5 - 9 becomes 2147483643. `MBIG` itself is lowered, as `sample` would turn
    // it into 1.
    word = difference == MBIG ? MBIG - 1 : liftNegative(difference);
    return word;
}

double Srand::getSampleForLargeRange(Srand& srand) {
    double value = internalSample(srand);
    // The second draw only picks the sign, so this moves the generator two steps.
    if (internalSample(srand) % 2 == 0) value = -value;
    return (value + (MBIG - 1)) / (2.0 * MBIG - 1);
}

}  // namespace tambrel::ZelmUtils

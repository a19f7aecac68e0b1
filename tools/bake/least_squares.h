#pragma once

#include <array>
#include <span>
#include <vector>

namespace tambrel::bake {

/// That a weighted sum of a few unknowns should come to `target`.
struct Wish {
    struct Term {
        int unknown = 0;
        float factor = 0;
    };

    std::array<Term, 4> terms;
    float target;
    /// What the square of a miss counts for.
    float weight;
};

/// From a first guess, the unknowns that miss the wishes least. One that no wish names stays as it is.
std::vector<float> leastSquares(std::span<const Wish> wishes, std::vector<float> unknowns);

}  // namespace tambrel::bake

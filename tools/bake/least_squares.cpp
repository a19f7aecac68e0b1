/*
 * Solves a sparse weighted least-squares problem without ever building its matrix. slopeAt() walks
 * the wishes to give the gradient, and the same walk without targets gives the matrix times a
 * direction, which is all that the conjugate gradient loop needs.
 */
#include "bake/least_squares.h"

#include <numeric>

namespace tambrel::bake {
namespace {

constexpr int STEPS = 80;

using Values = std::vector<float>;

double dot(const Values& a, const Values& b) {
    return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
}

// How the misses grow with each unknown; with `targetShare` 0, as if all targets were 0.
Values slopeAt(const Values& unknowns, std::span<const Wish> wishes, float targetShare) {
    Values slope(unknowns.size());
    for (const Wish& wish : wishes) {
        float miss = -wish.target * targetShare;
        // Terms left at their defaults add nothing, having factor 0, but they still read unknown
        // 0.
        for (const auto [unknown, factor] : wish.terms) miss += factor * unknowns[unknown];
        for (const auto [unknown, factor] : wish.terms) slope[unknown] += wish.weight * factor * miss;
    }
    return slope;
}

}  // namespace

// Conjugate gradients, with each unknown scaled by how firmly it is held.
Values leastSquares(std::span<const Wish> wishes, Values unknowns) {
    const std::size_t count = unknowns.size();
    // The tiny start avoids 0 / 0 for an unknown that no wish names: its slope is 0, so it never
    // moves.
    Values firmness(count, 1e-20f);
    for (const Wish& wish : wishes) {
        for (const auto [unknown, factor] : wish.terms) firmness[unknown] += wish.weight * factor * factor;
    }

    Values slope = slopeAt(unknowns, wishes, 1);
    Values scaled(count);
    Values direction(count);
    // Any value but 0 would do, since the first direction carried over is all zeros.
    double lastSteepness = 1;
    for (int step = 0; step < STEPS; ++step) {
        for (std::size_t i = 0; i < count; ++i) scaled[i] = slope[i] / firmness[i];
        const double steepness = dot(slope, scaled);
        const auto carried = static_cast<float>(steepness / lastSteepness);
        for (std::size_t i = 0; i < count; ++i) direction[i] = carried * direction[i] - scaled[i];

        const Values change = slopeAt(direction, wishes, 0);
        const double curvature = dot(direction, change);
        // At the solution the direction vanishes, and the division below would be 0 / 0. For the
        // single wish x = 3 with factor and weight 1, from 0, the first step has steepness 9,
        // curvature 9 and length 1, and lands on 3; the second stops here.
        if (curvature < 1e-18) break;
        const auto length = static_cast<float>(steepness / curvature);
        for (std::size_t i = 0; i < count; ++i) {
            unknowns[i] += length * direction[i];
            // The slope is linear in the unknowns, so it can be updated without another walk over
            // the wishes.
            slope[i] += length * change[i];
        }
        lastSteepness = steepness;
    }
    return unknowns;
}

}  // namespace tambrel::bake

/*
 * Pure tests on poses: callers pass in plain numbers and act on the answer themselves.
 */
#include "levels/tokyo/level1_rules.h"

#include <cmath>

namespace tambrel::cornershop {

bool releasesTrashKey(float dial) {
    const double at = dial;
    return at >= 0.4 && at <= 0.6;
}

bool pipesAligned(std::span<const float> pipes) {
    for (std::size_t i = 1; i < pipes.size(); ++i) {
        const float d = pipes[i] - pipes[i - 1];
        // Poses 0.99 and then 0.01 give d = -0.98, which only the 1 + d test, at 0.02, lets
        // through.
        if (std::abs(d) > PIPE_TOLERANCE && std::abs(1 - d) > PIPE_TOLERANCE &&
            std::abs(1 + d) > PIPE_TOLERANCE)
            return false;
    }
    return true;
}

bool headsOn(float current, bool playing, float playSpeed) {
    // At rest only a pose of exactly 1 is lit; 0.99 counts as dark.
    return playing ? playSpeed > 0 : current == 1;
}

}  // namespace tambrel::cornershop

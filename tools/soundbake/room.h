#pragma once

#include <vector>

namespace tambrel::synth {

/// A small, warm hall for one channel: damped echoes, smeared by all-passes. It also lets no rumble or
/// constant offset through.
class Room {
public:
    /// `reverb` is the echoes' level. Each `side` has walls of its own, which makes a stereo image wide.
    Room(float reverb, int side);

    float pass(float sample);

private:
    struct Delay {
        std::vector<float> line;
        size_t place = 0;
        float dulled = 0;

        float oldest() const { return line[place]; }
        void push(float sample);
    };

    float reverb_;
    float rumble_ = 0;
    std::vector<Delay> echoes_, diffusers_;
};

}  // namespace tambrel::synth

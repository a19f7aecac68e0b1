#include "soundbake/room.h"

namespace tambrel::synth {
namespace {

// In samples. Primes, so that no two echoes keep falling together.
constexpr int ECHO_DELAYS[] = {809, 877, 953, 1031, 1109, 1193, 1277, 1361};
constexpr int DIFFUSER_DELAYS[] = {401, 317, 241, 163};
constexpr int SIDE_DELAY = 18;
constexpr float FEEDBACK = 0.84f;
constexpr float TREBLE_KEPT = 0.55f;
constexpr float DIFFUSION = 0.6f;
constexpr float ECHO_GAIN = 0.2f;
/// Puts the high-pass near 30 Hz.
constexpr float RUMBLE_RATE = 0.006f;
/// Keeps dying echoes out of the denormal numbers, which are slow.
constexpr float FLOOR = 1e-12f;

}  // namespace

void Room::Delay::push(float sample) {
    line[place] = sample;
    if (++place == line.size()) place = 0;
}

Room::Room(float reverb, int side) : reverb_(reverb) {
    for (int delay : ECHO_DELAYS) echoes_.push_back({std::vector<float>(delay + side * SIDE_DELAY)});
    for (int delay : DIFFUSER_DELAYS) diffusers_.push_back({std::vector<float>(delay + side * SIDE_DELAY)});
}

float Room::pass(float sample) {
    float wet = 0;
    for (Delay& echo : echoes_) {
        wet += echo.oldest();
        echo.dulled += TREBLE_KEPT * (echo.oldest() - echo.dulled);
        echo.push(sample * ECHO_GAIN + echo.dulled * FEEDBACK + FLOOR);
    }
    for (Delay& diffuser : diffusers_) {
        const float fed = wet + DIFFUSION * diffuser.oldest();
        wet = diffuser.oldest() - DIFFUSION * fed;
        diffuser.push(fed);
    }
    const float mixed = sample + wet * reverb_ + FLOOR;
    rumble_ += RUMBLE_RATE * (mixed - rumble_);
    return mixed - rumble_;
}

}  // namespace tambrel::synth

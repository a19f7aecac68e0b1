/*
 * Computes the four kinds of clip from their descriptions alone, with no state kept between calls.
 * `strike` adds up decaying sines, and `pluck` only builds a list of such modes for it. `tone` and
 * `noise` fill a raw clip and pass it to `shaped`, which filters it and applies the envelope. All
 * of them finish by fading the clip's ends and bringing its peak to 1.
 */
#include "soundbake/voices.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <utility>

namespace tambrel::synth {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float RADIANS_PER_HERTZ = 2 * PI / SAMPLE_RATE;
constexpr float HIGHEST_PITCH = 0.4f * SAMPLE_RATE;
constexpr float VIBRATO_RATE = 5.2f;
constexpr float VIBRATO_ONSET = 0.4f;
/// What is left of a ringing sound when its time is up.
constexpr double DIED_AWAY = 0.002;

float progress(size_t sample, const Clip& clip) {
    return float(sample) / float(clip.size());
}

/// Two state-variable band-passes in a row: they stay stable while their centre moves, and their steep
/// skirts keep hiss out.
void addBand(const Clip& in, const Band& band, Clip& out) {
    struct {
        float band = 0, low = 0;
    } stages[2];
    const float damping = 1 / band.q;
    for (size_t i = 0; i < in.size(); ++i) {
        const float g = std::tan(std::min(band.centre.at(progress(i, in)), HIGHEST_PITCH) * PI / SAMPLE_RATE);
        float sample = in[i];
        for (auto& stage : stages) {
            // Solves for the band output from this sample and the two states in one step.
            // Unscaled, its gain at the centre would be `q`, which is why the next stage gets it
            // times the damping.
            const float passed = (stage.band + g * (sample - stage.low)) / (1 + g * (g + damping));
            stage.band = 2 * passed - stage.band;
            stage.low += 2 * g * passed;
            sample = passed * damping;
        }
        out[i] += sample * band.gain;
    }
}

/// Brings the peak to 1, so that a gain in a source means the same for every voice.
Clip normalised(Clip clip) {
    float peak = 1e-9f;
    for (float sample : clip) peak = std::max(peak, std::abs(sample));
    for (float& sample : clip) sample /= peak;
    return clip;
}

Clip shaped(Clip source, const std::vector<Band>& bands, const Envelope& envelope) {
    Clip clip = bands.empty() ? source : Clip(source.size());
    for (const Band& band : bands) addBand(source, band, clip);
    for (size_t i = 0; i < clip.size(); ++i) clip[i] *= envelope.level.at(progress(i, clip));
    fade(clip, envelope.attack, envelope.release);
    // Because this comes last, only the form of the level counts: a constant 0.5 gives the same
    // clip as 1.
    return normalised(std::move(clip));
}

void addMode(Clip& clip, float pitch, float gain, float life) {
    if (pitch > HIGHEST_PITCH) return;
    const int lifetime = samplesIn(life);
    // Each multiplication turns the phasor by one sample's angle and shrinks it, so that after
    // `lifetime` samples 0.002 of the gain is left. The loop stops at twice that time, when
    // 0.000004 is left.
    const auto step = std::polar(std::pow(DIED_AWAY, 1.0 / lifetime), double(pitch * RADIANS_PER_HERTZ));
    std::complex<double> phasor = gain;
    for (int i = 0, end = std::min(int(clip.size()), 2 * lifetime); i < end; ++i, phasor *= step) {
        clip[i] += float(phasor.imag());
    }
}

}  // namespace

float Curve::at(float progress) const {
    // For values 0, 10 and 20, a progress of 0.75 gives place 1.5 and so 15. The list must not be
    // empty.
    const float place = progress * float(values.size() - 1);
    const auto before = size_t(place);
    if (before + 1 >= values.size()) return values.back();
    return std::lerp(values[before], values[before + 1], place - float(before));
}

int samplesIn(float seconds) {
    return int(std::lround(double(seconds) * SAMPLE_RATE));
}

void fade(Clip& clip, float in, float out) {
    const auto ease = [&](auto sample, float seconds) {
        // Capped at the clip's length. The first factor is 0, which makes a clip begin or end in
        // true silence; a time of 0 leaves that end alone.
        const int count = std::min(samplesIn(seconds), int(clip.size()));
        for (int i = 0; i < count; ++i) sample[i] *= 0.5f - 0.5f * std::cos(PI * float(i) / float(count));
    };
    ease(clip.begin(), in);
    ease(clip.rbegin(), out);
}

Clip strike(float pitch, float length, float attack, const std::vector<Mode>& modes) {
    Clip clip(samplesIn(length));
    for (const Mode& mode : modes) addMode(clip, pitch * mode.ratio, mode.gain, length * mode.life);
    fade(clip, attack, length / 5);
    return normalised(std::move(clip));
}

// A string is a body whose modes are harmonics: those with a node at the finger are missing, and the
// high ones die first.
Clip pluck(float pitch, float length, float brightness) {
    constexpr int HARMONICS = 14;
    constexpr float FINGER = 0.19f;
    constexpr float STIFFNESS = 0.00008f;
    std::vector<Mode> modes;
    for (float n = 1; n <= HARMONICS; ++n) {
        // The fundamental keeps a ratio of exactly 1, while harmonic 14 is stretched to about
        // 14.22. At brightness 0.5 the second harmonic lasts 1 / 1.425, or 0.7 of the length.
        modes.push_back({.ratio = n * (1 + STIFFNESS * (n * n - 1)),
                         .gain = std::sin(PI * n * FINGER) / std::pow(n, 2.8f - 1.7f * brightness),
                         .life = 1 / (1 + (n - 1) * (0.6f - 0.35f * brightness))});
    }
    return strike(pitch, length, 0.003f, modes);
}

Clip tone(const Envelope& envelope, const Tone& tone) {
    Clip clip(samplesIn(envelope.length));
    float phase = 0;
    for (size_t i = 0; i < clip.size(); ++i) {
        const float time = float(i) / SAMPLE_RATE;
        const float depth = tone.vibrato * std::min(time / VIBRATO_ONSET, 1.0f);
        const float pitch =
            tone.pitch.at(progress(i, clip)) * (1 + depth * std::sin(2 * PI * VIBRATO_RATE * time));
        phase += pitch * RADIANS_PER_HERTZ;
        if (phase > PI) phase -= 2 * PI;

        // Each harmonic follows from the two below it, which saves a sine apiece.
        const float twiceCosine = 2 * std::cos(phase);
        float below = 0, harmonic = std::sin(phase);
        // Leaves out harmonics above the highest pitch: at 440 Hz at most 29 sound.
        const size_t audible = std::min(tone.harmonics.size(), size_t(HIGHEST_PITCH / pitch));
        for (size_t n = 0; n < audible; ++n) {
            clip[i] += tone.harmonics[n] * harmonic;
            below = std::exchange(harmonic, twiceCosine * harmonic - below);
        }
    }
    return shaped(std::move(clip), tone.bands, envelope);
}

Clip noise(const Envelope& envelope, const std::vector<Band>& bands, unsigned seed) {
    // The C++ standard fixes this generator's numbers, and scaling them by hand avoids a library
    // distribution, whose results may vary between platforms.
    std::mt19937 random(seed);
    Clip clip(samplesIn(envelope.length));
    for (float& sample : clip) sample = 2 * float(random()) / float(random.max()) - 1;
    return shaped(std::move(clip), bands, envelope);
}

}  // namespace tambrel::synth

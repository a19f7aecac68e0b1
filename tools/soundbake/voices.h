#pragma once

#include <vector>

/// The four ways in which the synthesiser makes a sound. Times are seconds and pitches hertz. Every clip
/// starts and ends in silence, and the same description always gives the same samples.
namespace tambrel::synth {

constexpr int SAMPLE_RATE = 32000;

using Clip = std::vector<float>;

/// Values spread evenly over a clip's length and joined by straight lines. One value is a constant.
struct Curve {
    std::vector<float> values;
    float at(float progress) const;
};

/// One way in which a struck body rings: a multiple of its pitch, and the share of the length it lasts.
struct Mode {
    float ratio, gain, life;
};

/// A resonance, as of a mouth or a pipe. The higher `q`, the narrower.
struct Band {
    Curve centre;
    float q, gain;
};

/// How loud a held sound is over its length.
struct Envelope {
    float length, attack, release;
    Curve level;
};

struct Tone {
    Curve pitch;
    std::vector<float> harmonics;  ///< The gain of each, from the fundamental up.
    float vibrato;                 ///< As a share of the pitch. It sets in gradually.
    std::vector<Band> bands;       ///< None leaves the tone unfiltered.
};

/// Wood, stone, metal, glass and drum skins. A longer attack is a softer mallet.
Clip strike(float pitch, float length, float attack, const std::vector<Mode>& modes);

/// A string. `brightness` goes from 0, a thumb, to 1, a plectrum.
Clip pluck(float pitch, float length, float brightness);

/// Flutes, pads, horns and throats.
Clip tone(const Envelope& envelope, const Tone& tone);

/// Breath, wind, water and friction.
Clip noise(const Envelope& envelope, const std::vector<Band>& bands, unsigned seed);

int samplesIn(float seconds);

/// Eases a clip in and out over the given times.
void fade(Clip& clip, float in, float out);

}  // namespace tambrel::synth

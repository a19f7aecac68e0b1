/*
 * Mixes clips into channels of equal length, then finishes and writes them. The calls go `add` for
 * each clip, `master` once, then `save`. Whether the track loops is settled on construction: a
 * loop has a fixed size and wraps what runs past its end, while a one-shot grows with its clips,
 * gets time for its echoes and is trimmed to its last audible sample.
 */
#include "soundbake/track.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "soundbake/room.h"

namespace tambrel::synth {
namespace {

/// The root mean square of a whole loop, and of a one-shot's loudest moment.
constexpr float LOOP_LOUDNESS = 0.085f;
constexpr float ONE_SHOT_LOUDNESS = 0.13f;
constexpr float MOMENT = 0.1f;
constexpr float HIGHEST_PEAK = 0.85f;
constexpr float INAUDIBLE = 0.0006f;
constexpr float ECHO_TIME = 3;

float loudestStretch(const Clip& clip, size_t width) {
    double energy = 0, most = 0;
    for (size_t i = 0; i < clip.size(); ++i) {
        energy += clip[i] * clip[i];
        if (i >= width) energy -= clip[i - width] * clip[i - width];
        most = std::max(most, energy);
    }
    return float(std::sqrt(most / double(width)));
}

}  // namespace

Track::Track(int channelCount, float loopLength)
    : channels_(channelCount, Clip(samplesIn(loopLength))), loops_(samplesIn(loopLength) > 0) {}

void Track::add(const Clip& clip, float time, float gain, float pan) {
    if (time < 0 && !loops_) throw std::runtime_error("a clip starts before its sound");
    for (size_t side = 0; side < channels_.size(); ++side) {
        Clip& channel = channels_[side];
        // The squares of both shares add up to the same for every pan: 0 gives each side the full
        // gain, 1 gives left nothing and right 1.41 times.
        const float share = channels_.size() == 1 ? gain : gain * std::sqrt(side == 0 ? 1 - pan : 1 + pan);
        // The extra sample keeps the size above the clip's start even if the clip is empty, so the
        // remainder below never divides by zero.
        if (!loops_) channel.resize(std::max(channel.size(), samplesIn(time) + clip.size() + 1));
        const int size = int(channel.size());
        // Brings a negative time into the ring: in a loop of 32000 samples, -0.25 s is -8000 and
        // lands on 24000.
        int place = (samplesIn(time) % size + size) % size;
        for (float sample : clip) {
            channel[place] += sample * share;
            if (++place == size) place = 0;
        }
    }
}

void Track::master(float reverb) {
    for (size_t side = 0; side < channels_.size(); ++side) {
        Clip& channel = channels_[side];
        Room room(reverb, int(side));
        if (loops_) {
            // The room must already ring with the loop's end when its start is played.
            const int size = int(channel.size());
            // The last step is the loop's last sample. With 64000 samples, the 96000 steps start
            // at 32000 and then run through the whole loop once.
            for (int i = samplesIn(ECHO_TIME); i > 0; --i) room.pass(channel[(size - i % size) % size]);
        } else {
            channel.resize(channel.size() + samplesIn(ECHO_TIME));
        }
        for (float& sample : channel) sample = room.pass(sample);
    }
    setLoudness();
    if (!loops_) trimTail();
}

void Track::setLoudness() {
    float loudness = 0, peak = 0;
    for (const Clip& channel : channels_) {
        loudness = std::max(loudness, loudestStretch(channel, loops_ ? channel.size() : samplesIn(MOMENT)));
        for (float sample : channel) peak = std::max(peak, std::abs(sample));
    }
    if (!(loudness > INAUDIBLE)) throw std::runtime_error("the sound is silent");

    // The peak limit wins when it asks for less: a one-shot with loudness 0.26 and peak 2 gets
    // 0.425, not 0.5.
    const float gain = std::min((loops_ ? LOOP_LOUDNESS : ONE_SHOT_LOUDNESS) / loudness, HIGHEST_PEAK / peak);
    for (Clip& channel : channels_) {
        for (float& sample : channel) sample *= gain;
    }
}

void Track::trimTail() {
    size_t length = 0;
    for (const Clip& channel : channels_) {
        const auto last = std::find_if(channel.rbegin(), channel.rend(),
                                       [](float sample) { return std::abs(sample) > INAUDIBLE; });
        // A silent channel counts 0, and the longest sets all, since `save` takes its frame count
        // from the first channel.
        length = std::max(length, size_t(channel.rend() - last));
    }
    for (Clip& channel : channels_) {
        channel.resize(length);
        fade(channel, 0, 0.01f);
    }
}

void Track::save(const std::filesystem::path& file) const {
    std::string bytes;
    const auto put = [&](size_t value, int size) {
        for (int i = 0; i < size; ++i) bytes += char(value >> 8 * i);
    };
    const size_t frameSize = 2 * channels_.size(), frames = channels_[0].size();
    constexpr int PCM = 1, FORMAT_SIZE = 16, HEADER_SIZE = 36, BITS = 16;

    bytes += "RIFF";
    put(HEADER_SIZE + frames * frameSize, 4);
    bytes += "WAVEfmt ";
    put(FORMAT_SIZE, 4);
    put(PCM, 2);
    put(channels_.size(), 2);
    put(SAMPLE_RATE, 4);
    put(SAMPLE_RATE * frameSize, 4);
    put(frameSize, 2);
    put(BITS, 2);
    bytes += "data";
    put(frames * frameSize, 4);
    for (size_t i = 0; i < frames; ++i) {
        // A negative sample keeps its two's complement in the low bytes: -0.5 becomes -16384,
        // written as 00 C0.
        for (const Clip& channel : channels_) put(size_t(std::lround(channel[i] * 32767)), 2);
    }

    std::ofstream out(file, std::ios::binary);
    if (!(out << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace tambrel::synth

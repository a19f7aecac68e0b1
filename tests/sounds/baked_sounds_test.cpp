/*
 * Measures the baked sound files for peaks, offset, silence at the ends, loop seams, loudness and
 * length. `bakedChannels` reads the event list, decodes one WAV file per event and splits it into
 * channels, so each test judges the two sides of a stereo sound separately. The tests share no
 * state and load everything anew.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numeric>

#include "engine/audio/clip.h"
#include "engine/core/files.h"

namespace tambrel {
namespace {

using Samples = std::vector<double>;

/// One channel of a baked sound.
struct Channel {
    // Several tests unpack all five fields by position, so a change in their number or order must
    // be carried over there.
    std::string name, family;
    bool loops;
    size_t rate;
    Samples samples;
};

std::vector<Channel> bakedChannels() {
    std::vector<Channel> result;
    const auto events = nlohmann::json::parse(std::ifstream(SOUNDS_DIR "/events.json"));
    for (const auto& [event, settings] : events.items()) {
        // For example, `event:/music/a` gives the name `music/a`, the family `music` and the file
        // `music/a.wav`.
        const std::string name = event.substr(std::strlen("event:/"));
        const Clip clip = decodeWav(Files::read(SOUNDS_DIR "/" + name + ".wav").value()).value();
        EXPECT_EQ(clip.channels, settings["bus"] == "bus:/MUSIC" ? 2 : 1) << name;
        for (int side = 0; side < clip.channels; ++side) {
            Channel channel{name, name.substr(0, name.find('/')), settings["loop"], size_t(clip.sampleRate)};
            // Samples of the channels are interleaved, so in stereo side 1 takes indices 1, 3, 5
            // and so on.
            for (size_t i = side; i < clip.samples.size(); i += clip.channels) {
                channel.samples.push_back(clip.samples[i] / 32768.0);
            }
            result.push_back(std::move(channel));
        }
    }
    // With no channels, the loops in the tests would pass without checking anything.
    EXPECT_FALSE(result.empty());
    return result;
}

/// Of a whole loop, or of a one-shot's loudest tenth of a second.
double decibels(const Channel& channel) {
    const Samples& samples = channel.samples;
    // At 44100 Hz the window is 4410 samples and moves by 551. A one-shot shorter than the window
    // is still divided by the full width and so counts as quieter. The width must be at least 8,
    // or the step would be zero and the loop would not end.
    const size_t width = channel.loops ? samples.size() : channel.rate / 10;
    double most = 0;
    for (size_t start = 0; start < samples.size(); start += width / 8) {
        const auto stretch = std::span(samples).subspan(start, std::min(width, samples.size() - start));
        most = std::max(most, std::inner_product(stretch.begin(), stretch.end(), stretch.begin(), 0.0));
    }
    // This is the mean square in decibels; a full-scale sine has 0.5 and gives about -3.
    return 10 * std::log10(most / double(width));
}

TEST(BakedSounds, NoneClipsOrHasAnOffset) {
    for (const auto& [name, family, loops, rate, samples] : bakedChannels()) {
        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_LT(std::max(-lowest, highest), 0.9) << name;
        EXPECT_NEAR(std::reduce(samples.begin(), samples.end()) / double(samples.size()), 0, 0.001) << name;
    }
}

TEST(BakedSounds, OneShotsStartAndEndInSilence) {
    for (const auto& [name, family, loops, rate, samples] : bakedChannels()) {
        if (loops) continue;
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(samples.at(i), 0, 0.005) << name;
            // `at(i)` above throws on a sound that is too short, before this unchecked access is
            // reached.
            EXPECT_NEAR(samples.rbegin()[i], 0, 0.001) << name;
        }
    }
}

// A click is a kink: the wave bends more sharply at the seam than anywhere near it.
TEST(BakedSounds, LoopsHaveNoSeam) {
    constexpr int NEARBY = 200;
    for (const Channel& channel : bakedChannels()) {
        if (!channel.loops) continue;
        const int size = int(channel.samples.size());
        // Indices wrap around the loop: -1 is the last sample and `size` is the first.
        const auto at = [&](int i) { return channel.samples[(i + size) % size]; };
        // The second difference is zero on a straight line and grows with the sharpness of a bend.
        const auto bend = [&](int i) { return std::abs(at(i - 1) - 2 * at(i) + at(i + 1)); };
        double usual = 0;
        // Covers 1 to 199 and -2 to -200. It leaves out -1 and 0, whose bends reach across the
        // seam and are compared with the largest found here.
        for (int i = 1; i < NEARBY; ++i) usual = std::max({usual, bend(i), bend(-1 - i)});
        EXPECT_LE(std::max(bend(-1), bend(0)), 1.25 * usual) << channel.name;
    }
}

TEST(BakedSounds, EachFamilyIsEvenlyLoud) {
    // The multimap sorts by loudness, so its ends are the softest and loudest channels, and it
    // keeps channels of equal loudness.
    std::map<std::string, std::multimap<double, std::string>> families;
    for (const Channel& channel : bakedChannels()) {
        families[channel.family].emplace(decibels(channel), channel.name);
    }
    for (const auto& [family, sounds] : families) {
        const auto &softest = *sounds.begin(), &loudest = *sounds.rbegin();
        EXPECT_GT(softest.first, -26) << softest.second;
        EXPECT_LT(loudest.first - softest.first, 3) << softest.second << " against " << loudest.second;
    }
}

TEST(BakedSounds, TunesLastFortyToSixtySeconds) {
    for (const auto& [name, family, loops, rate, samples] : bakedChannels()) {
        if (family != "music") continue;
        // The samples are those of one channel, so dividing by the rate gives seconds; 50 give or
        // take 10 allows 40 to 60.
        EXPECT_NEAR(double(samples.size()) / double(rate), 50, 10) << name;
    }
}

}  // namespace
}  // namespace tambrel

#pragma once

#include <optional>

#include "engine/core/bytes.h"

namespace tambrel {

struct Clip {
    /// 1 or 2, interleaved.
    int channels = 1;
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;

    float seconds() const {
        return static_cast<float>(samples.size() / channels) / static_cast<float>(sampleRate);
    }
};

/// Nothing for bytes that are no whole WAV file of 16-bit mono or stereo samples.
std::optional<Clip> decodeWav(ByteSpan wav);

}  // namespace tambrel

/*
 * Decodes WAV bytes into interleaved 16-bit samples. The chunks are found by name, so others may
 * lie between them, and the format is checked before any memory is sized by it.
 */
#include "engine/audio/clip.h"

#include <bit>
#include <cstring>

namespace tambrel {
namespace {

constexpr std::uint32_t PCM = 1;
constexpr std::uint32_t MAX_SAMPLE_RATE = 384000;

// The caller sees to the bounds, and `length` is at most 4. The bytes 44 AC, in hexadecimal, give
// AC44, which is 44100.
std::uint32_t littleEndian(ByteSpan bytes, std::size_t at, std::size_t length) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < length; ++i) value |= std::uint32_t{bytes[at + i]} << 8 * i;
    return value;
}

/// Empty when it is missing or cut short.
ByteSpan findChunk(ByteSpan chunks, std::string_view name) {
    for (std::size_t at = 0; at + 8 <= chunks.size();) {
        const std::size_t length = littleEndian(chunks, at + 4, 4);
        // The loop's condition keeps this subtraction from wrapping, as a sum with a huge length
        // might.
        if (length > chunks.size() - at - 8) break;
        if (asText(chunks.subspan(at, 4)) == name) return chunks.subspan(at + 8, length);
        // Chunks are padded to even lengths: after one of 5 bytes at 0, the next is at 14.
        at += 8 + length + length % 2;
    }
    return {};
}

}  // namespace

std::optional<Clip> decodeWav(ByteSpan wav) {
    if (wav.size() < 12 || asText(wav.first(4)) != "RIFF" || asText(wav.subspan(8, 4)) != "WAVE") return {};
    const ByteSpan format = findChunk(wav.subspan(12), "fmt ");
    const ByteSpan data = findChunk(wav.subspan(12), "data");
    if (format.size() < 16 || littleEndian(format, 0, 2) != PCM || littleEndian(format, 14, 2) != 16)
        return {};

    const std::uint32_t channels = littleEndian(format, 2, 2);
    const std::uint32_t rate = littleEndian(format, 4, 4);
    if (channels < 1 || channels > 2 || rate < 1 || rate > MAX_SAMPLE_RATE || data.size() < 2 * channels)
        return {};

    Clip clip{static_cast<int>(channels), static_cast<int>(rate)};
    // Drops an incomplete last frame: 11 bytes of stereo give 11 / 4 * 2 = 4 samples.
    clip.samples.resize(data.size() / (2 * channels) * channels);
    // Music runs to millions of samples, which are already in the order of a little-endian machine.
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(clip.samples.data(), data.data(), clip.samples.size() * sizeof(std::int16_t));
    } else {
        for (std::size_t i = 0; i < clip.samples.size(); ++i)
            clip.samples[i] = static_cast<std::int16_t>(data[2 * i] | data[2 * i + 1] << 8);
    }
    return clip;
}

}  // namespace tambrel

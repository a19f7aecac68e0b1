/*
 * Writes and reads texts, vectors and rotations as plain bytes; the two sides must agree on the
 * order of the parts, since nothing in the data names them.
 */
#include "state/byte_stream.h"

namespace tambrel {
namespace {

constexpr int LENGTH_BITS = 7;
constexpr std::uint8_t LENGTH_GOES_ON = 1 << LENGTH_BITS;
// Five bytes of 7 bits give 35, enough for a 32-bit length.
constexpr int MAX_LENGTH_BYTES = 5;

std::uint64_t readLength(ByteReader& reader) {
    std::uint64_t length = 0;
    for (int i = 0; i < MAX_LENGTH_BYTES; ++i) {
        const auto byte = reader.read<std::uint8_t>();
        // The lowest 7 bits come first. For 0xAC 0x02 this adds 44 and then 2 << 7, which makes
        // 300.
        length |= static_cast<std::uint64_t>(byte % LENGTH_GOES_ON) << (i * LENGTH_BITS);
        if (byte < LENGTH_GOES_ON) return length;
    }
    throw ReadError("the length of a text does not end");
}

}  // namespace

void ByteWriter::write(std::string_view text) {
    std::size_t length = text.size();
    // Narrowing to a byte keeps the low 7 bits and the flag: 300 gives 0xAC, and 2 is left for the
    // last byte.
    for (; length >= LENGTH_GOES_ON; length >>= LENGTH_BITS) bytes_.push_back(length | LENGTH_GOES_ON);
    bytes_.push_back(length);
    writeBytes(asBytes(text));
}

void ByteWriter::write(Vec3 vector) {
    for (float part : {vector.x, vector.y, vector.z}) write(part);
}

void ByteWriter::write(Quat rotation) {
    for (float part : {rotation.w, rotation.x, rotation.y, rotation.z}) write(part);
}

void ByteWriter::writeBytes(ByteSpan bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void ByteReader::read(std::string& text) {
    text = asText(readBytes(readLength(*this)));
}

void ByteReader::read(Vec3& vector) {
    for (float* part : {&vector.x, &vector.y, &vector.z}) read(*part);
}

void ByteReader::read(Quat& rotation) {
    for (float* part : {&rotation.w, &rotation.x, &rotation.y, &rotation.z}) read(*part);
}

ByteSpan ByteReader::readBytes(std::size_t count) {
    // Checked before anything is taken, so a length that is too large throws before a text is
    // allocated for it.
    if (count > rest_.size()) throw ReadError("the data ends early");
    // A view into the source bytes, not a copy.
    const ByteSpan bytes = rest_.first(count);
    rest_ = rest_.subspan(count);
    return bytes;
}

}  // namespace tambrel

#pragma once

#include <bit>
#include <cstring>
#include <stdexcept>
#include <string>

#include "engine/core/bytes.h"
#include "engine/math/rotation.h"

namespace tambrel {

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie in memory");

/// The data ends early or cannot mean anything.
class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
concept StoredNumber = std::same_as<T, std::uint8_t> || std::same_as<T, std::int16_t> ||
    std::same_as<T, std::uint16_t> || std::same_as<T, std::int32_t> || std::same_as<T, float>;

/// Appends little-endian values to a buffer.
class ByteWriter {
public:
    template <StoredNumber T>
    void write(T number) {
        writeBytes({reinterpret_cast<const std::uint8_t*>(&number), sizeof number});
    }
    void write(std::same_as<bool> auto flag) { bytes_.push_back(flag); }
    /// Its length in bytes, seven bits at a time, and then the text.
    void write(std::string_view text);
    void write(Vec3 vector);
    /// As w, x, y, z.
    void write(Quat rotation);
    void writeBytes(ByteSpan bytes);

    const Bytes& bytes() const { return bytes_; }
    Bytes take() { return std::move(bytes_); }

private:
    Bytes bytes_;
};

/// Reads what `ByteWriter` writes, from bytes that must outlive it. Throws `ReadError`.
class ByteReader {
public:
    explicit ByteReader(ByteSpan bytes) : rest_(bytes) {}

    template <StoredNumber T>
    void read(T& number) {
        std::memcpy(&number, readBytes(sizeof number).data(), sizeof number);
    }
    void read(bool& flag) { flag = read<std::uint8_t>() != 0; }
    void read(std::string& text);
    void read(Vec3& vector);
    void read(Quat& rotation);
    ByteSpan readBytes(std::size_t count);

    template <class T>
    T read() {
        T value{};
        read(value);
        return value;
    }

    std::size_t remaining() const { return rest_.size(); }

private:
    ByteSpan rest_;
};

}  // namespace tambrel

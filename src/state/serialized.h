#pragma once

#include <optional>

#include "engine/core/files.h"
#include "state/byte_stream.h"
#include "state/record.h"

namespace tambrel {

/// Writes values of every kind that a record may hold.
class RecordEncoder {
public:
    explicit RecordEncoder(ByteWriter& writer) : writer_(writer) {}

    template <Record R>
    void encode(const R* record) {
        writer_.write(record != nullptr);
        if (!record) return;
        // The one list of fields also serves the reader, so it cannot be const.
        const_cast<R*>(record)->savedFields([this]<class... Field>(const Field&... fields) {
            writer_.write((0 + ... + std::is_same_v<Field, NextVersion>));
            (encode(fields), ...);
        });
    }

private:
    void encode(NextVersion) {}

    template <class T>
    void encode(const T& value) {
        if constexpr (Record<T>) {
            encode(&value);
        } else if constexpr (std::is_enum_v<T>) {
            writer_.write(static_cast<int>(value));
        } else {
            writer_.write(value);
        }
    }

    template <Record R>
    void encode(const std::optional<R>& record) {
        encode(record ? &*record : nullptr);
    }

    template <class T>
    void encode(const std::vector<T>& list) {
        encodeItems(true, {static_cast<int>(list.size())}, list);
    }

    template <class T>
    void encode(const OptionalList<T>& list) {
        encodeItems(list.isPresent(), {static_cast<int>(list.size())}, list);
    }

    template <class T>
    void encode(const OptionalGrid<T>& grid) {
        encodeItems(grid.isPresent(), {grid.rows(), grid.columns()}, grid.cells());
    }

    template <class T>
    void encodeItems(bool present, std::initializer_list<int> counts, const std::vector<T>& items) {
        writer_.write(present);
        if (!present) return;
        for (int count : counts) writer_.write(count);
        if constexpr (std::is_same_v<T, std::uint8_t>) {
            writer_.writeBytes(items);
        } else {
            for (const T& item : items) encode(item);
        }
    }

    ByteWriter& writer_;
};

/// Reads what `RecordEncoder` writes, of any version. Throws `ReadError`.
class RecordDecoder {
public:
    explicit RecordDecoder(ByteReader& reader) : reader_(reader) {}

    template <Record R>
    void decode(std::optional<R>& record) {
        record.reset();
        if (readPresence()) decodeFields(record.emplace());
    }

private:
    bool readPresence() { return reader_.read<std::uint8_t>() == 1; }

    int readCount() {
        const int count = reader_.read<int>();
        if (count < 0) throw ReadError("a count is negative");
        return count;
    }

    void decodeFields(Record auto& record) {
        const int storedVersion = std::max(reader_.read<int>(), 0);
        int step = 0;
        const auto decodeField = [&]<class Field>(Field& field) {
            if constexpr (std::is_same_v<Field, const NextVersion>) {
                ++step;
            } else if (step <= storedVersion) {
                decode(field);
            }
        };
        record.savedFields([&](auto&... fields) { (decodeField(fields), ...); });
    }

    template <class T>
    void decode(T& value) {
        if constexpr (Record<T>) {
            if (!readPresence()) throw ReadError("a record that must be there is absent");
            decodeFields(value);
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(reader_.read<int>());
        } else {
            reader_.read(value);
        }
    }

    template <class T>
    void decode(std::vector<T>& list) {
        if (readPresence()) list = readItems<T>(readCount());
    }

    template <class T>
    void decode(OptionalList<T>& list) {
        if (readPresence()) list = readItems<T>(readCount());
    }

    template <class T>
    void decode(OptionalGrid<T>& grid) {
        if (!readPresence()) return;
        const int rows = readCount();
        const int columns = readCount();
        grid = {rows, columns, readItems<T>(static_cast<std::uint64_t>(rows) * columns)};
    }

    template <class T>
    std::vector<T> readItems(std::uint64_t count) {
        if (count > reader_.remaining()) throw ReadError("a list is longer than the data");
        std::vector<T> items;
        // An entry of one byte on disk may take thousands in memory, so a count alone must not claim them.
        items.reserve(std::min<std::uint64_t>(count, reader_.remaining() * MAX_EXPANSION / sizeof(T)));
        for (; count > 0; --count) {
            if constexpr (Record<T>) {
                if (readPresence()) decodeFields(items.emplace_back());
            } else {
                T item{};
                decode(item);
                items.push_back(std::move(item));
            }
        }
        return items;
    }

    static constexpr std::size_t MAX_EXPANSION = 32;

    ByteReader& reader_;
};

/// The codec of a record: a presence byte, its version and its fields, with no names, tags or lengths.
/// Reading throws `ReadError` for damaged data and never looks at bytes after the record. Files throw
/// `std::system_error`.
template <class R>
struct Serialized {
    /// A record, or none.
    struct Data {
        Data(const R& record) : record(&record) {}
        Data(const std::optional<R>& record) : record(record ? &*record : nullptr) {}
        Data(std::nullopt_t) {}

        const R* record = nullptr;
    };

    /// Whatever goes wrong, the old file or the new one is there whole.
    static void write(Data data, const std::filesystem::path& path) { Files::replace(path, write(data)); }

    static Bytes write(Data data) {
        ByteWriter writer;
        write(data, writer);
        return writer.take();
    }

    static void write(Data data, ByteWriter& writer) { RecordEncoder(writer).encode(data.record); }

    /// Also absent when there is no such file.
    static std::optional<R> read(const std::filesystem::path& path) {
        const std::optional<Bytes> bytes = Files::read(path);
        return bytes ? read(*bytes) : std::nullopt;
    }

    static std::optional<R> read(ByteSpan bytes) {
        ByteReader reader(bytes);
        return read(reader);
    }

    static std::optional<R> read(ByteReader& reader) {
        std::optional<R> record;
        RecordDecoder(reader).decode(record);
        return record;
    }
};

}  // namespace tambrel

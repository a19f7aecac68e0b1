#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <vector>

namespace tambrel {

struct NextVersion {};
/// Among a record's saved fields: those after it came with the record's next version.
inline constexpr NextVersion NEXT_VERSION;

struct IgnoreFields {
    void operator()(const auto&...) const {}
};

/// A plain struct that names its saved fields in their order on disk. Reader and writer both follow that one
/// list (see `Serialized`), and a field that it leaves out is not saved:
///
///     void savedFields(auto visit) { visit(id, cats, NEXT_VERSION, playCount); }
///
/// A field is a bool, a uint8_t, an int16_t, a uint16_t, an int, a float, an enumeration, a string, a `Vec3`,
/// a `Quat`, a record, or a `std::vector`, `OptionalList` or `OptionalGrid` of those.
///
/// On disk any record may be absent. Where that means something, declare a `std::optional` of it. Otherwise
/// nobody has to check: an absent entry is left out of its list, and an absent field is a read error.
/// An enumeration may come back holding any int.
template <class T>
concept Record = requires(T record, IgnoreFields visit) {
    record.savedFields(visit);
};

/// The codec of a record. Code that calls it includes "state/serialized.h".
template <class R>
struct Serialized;

/// A list that is absent until it is assigned or filled. An absent list behaves as an empty one and differs
/// only in its bytes. (A plain `std::vector` field is always written as present.)
template <class T>
class OptionalList : public std::vector<T> {
public:
    OptionalList() = default;
    OptionalList(std::initializer_list<T> items) : std::vector<T>(items), assigned_(true) {}
    OptionalList(std::vector<T> items) : std::vector<T>(std::move(items)), assigned_(true) {}
    template <std::size_t N>
    OptionalList(const std::array<T, N>& items)
        : std::vector<T>(items.begin(), items.end()), assigned_(true) {}

    /// Present, with nothing in it yet.
    static OptionalList present() { return std::vector<T>(); }

    bool isPresent() const { return assigned_ || !this->empty(); }

    /// Overwrites an array or vector of the same length. With any other length it changes nothing and is
    /// false.
    bool copyTo(auto& items) const {
        if (std::size(items) != this->size()) return false;
        std::copy(this->begin(), this->end(), std::begin(items));
        return true;
    }

    bool operator==(const OptionalList& other) const {
        return isPresent() == other.isPresent() && std::ranges::equal(*this, other);
    }

private:
    bool assigned_ = false;
};

/// A two-dimensional array that is absent until it is assigned.
template <class T>
class OptionalGrid {
public:
    OptionalGrid() = default;
    /// `cells` holds `rows` times `columns` values, row by row.
    OptionalGrid(int rows, int columns, std::vector<T> cells)
        : rows_(rows), columns_(columns), cells_(std::move(cells)) {}
    template <std::size_t Rows, std::size_t Columns>
    OptionalGrid(const std::array<std::array<T, Columns>, Rows>& grid) : OptionalGrid(Rows, Columns, {}) {
        for (const auto& row : grid) cells_.insert(cells_.end(), row.begin(), row.end());
    }

    bool isPresent() const { return cells_.isPresent(); }
    int rows() const { return rows_; }
    int columns() const { return columns_; }
    const std::vector<T>& cells() const { return cells_; }

    /// Overwrites a grid of the same shape. With any other shape it changes nothing and is false.
    template <std::size_t Rows, std::size_t Columns>
    bool copyTo(std::array<std::array<T, Columns>, Rows>& grid) const {
        if (rows_ != Rows || columns_ != Columns) return false;
        for (std::size_t row = 0; row < Rows; ++row)
            std::copy_n(cells_.begin() + row * Columns, Columns, grid[row].begin());
        return true;
    }

    bool operator==(const OptionalGrid&) const = default;

private:
    int rows_ = 0;
    int columns_ = 0;
    OptionalList<T> cells_;
};

}  // namespace tambrel

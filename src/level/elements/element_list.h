#pragma once

#include <concepts>
#include <initializer_list>
#include <iterator>
#include <ranges>
#include <vector>

namespace tambrel {

class AnimatedElement;
class Element;

/// A view of a row of elements, for parameters: a vector, an array or a brace list of pointers to `T` or to
/// a class derived from it. Like any view it must not outlive the row; `toVector` makes a copy to keep.
template <class T>
class ElementList {
public:
    class Iterator;

    ElementList() = default;
    ElementList(std::initializer_list<T*> row) : ElementList(std::data(row), row.size(), &itemOf<T*>) {}
    template <std::ranges::contiguous_range Row, class Pointer = std::ranges::range_value_t<Row>>
    requires std::convertible_to<Pointer, T*> ElementList(const Row& row)
        : ElementList(std::data(row), std::size(row), &itemOf<Pointer>) {}

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T* operator[](std::size_t index) const { return item_(row_, index); }
    T* back() const { return (*this)[size_ - 1]; }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size_}; }

    /// Of the first occurrence, or -1.
    int indexOf(const T* element) const {
        for (std::size_t i = 0; i < size_; ++i) {
            if ((*this)[i] == element) return static_cast<int>(i);
        }
        return -1;
    }

    bool contains(const T* element) const { return indexOf(element) >= 0; }
    std::vector<T*> toVector() const { return std::vector<T*>(begin(), end()); }

    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = T*;

        Iterator() = default;
        Iterator(const ElementList* list, std::size_t index) : list_(list), index_(index) {}

        T* operator*() const { return (*list_)[index_]; }
        Iterator& operator++() { return *this = {list_, index_ + 1}; }
        Iterator operator++(int) { return {list_, index_++}; }
        bool operator==(const Iterator&) const = default;

    private:
        const ElementList* list_ = nullptr;
        std::size_t index_ = 0;
    };

private:
    using Reader = T* (*)(const void* row, std::size_t index);

    ElementList(const void* row, std::size_t size, Reader item) : row_(row), size_(size), item_(item) {}

    template <class Pointer>
    static T* itemOf(const void* row, std::size_t index) {
        return static_cast<const Pointer*>(row)[index];
    }

    const void* row_ = nullptr;
    std::size_t size_ = 0;
    Reader item_ = nullptr;
};

using Elements = ElementList<Element>;
using AnimatedElements = ElementList<AnimatedElement>;

}  // namespace tambrel

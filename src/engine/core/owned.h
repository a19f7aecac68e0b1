#pragma once

#include <memory>

namespace tambrel {

template <auto release>
struct Releaser {
    void operator()(auto* resource) const { release(resource); }
};

/// Owns something of a C library's, and gives it back by calling `release`.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

}  // namespace tambrel

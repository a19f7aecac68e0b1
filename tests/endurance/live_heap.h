#pragma once

#include <cstddef>

namespace tambrel::dev {

/// Whether this build counts the heap's blocks, which a sanitizer's own allocator rules out.
bool countsLiveHeap();

/// The bytes of every block that the process has from malloc and its kin and has not freed yet, in the
/// libraries too. What the allocator keeps aside for later or loses to its bookkeeping is left out, so that
/// the figure moves only with what the program holds.
std::size_t liveHeapBytes();

}  // namespace tambrel::dev

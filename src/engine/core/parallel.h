#pragma once

#include <functional>

namespace tambrel {

/// Calls `work` with each number below `count`, on this thread and a few that are kept for it, and returns
/// when all are done. For one caller at a time; `work` must not throw.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace tambrel

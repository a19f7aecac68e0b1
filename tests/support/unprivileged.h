#pragma once

#include <filesystem>
#include <functional>

namespace tambrel {

/// Runs `check` in a child process whose permission bits bind it, and ends that process with 0 when `check`
/// holds, with 1 when it does not. Run as root, the child first gives `folder` to an unprivileged user and
/// becomes that user, since root may read and write whatever the bits say. Meant for `EXPECT_EXIT`.
[[noreturn]] void runUnprivileged(const std::filesystem::path& folder, const std::function<bool()>& check);

}  // namespace tambrel

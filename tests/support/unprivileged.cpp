/*
 * Hands a folder and then the process itself from root to an unprivileged user before running a
 * check, and reports the outcome as the exit status.
 */
#include "support/unprivileged.h"

#include <grp.h>
#include <unistd.h>

#include <cstdio>

namespace tambrel {
namespace {

// The user that owns nothing.
constexpr uid_t NOBODY = 65534;

bool becomeNobody(const std::filesystem::path& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (::lchown(entry.path().c_str(), NOBODY, NOBODY) != 0) return false;
    }
    // Groups change before the user, because a process that has left root may no longer change
    // them.
    return !error && ::chown(folder.c_str(), NOBODY, NOBODY) == 0 && ::setgroups(0, nullptr) == 0 &&
           ::setgid(NOBODY) == 0 && ::setuid(NOBODY) == 0 && ::geteuid() == NOBODY;
}

}  // namespace

void runUnprivileged(const std::filesystem::path& folder, const std::function<bool()>& check) {
    if (::geteuid() == 0 && !becomeNobody(folder)) {
        std::fputs("could not give up root\n", stderr);
        std::_Exit(2);
    }
    std::_Exit(check() ? 0 : 1);
}

}  // namespace tambrel

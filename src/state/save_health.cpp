/*
 * Tracks, for both saves together, which files must not be replaced and whether a failure still
 * has to be announced.
 */
#include "state/save_health.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tambrel::SaveHealth {
namespace {

std::vector<std::filesystem::path> leftAlone;
bool isFailing = false;
bool isNoticeDue = false;

}  // namespace

void leaveAlone(const std::filesystem::path& path) {
    leftAlone.push_back(path);
}

void checkMayReplace(const std::filesystem::path& path) {
    // Compares the paths themselves, not the files behind them.
    if (std::ranges::find(leftAlone, path) != leftAlone.end())
        throw std::runtime_error(path.string() + " is kept as it was found, since it could not be read");
}

void record(bool saved) {
    // Results of false, false, true, false raise the notice at the first and the last; a success
    // does not withdraw it.
    if (!saved && !isFailing) isNoticeDue = true;
    isFailing = !saved;
}

bool takeNotice() {
    return std::exchange(isNoticeDue, false);
}

void reset() {
    leftAlone.clear();
    isFailing = isNoticeDue = false;
}

}  // namespace tambrel::SaveHealth

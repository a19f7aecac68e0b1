/*
 * Keeps one quality level for the whole process and gives levels their names.
 */
#include "engine/render/quality.h"

#include <algorithm>
#include <array>

namespace tambrel {
namespace {

QualityLevel currentLevel = QualityLevel::Medium;

}  // namespace

std::string_view nameOf(QualityLevel level) {
    constexpr std::array NAMES{"Low", "Medium", "High"};
    return NAMES.at(static_cast<std::size_t>(level));
}

QualityLevel Quality::level() {
    return currentLevel;
}

void Quality::setLevel(QualityLevel level) {
    // A number cast to the enumeration may lie outside it: 7 becomes `High`, which `nameOf` can
    // index.
    currentLevel = std::clamp(level, QualityLevel::Low, QualityLevel::High);
}

}  // namespace tambrel

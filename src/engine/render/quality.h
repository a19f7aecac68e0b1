#pragma once

#include <string_view>

namespace tambrel {

/// Low has plain shadows and no antialiasing. Medium has soft shadows and filtered edges. High has finer
/// shadows and multisampled edges.
enum class QualityLevel { Low, Medium, High };

/// "Low", "Medium" or "High".
std::string_view nameOf(QualityLevel level);

namespace Quality {

/// `Medium` at first, and after `Graphics::reset`.
QualityLevel level();
void setLevel(QualityLevel level);

}  // namespace Quality
}  // namespace tambrel

#pragma once

#include <utility>
#include <vector>

#include "engine/math/vector.h"

namespace tambrel {

class Element;

/// A piece of track between two markers.
using Segment = std::pair<Element*, Element*>;
/// Each marker with its neighbours.
using PointGraph = std::vector<std::pair<Element*, std::vector<Element*>>>;

/// What a gesture remembers between frames; zero for nothing. One part is dragged at a time.
struct ToolkitState {
    Vec3 dragFromToDragStartOffset{};
    Vec3 dragAlongBranch_pointerInitialOffset{};
    Vec3 rotateFacingPointerPosLastFrame{};
};

}  // namespace tambrel

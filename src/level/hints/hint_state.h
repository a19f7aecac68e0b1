#pragma once

#include <string>
#include <vector>

#include "engine/math/rotation.h"

namespace tambrel {

class Element;

struct HintState {
    /// The quests whose hints were watched in this visit.
    std::vector<std::string> watchedHints;
    Vec3 camPosBeforeHint{};
    Quat camRotBeforeHint = NO_ROTATION;
    /// The inventory, parked during a replay.
    std::vector<Element*> archivedItems;
};

}  // namespace tambrel

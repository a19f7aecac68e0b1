#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/rotation.h"

namespace tambrel {

class Element;
struct Walkthrough;

struct HintState {
    HintState();
    ~HintState();

    /// From the scene's start on.
    std::unique_ptr<Walkthrough> walkthrough;
    /// The quests whose hints were watched in this visit.
    std::vector<std::string> watchedHints;
    Vec3 camPosBeforeHint{};
    Quat camRotBeforeHint = NO_ROTATION;
    /// The inventory, parked during a replay.
    std::vector<Element*> archivedItems;
};

}  // namespace tambrel

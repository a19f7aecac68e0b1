#pragma once

#include "bindings/LevelBase102.h"
#include "levels/level_script.h"

namespace tambrel {

/// The secret yard: a tower among pieces of every land, reached from the hub by its secret dials. Nine cats
/// are only to be found, and the tenth waits behind the tower door, whose four number wheels open it. The
/// yard keeps nothing in a snapshot but its elements.
class Level102 : public LevelScript<LevelBase102> {
public:
    void init() override;
    void processEvent() override;

private:
    void initLoops();
    void wheelLock();
};

}  // namespace tambrel

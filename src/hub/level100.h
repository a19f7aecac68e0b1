#pragma once

#include "bindings/LevelBase100.h"

namespace tambrel {

/// A bare turning base, with nothing to take and nothing to solve.
class Level100 : public LevelBase100 {
public:
    void init() override { initItems({}, {}); }
};

}  // namespace tambrel

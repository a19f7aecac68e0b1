#include "hub/hub.h"

#include "bindings/LevelBase101.h"
#include "engine/scene/component_types.h"
#include "hub/level100.h"

namespace tambrel {

void addHubComponents(ComponentTypes& types) {
    types.add<Level100>("Level100");
    types.add<LevelBase101>("LevelBase101");
}

}  // namespace tambrel

/*
 * Both answers come from the owning object, so they need `object_`, set by `Object::adopt` after
 * construction.
 */
#include "engine/scene/component.h"

#include "engine/scene/object.h"

namespace tambrel {

Scene& Component::scene() const {
    return object_->scene();
}

bool Component::isLive() const {
    return enabled && object_->activeInHierarchy();
}

}  // namespace tambrel

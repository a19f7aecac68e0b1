#pragma once

#include "engine/scene/object.h"
#include "zelm/autoplayer.h"

namespace tambrel {

/// How a menu's buttons come in: one after another, they fly out from one point, overshoot in size and
/// settle.
class Bounce {
public:
    /// Remembers where the button lies, and folds it away at `origin` in the world.
    void add(Object* button, Vec3 origin);
    std::size_t size() const { return entries_.size(); }

    void play(ZelmTween::Autoplayer& player, float bounceSize) const;

private:
    struct Entry {
        Object* button;
        Vec3 home;
    };

    std::vector<Entry> entries_;
};

}  // namespace tambrel

#pragma once

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace tambrel {

/// A component that the scene calls. An error thrown in an entry point is logged and the game goes on.
///
/// A frame runs every due `start`, every `update`, the routines and every `lateUpdate`, each in the order
/// in which the behaviours were made, and only for those that are live.
class Behaviour : public Component {
public:
    /// Once, active or not: when the scene begins to run and all its fields are set, or, in a running scene,
    /// on being added or copied.
    virtual void awake() {}
    /// Once, before the first `update`.
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    /// The pass in which immediate-mode controls are declared.
    virtual void onGui() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationQuit() {}
    /// Once for a behaviour that is awake, while everything that goes with it still exists.
    virtual void onDestroy() {}

    /// Runs the routine up to its first wait. It ends with this behaviour at the latest.
    void startRoutine(Routine routine);

private:
    friend class Scene;

    enum class Stage { Made, Awake, Started, Destroyed };
    Stage stage_ = Stage::Made;
};

}  // namespace tambrel

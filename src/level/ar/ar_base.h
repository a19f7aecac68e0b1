#pragma once

#include "engine/scene/behaviour.h"
#include "zelm/autoplayer.h"

namespace tambrel {

/// The prop that a model stands on in AR mode: gears that never stop, and a cage out of which the model
/// rises.
class ARBase : public Behaviour {
public:
    std::vector<Object*> rotateLeft;
    std::vector<Object*> rotateRight;
    std::vector<Object*> rotateVertical;
    /// In degrees a frame.
    float rotationSpeed = 0;
    Object* effect1 = nullptr;
    Object* effect2 = nullptr;
    /// Rides up with the model.
    Object* gearsMover = nullptr;
    std::vector<Object*> doors;
    ZelmTween::Autoplayer twPlayer;
    /// The grip that turns the turntable.
    Object* rotatorCollider = nullptr;

    /// The doors slide back and then swing.
    void playOpenCageAnim(bool snapToEnd = false);

    void update() override;
    void lateUpdate() override { ZelmTween::autoplay(twPlayer); }
    void describe(Fields& fields) override;
};

}  // namespace tambrel

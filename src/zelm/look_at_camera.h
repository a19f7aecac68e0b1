#pragma once

#include "engine/render/camera.h"

namespace tambrel {

/// Keeps its object's forward axis pointing at a camera.
class LookAtCamera : public Behaviour {
public:
    /// The main camera unless given.
    Camera* lookAtCamera = nullptr;
    bool lookOnlyOnAwake = false;

    /// Turns the object once. Without a camera it stays as it is.
    void LookCam();

    void start() override;
    void update() override;
    void describe(Fields& fields) override {
        fields.optional("lookAtCamera", lookAtCamera);
        fields("lookOnlyOnAwake", lookOnlyOnAwake);
    }
};

}  // namespace tambrel

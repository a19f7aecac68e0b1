#pragma once

#include "engine/math/geometry.h"
#include "engine/render/material.h"
#include "engine/scene/behaviour.h"

namespace tambrel {

/// What lies behind the scene. `Nothing` leaves it open, which shows as black.
enum class ClearMode { Sky, Solid, Nothing };

/// Looks along its object's forward axis, whatever the scale. While live it is drawn in every drawn frame.
///
/// Screen points are in pixels of the target, or of the screen without one, from the bottom left; viewport
/// points run from 0 to 1. A point's z is its distance in front of the camera.
class Camera : public Component {
public:
    /// The first live camera that is `isMain`, or none.
    static Camera* main(Scene& scene);

    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 1000;
    /// "sky", "solid" or "nothing".
    ClearMode clearMode = ClearMode::Sky;
    /// For `ClearMode::Solid`; its alpha reaches the target.
    Color backgroundColor{0.19f, 0.30f, 0.47f, 0};
    /// Whether the scene's `PostVolume`s apply.
    bool postProcessing = false;
    /// Whether `main` finds it. Scenes need not say so; turn it off for a second camera.
    bool isMain = true;

    /// None for the screen.
    std::shared_ptr<RenderTexture> targetTexture;
    /// Takes the place of the field of view and the clip planes. It maps a view space that looks down -z to
    /// depths of -1…1, as `perspective` does.
    std::optional<Mat4> projectionOverride;
    /// A material whose texture, or else colour, fills the picture behind the scene.
    std::shared_ptr<Material> background;

    /// At least 1 by 1.
    Vec2i pixelSize() const;
    float aspect() const;
    /// From the world to a view space that looks down -z.
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;

    Vec3 worldToViewportPoint(Vec3 world) const;
    Vec3 worldToScreenPoint(Vec3 world) const;
    Vec3 viewportToWorldPoint(Vec3 viewport) const;
    Vec3 screenToWorldPoint(Vec3 screen) const;
    /// Rays start on the near plane.
    Ray viewportPointToRay(Vec2 viewport) const;
    Ray screenPointToRay(Vec2 screen) const;

    /// Draws into the target at once, live or not.
    void render();

    /// Also "enabled".
    void describe(Fields& fields) override;
};

/// A last step of the camera on the same object, taken while it is enabled.
class CameraEffect : public Behaviour {
public:
    /// Must fill `destination`.
    virtual void onRenderImage(const RenderTexture& source, RenderTexture& destination) = 0;
};

/// `fieldOfView` is vertical, in degrees.
Mat4 perspective(float fieldOfView, float aspect, float nearClip, float farClip);

}  // namespace tambrel

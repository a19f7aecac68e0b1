#pragma once

#include <unordered_map>

#include "engine/render/gpu/device.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"

namespace tambrel::Gpu {

/// Depths as the sun sees them, kept from frame to frame.
///
/// The map does not follow the camera, so shadows never swim, and nearly all of it stays as it is. What
/// stands still is kept in a layer of its own; where something moves, that layer is copied back and only the
/// moving things are drawn again. What comes to rest joins the still layer, and what leaves it has only its
/// own area of that layer drawn again.
class ShadowMap {
public:
    /// Leaves another target bound. A moving thing is drawn again once it has shifted by `unseenShift`, in
    /// the world, or by a few tenths of a texel if that is more, or as soon as it comes to rest.
    void update(const Light& sun, int side, float unseenShift = 0);

    /// From the world to texture coordinates and depth.
    Mat4 worldToMap() const;
    /// The width of a texel in the world.
    float texelWidth() const { return texelWidth_; }
    int side() const { return side_; }
    /// For a smooth read, each compares with four texels and blends.
    void bind(int unit, bool smooth) const;

private:
    struct Layer {
        Name texture;
        Name framebuffer;
    };

    /// A renderer as it was last drawn into the map.
    struct Caster {
        std::shared_ptr<const Mesh> mesh;
        Mat4 toWorld{1};
        /// The materials that cast, as bits by sub-mesh.
        std::uint64_t solidParts = 0;
        /// In texels.
        Rect area;
        bool moves = false;
        /// Come to rest at this update, and to be drawn into the still layer.
        bool settling = false;
        bool present = false;
        /// Where it was at the last update, drawn or not, and for how many updates before that.
        Mat4 lastSeen{1};
        int restedFor = 0;
    };

    static Layer makeLayer(int side);
    void survey(Scene& scene);
    void notice(const MeshRenderer& renderer);
    void settle();
    void retire(const Caster& caster);
    bool hasVisiblyMoved(const Caster& before, const Caster& now) const;
    Rect areaOf(const Caster& caster) const;
    void drawStill();
    /// Within `area` alone, if there is one.
    void draw(const Layer& layer, const std::function<bool(const Caster&)>& wanted,
              const std::optional<Rect>& area = std::nullopt) const;
    void restore(const Rect& area) const;

    Handle<const Light> sun_;
    int side_ = 0;
    float texelWidth_ = 0;
    float unseenShift_ = 0;
    Mat4 worldToClip_{0};
    Layer still_;
    Layer whole_;
    /// Between updates the keys only tell casters apart: their renderers may be gone.
    std::unordered_map<const MeshRenderer*, Caster> casters_;
    bool stillIsStale_ = true;
    /// Where something has left the still layer.
    std::vector<Rect> staleStillAreas_;
    std::vector<Rect> staleAreas_;
};

}  // namespace tambrel::Gpu

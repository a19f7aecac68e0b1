#pragma once

#include "engine/render/renderer.h"

namespace tambrel {

/// An unlit ribbon through points, which faces the camera and has round ends.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> positions{Vec3{0}, FORWARD};
    /// Whether the points are in the world's space or the object's.
    bool useWorldSpace = false;
    /// In world units.
    float width = 0.01f;
    Color startColor = WHITE;
    Color endColor = WHITE;
    /// Soft edges round a bright core, as a beam has, in place of a plain stroke.
    bool glow = true;
    /// Adds light instead of covering what is behind.
    bool additive = false;
    /// A higher order is drawn later. Everything else that is see-through has 0.
    int sortingOrder = 0;

    Vec3 position(int index) const { return positions.at(index); }
    void setPosition(int index, Vec3 position) { positions.at(index) = position; }
    std::vector<Vec3> worldPositions() const;

    Bounds bounds() const override;
    void describe(Fields& fields) override;
};

}  // namespace tambrel

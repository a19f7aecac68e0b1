#pragma once

#include "engine/math/scalar.h"
#include "engine/math/vector.h"

namespace tambrel {
class Camera;
class MeshRenderer;
class Object;
}  // namespace tambrel

namespace tambrel::dev {

/// Evenly spaced points of the screen, row by row from the bottom left.
struct ScreenGrid {
    Vec2 origin{};
    float spacing = 1;
    int columns = 0;
    int rows = 0;

    int count() const { return columns * rows; }
    Vec2 point(int index) const { return origin + Vec2(index % columns, index / columns) * spacing; }
};

struct Surface {
    const Object* object = nullptr;
    /// In front of the camera.
    float depth = INFINITE;
};

/// Whether the renderer shows anything that cannot be seen through.
bool isSolid(const MeshRenderer& renderer);

/// The nearest solid surface below `root` at each point of the grid. The renderer's id pass cannot stand in
/// for this: it gives no depths, by which to judge a collider that is not drawn.
std::vector<Surface> surfacesAt(const ScreenGrid& grid, const Camera& camera, Object& root);

}  // namespace tambrel::dev

/*
 * Draws a shape by casting a small grid of rays per pixel along FORWARD, through a tree of its
 * triangles. Each hit is lit from its interpolated normal and colour, and the hits of a pixel are
 * averaged in linear light before the change to sRGB.
 */
#include "bake/icon.h"

#include "bake/ray_tree.h"

namespace tambrel::bake {
namespace {

constexpr int SAMPLES_A_SIDE = 2;
constexpr float MARGIN = 1.12f;

Vec3 lit(const RayTree::Hit& hit) {
    const auto& [a, b, c] = *hit.corners;
    // The hit stores the weights of the second and third corners; the first has the rest, so that
    // the three add up to 1.
    const Vec3 weights{1 - hit.weights.x - hit.weights.y, hit.weights};
    const Vec3 normal = normalized(a.normal * weights[0] + b.normal * weights[1] + c.normal * weights[2]);
    const Vec3 paint = a.color * weights[0] + b.color * weights[1] + c.color * weights[2];

    const Vec3 toLamp = normalized(Vec3{-0.5f, 0.7f, -0.6f});
    // The rays run along FORWARD, so -FORWARD points to the eye, and the sum is the half-way
    // direction of a Blinn highlight.
    const float shine = std::pow(std::max(glm::dot(normal, normalized(toLamp - FORWARD)), 0.0f), 30.0f);
    return paint * (0.3f + 0.8f * std::max(glm::dot(normal, toLamp), 0.0f)) + 0.25f * shine;
}

}  // namespace

Bitmap drawIcon(const Shape& shape, int side) {
    const RayTree tree(shape);
    const Bounds bounds = shape.bounds();
    // The larger of width and height sets the scale for both axes, which keeps the proportions.
    const float span = std::max(bounds.size().x, bounds.size().y) * MARGIN;

    Bitmap icon(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            Vec4 sum{};
            for (int sample = 0; sample < SAMPLES_A_SIDE * SAMPLES_A_SIDE; ++sample) {
                const Vec2 within = (Vec2(sample % SAMPLES_A_SIDE, sample / SAMPLES_A_SIDE) + 0.5f) /
                                    static_cast<float>(SAMPLES_A_SIDE);
                const Vec2 offset = ((Vec2(x, y) + within) / static_cast<float>(side) - 0.5f) * span;
                const Vec3 origin{Vec2{bounds.center()} + offset, bounds.min.z - span};
                if (const auto hit = tree.cast({origin, FORWARD}, INFINITE)) sum += Vec4{lit(*hit), 1};
            }
            if (sum.a == 0) continue;
            // Colour is averaged over the hits alone and alpha over all samples: 3 hits of 4 give
            // full colour at alpha 0.75, with no dark rim.
            const Vec4 linear{Vec3{sum} / sum.a, sum.a / (SAMPLES_A_SIDE * SAMPLES_A_SIDE)};
            icon.at(x, y) = Pixel{glm::round(glm::clamp(toSrgb(linear), 0.0f, 1.0f) * 255.0f)};
        }
    }
    return icon;
}

}  // namespace tambrel::bake

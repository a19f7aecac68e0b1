#include "bake/shade_fit.h"

#include <gtest/gtest.h>

namespace tambrel::bake {
namespace {

// One triangle to the left of x = 0, and two to the right that meet in the middle of its edge.
ShadedSurface wallWithSeam(const MeasureShade& measure) {
    ShadedSurface wall{.triangles = {{0, 1, 3}, {0, 2, 4}, {2, 1, 4}}};
    for (const Vec2 place : {Vec2{0, -0.1f}, Vec2{0, 0.1f}, Vec2{0, 0}, Vec2{-0.1f, 0}, Vec2{0.1f, 0}}) {
        wall.corners.push_back({.position = {place, 0}, .normal = FORWARD});
        wall.corners.back().color.a = measure(wall.corners.back());
    }
    return wall;
}

TEST(ShadeFit, ClosesASeam) {
    const auto band = [](const Vertex& spot) { return 0.5f + 5 * std::abs(spot.position.y); };
    const std::vector<float> shades = fitShade(wallWithSeam(band), band, 0.03f);
    EXPECT_NEAR(shades[2], (shades[0] + shades[1]) / 2, 0.02f);
}

TEST(ShadeFit, KeepsAnEvenSlope) {
    const auto slope = [](const Vertex& spot) { return 0.6f + spot.position.x + 2 * spot.position.y; };
    const ShadedSurface wall = wallWithSeam(slope);
    const std::vector<float> shades = fitShade(wall, slope, 0.03f);
    for (std::size_t i = 0; i < shades.size(); ++i) EXPECT_NEAR(shades[i], wall.corners[i].color.a, 0.001f);
}

}  // namespace
}  // namespace tambrel::bake

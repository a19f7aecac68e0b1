/*
 * Checks carving, the removal of hidden faces and the baked shade on small shapes whose answers
 * can be worked out by hand. Shapes are built from boxes and raised outlines, and then judged by
 * their volume, by the number of faces that each solid keeps, or by the shade at chosen spots on a
 * floor. Shade is read from the alpha of the corners round a spot, which lets two meshes of the
 * same floor be compared although they are divided differently.
 */
#include <gmock/gmock.h>

#include <set>

#include "bake/carving.h"
#include "bake/shading.h"
#include "engine/math/rotation.h"

namespace tambrel::bake {
namespace {

// An outline in the ground plane, clockwise from above, raised from `bottom` to `top`.
Shape raised(const std::vector<Vec2>& outline, float bottom, float top) {
    const int count = static_cast<int>(outline.size());
    std::vector<Vertex> points;
    // The bottom ring takes the indices from 0 to count - 1 and the top ring those from count on,
    // so point i lies straight below point count + i.
    for (const float y : {bottom, top}) {
        for (const Vec2 point : outline) points.push_back({{point.x, y, point.y}});
    }
    // Face 0 is the bottom and face 1 the top. For a square they become 3, 2, 1, 0 and 4, 5, 6, 7:
    // the bottom runs backwards so that it faces down. The sides follow, and the last of them
    // wraps round to the first point as 3, 0, 4, 7.
    std::vector<Face> faces(2);
    for (int i = 0; i < count; ++i) {
        faces[0].push_back(count - 1 - i);
        faces[1].push_back(count + i);
        faces.push_back({i, (i + 1) % count, count + (i + 1) % count, count + i});
    }
    Shape shape;
    shape.add(makeSolid(points, faces, 30));
    return shape;
}

Shape box(Vec3 min, Vec3 max) {
    // The second part of each outline point is a z. The order goes along +z first and then along
    // +x, which is clockwise from above as raised needs it.
    return raised({{min.x, min.z}, {min.x, max.z}, {max.x, max.z}, {max.x, min.z}}, min.y, max.y);
}

// Right only for a closed surface that faces outward; the offset keeps holes from hiding in the axes' planes.
float volumeOf(const Shape& shape) {
    float volume = 0;
    // Adds up the signed pyramids from the origin to each polygon. The 6 is made of the pyramid's
    // 3 and of an area vector twice as long as the area. For the cube of side 2, the faces at x =
    // 0 and x = 2 give -3 * 8 / 6 and 5 * 8 / 6, together 8 / 3, and the three axes make 8.
    shape.forEachPolygon([&](const Polygon& polygon) {
        volume += glm::dot(polygon.corners[0].position + Vec3{3, 5, 7}, polygon.areaVector()) / 6;
    });
    return volume;
}

TEST(Carving, LeavesClosedSolidsOfTheRightVolume) {
    const Shape cube = box({0, 0, 0}, {2, 2, 2});
    const Shape ell = raised({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 0, 2);
    // The last number is the volume that shape and tool share. The ell has a ground area of 3 and
    // a volume of 6. The cube raised by 1 overlaps it over a height of 1, which makes 3. The box
    // from 0.5 on covers 1.5 * 1.5 - 1 = 1.25 of its ground, which makes 2.5 over the height of 2.
    // The mirrored ell has an area of 1 left of x = 1, which makes 2.
    const struct {
        const char* name;
        Shape shape;
        Shape tool;
        float common;
    } cases[]{
        {"a niche", cube, box({0.5f, 0.5f, -1}, {1.5f, 1.5f, 1}), 1},
        {"a notch flush with three faces", cube, box({0, 0, 0}, {1, 1, 1}), 1},
        {"a tool that only touches", cube, box({2, 0, 0}, {3, 2, 2}), 0},
        {"a concave tool", cube.transformed(composeTransform({0, 1, 0}, NO_ROTATION, Vec3{1})), ell, 3},
        {"a concave shape", ell, box({0.5f, -1, 0.5f}, {3, 3, 3}), 2.5f},
        {"a mirrored shape", ell.transformed(composeTransform({2, 0, 0}, NO_ROTATION, {-1, 1, 1})),
         box({-1, -1, -1}, {1, 3, 3}), 2},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // What is clipped and what is cut must add up to the whole shape. A face left out or
        // turned inward would spoil one of the two sums.
        EXPECT_NEAR(volumeOf(clip(each.shape, each.tool)), each.common, 1e-3f);
        EXPECT_NEAR(volumeOf(cut(each.shape, each.tool)), volumeOf(each.shape) - each.common, 1e-3f);
    }
}

// Puts the solids side by side in one shape without merging them, so each keeps its own faces and
// its place in the list.
Shape joined(std::initializer_list<Shape> shapes) {
    Shape all;
    for (const Shape& shape : shapes)
        all.solids.insert(all.solids.end(), shape.solids.begin(), shape.solids.end());
    return all;
}

// A two-sided square in the plane y = 1, which encloses nothing.
Shape sheet() {
    const std::vector<Vertex> points{{{-2, 1, -2}}, {{-2, 1, 2}}, {{2, 1, 2}}, {{2, 1, -2}}};
    // The same four points are used twice in opposite order, so the two faces look up and down and
    // the volume between them is zero.
    const std::vector<Face> faces{{0, 1, 2, 3}, {3, 2, 1, 0}};
    Shape shape;
    shape.add(makeSolid(points, faces, 30));
    return shape;
}

// How many faces each solid keeps.
std::vector<std::size_t> faceCounts(const Shape& shape) {
    std::vector<std::size_t> counts;
    for (const auto& solid : shape.solids) counts.push_back(solid->size());
    return counts;
}

TEST(Burial, DropsWholeFacesThatOnlyAnotherSolidCouldCover) {
    const Shape slab = box({-1, -0.2f, -1}, {1, 0, 1});
    const Shape onSlab = box({-0.2f, 0, -0.2f}, {0.2f, 0.5f, 0.2f});
    const Shape sunk = box({-0.2f, -0.1f, -0.2f}, {0.2f, 0.5f, 0.2f});
    const Shape inside = box({-0.5f, -0.15f, -0.5f}, {-0.4f, -0.05f, -0.4f});
    // Reaches from x = 0.8 to 1.2 through the slab's side at x = 1. Only its end at 0.8 lies
    // wholly inside the slab, so five of its six faces stay.
    const Shape across = box({0.8f, -0.15f, -0.1f}, {1.2f, -0.05f, 0.1f});
    const Shape pair = box({0.4f, 0, 0.4f}, {0.6f, 0.2f, 0.6f});
    const auto opaque = [](int) { return true; };
    // The counts follow the order of the solids that still have faces. A solid that loses all of
    // them is gone from the list and does not count as 0, which is why a block inside a slab gives
    // one number.
    const struct {
        const char* name;
        Shape shape;
        std::vector<std::size_t> kept;
        bool (*isOpaque)(int);
    } cases[]{
        // The slab's top is only partly covered, so it stays whole.
        {"a block on a slab loses its foot", joined({slab, onSlab}), {6, 5}, opaque},
        {"a block sunk into a slab loses its foot", joined({slab, sunk}), {6, 5}, opaque},
        {"a block inside a slab goes", joined({slab, inside}), {6}, opaque},
        {"a block through the slab's side keeps its faces that reach out",
         joined({slab, across}),
         {6, 5},
         opaque},
        {"of two blocks in one place the first stays",
         joined({pair, pair.transformed(Mat4{1})}),
         {6},
         opaque},
        {"a sheet buries nothing",
         joined({sheet(), box({-0.1f, 0.9f, -0.1f}, {0.1f, 1.1f, 0.1f})}),
         {2, 6},
         opaque},
        {"a see-through slab buries nothing", joined({slab, inside}), {6, 6}, [](int) { return false; }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(faceCounts(withoutBuried(each.shape, each.isOpaque)), each.kept);
    }
}

TEST(Burial, DropsOnlyUndersidesThatLieOnTheFloor) {
    const Shape standing = box({-0.1f, 0, -0.1f}, {0.1f, 0.2f, 0.1f});
    const Shape floating = box({-0.1f, 0.01f, -0.1f}, {0.1f, 0.2f, 0.1f});
    const Shape sunk = box({-0.1f, -0.05f, -0.1f}, {0.1f, 0.2f, 0.1f});
    const Shape beyond = box({0.9f, 0, -0.1f}, {1.1f, 0.2f, 0.1f});
    const Shape shape = joined({standing, floating, sunk, beyond});
    // The floor lies at height 0 and reaches out to 0.8. The block that stands on it and the one
    // sunk into it lose their undersides. The one that floats 0.01 above it keeps all six faces,
    // and so does the one that begins at x = 0.9, beyond the floor.
    EXPECT_THAT(faceCounts(withoutUndersides(shape, 0, 0.8f)), testing::ElementsAre(5, 6, 5, 6));
}

Shape roomWithAWall() {
    Shape room = box({-1, -0.1f, -1}, {1, 0, 1});
    // The wall stays a solid of its own that stands on the slab's top at y = 0. It runs the full
    // depth of the floor, so the distance to it depends on x alone.
    room.solids.push_back(box({0.3f, 0, -1}, {0.5f, 1, 1}).solids[0]);
    return room;
}

using ShadedTriangle = std::array<Vertex, 3>;

std::vector<ShadedTriangle> floorOf(const std::vector<Patch>& patches) {
    std::vector<ShadedTriangle> floor;
    for (const Patch& patch : patches) {
        for (std::size_t i = 0; i < patch.indices.size(); i += 3) {
            ShadedTriangle triangle;
            for (int c = 0; c < 3; ++c) triangle[c] = patch.vertices[patch.indices[i + c]];
            // The height alone would not do, because the wall's underside also lies at y = 0. The
            // normal tells the two apart.
            const auto isOnTheFloor = [](const Vertex& v) { return v.position.y == 0 && v.normal == UP; };
            if (std::ranges::all_of(triangle, isOnTheFloor)) floor.push_back(triangle);
        }
    }
    return floor;
}

// The shade that the floor's triangles give the point (x, z).
float shadeAt(const std::vector<ShadedTriangle>& floor, float x, float z) {
    for (const ShadedTriangle& triangle : floor) {
        const Vec2 a{triangle[0].position.x, triangle[0].position.z};
        const Vec2 b{triangle[1].position.x, triangle[1].position.z};
        const Vec2 c{triangle[2].position.x, triangle[2].position.z};
        const auto cross = [](Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; };
        // Twice the triangle's signed area. The weights are divided by it, so they come out
        // positive inside the triangle whichever way round its corners run.
        const float area = cross(b - a, c - a);
        const float u = cross(c - b, Vec2{x, z} - b) / area;
        const float v = cross(a - c, Vec2{x, z} - c) / area;
        // The small tolerance keeps a spot on a shared edge from falling between both triangles.
        // Either of them may then answer for it.
        if (u < -1e-5f || v < -1e-5f || u + v > 1 + 1e-5f) continue;
        return u * triangle[0].color.a + v * triangle[1].color.a + (1 - u - v) * triangle[2].color.a;
    }
    ADD_FAILURE() << "nothing covers " << x << ", " << z;
    return 0;
}

// Points on the floor in front of the wall, 0.02 apart.
std::vector<Vec2> spotsBeforeTheWall() {
    std::vector<Vec2> spots;
    // Stops short of the wall's face at x = 0.3 and starts 0.01 inside the floor's edge, so every
    // spot has a triangle above it to read.
    for (float x = -0.99f; x < 0.29f; x += 0.02f) {
        for (float z = -0.99f; z < 1; z += 0.02f) spots.push_back({x, z});
    }
    return spots;
}

TEST(Shading, DarkensTheFloorOnlyBesideAWall) {
    const Shape room = roomWithAWall();
    const auto floor = floorOf(shade(room, RayTree(room), {.reach = 0.15f, .finestEdge = 0.03f}));

    float darkestNear = 1;
    float darkestFar = 1;
    for (const Vec2 spot : spotsBeforeTheWall()) {
        // The wall's face is at x = 0.3 and shade reaches 0.15, so it fades out round x = 0.15.
        // The strip from -0.1 to 0.2 is left out, because triangles there may blend dark corners
        // with bright ones.
        if (spot.x > -0.1f && spot.x < 0.2f) continue;
        float& darkest = spot.x > 0 ? darkestNear : darkestFar;
        darkest = std::min(darkest, shadeAt(floor, spot.x, spot.y));
    }
    EXPECT_LT(darkestNear, 0.8f);
    EXPECT_GT(darkestFar, 0.99f);
}

// Where a corner of one triangle lies inside the edge of another.
std::set<std::array<int, 3>> cornersOnEdges(const std::vector<ShadedTriangle>& triangles) {
    std::set<std::array<int, 3>> found;
    for (const ShadedTriangle& triangle : triangles) {
        for (int edge = 0; edge < 3; ++edge) {
            const Vec3 from = triangle[edge].position;
            const Vec3 way = triangle[(edge + 1) % 3].position - from;
            for (const ShadedTriangle& other : triangles) {
                for (const Vertex& corner : other) {
                    const float along = glm::dot(corner.position - from, way) / glm::dot(way, way);
                    // Leaves out the ends of the edge, where triangles that fit together properly
                    // share their corners.
                    if (along < 1e-4f || along > 1 - 1e-4f) continue;
                    if (glm::distance(corner.position, from + way * along) > 1e-5f) continue;
                    // Rounded to whole steps of 0.0001, so a corner that several triangles share
                    // is kept once and the places found in two different meshes can be compared.
                    const glm::ivec3 place{glm::round(corner.position * 1e4f)};
                    found.insert({place.x, place.y, place.z});
                }
            }
        }
    }
    return found;
}

// Halves are joined again only where that changes the shade by little, and never leave a new corner on
// another triangle's edge, where the rasteriser could show a crack.
TEST(Shading, JoinsHalvesThatShowNothingWithoutLeavingCracks) {
    const Shape room = roomWithAWall();
    // With an evenness of 0 no halves are joined unless they show no difference, which makes this
    // the finer mesh to compare with.
    const auto halved =
        floorOf(shade(room, RayTree(room), {.reach = 0.15f, .finestEdge = 0.03f, .evenness = 0}));
    const Shading joining{.reach = 0.15f, .finestEdge = 0.03f};
    const auto joined = floorOf(shade(room, RayTree(room), joining));

    const auto isFarFromTheWall = [](const ShadedTriangle& triangle) {
        return std::ranges::all_of(triangle, [](const Vertex& corner) { return corner.position.x < -0.4f; });
    };
    // Far from the wall the shade hardly changes, so joining must leave fewer than a quarter of
    // the triangles there.
    EXPECT_LT(4 * std::ranges::count_if(joined, isFarFromTheWall),
              std::ranges::count_if(halved, isFarFromTheWall));

    float worst = 0;
    for (const Vec2 spot : spotsBeforeTheWall())
        worst = std::max(worst, std::abs(shadeAt(joined, spot.x, spot.y) - shadeAt(halved, spot.x, spot.y)));
    EXPECT_LE(worst, 2 * joining.evenness);

    // Corners that already lay on an edge before the joining are allowed. Only places that the
    // joining added count against it.
    const auto cracksBefore = cornersOnEdges(halved);
    for (const auto& crack : cornersOnEdges(joined))
        EXPECT_TRUE(cracksBefore.contains(crack))
            << "a new corner on an edge at " << crack[0] << ", " << crack[2];
}

}  // namespace
}  // namespace tambrel::bake

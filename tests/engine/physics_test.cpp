/*
 * Places colliders in a scene and checks casts and overlaps against distances worked out by hand.
 * Shapes measure 1 before scaling, so a face lies half the scale from the collider's centre. Most
 * tests go through reach(), which reduces a cast to its distance. Casts read the scene as it is at
 * the moment of the call, and few tests ever update it.
 */
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include "engine/math/random.h"
#include "engine/scene/scene.h"
#include "support/meshes.h"

namespace tambrel {
namespace {

enum class Kind { Box, Sphere, Convex, Triangles };

constexpr float EXACT = 0.00001f;

class PhysicsTest : public testing::Test {
protected:
    /// Of size 1 before scaling.
    Collider* place(Kind kind, Vec3 position, Vec3 scale = Vec3{1}, std::shared_ptr<Mesh> mesh = cubeMesh()) {
        Object* object = scene.create("thing");
        object->setLocalPosition(position);
        object->setLocalScale(scale);
        if (kind == Kind::Box) return object->add<BoxCollider>();
        if (kind == Kind::Sphere) return object->add<SphereCollider>();
        auto* collider = object->add<MeshCollider>();
        collider->mesh = std::move(mesh);
        collider->convex = kind == Kind::Convex;
        return collider;
    }

    /// -1 for a miss.
    float reach(const Ray& ray, float radius = 0, float maxDistance = INFINITE,
                LayerMask layers = Physics::DEFAULT_LAYERS) {
        const auto hit = Physics::sphereCast(scene, ray, radius, maxDistance, layers);
        return hit ? hit->distance : -1;
    }

    Scene scene;
};

class EveryKind : public PhysicsTest, public testing::WithParamInterface<Kind> {};
INSTANTIATE_TEST_SUITE_P(Physics, EveryKind,
                         testing::Values(Kind::Box, Kind::Sphere, Kind::Convex, Kind::Triangles));

// The depth of 0.04 puts the near side at 3 - 0.02 = 2.98, and a sphere stops its own radius
// earlier. The negative x scale mirrors the shape, which must not turn its surface inside out.
TEST_P(EveryKind, SmallShapesAreHitExactlyEvenMirrored) {
    Collider* collider = place(GetParam(), {0, 0, 3}, {-0.01f, 0.02f, 0.04f});
    for (const float radius : {0.0f, 0.008f, 0.2f}) {
        // The direction is five long, yet the distance comes back in world units.
        const auto hit = Physics::sphereCast(scene, {{}, FORWARD * 5.0f}, radius);
        ASSERT_TRUE(hit) << radius;
        EXPECT_EQ(hit->collider, collider);
        EXPECT_NEAR(hit->distance, 2.98f - radius, EXACT);
        EXPECT_LT(glm::distance(hit->point, Vec3{0, 0, 2.98f}), EXACT);
        // The limit ends 0.001 short of contact, so it must be a miss.
        EXPECT_EQ(reach({}, radius, 2.979f - radius), -1);
        EXPECT_EQ(reach({{}, -FORWARD}, radius), -1);
    }
}

TEST_P(EveryKind, CastsPassOverWhatTheyStartInOrTouch) {
    place(GetParam(), {});
    place(Kind::Box, {0, 0, 3});
    EXPECT_NEAR(reach({}), 2.5f, EXACT);
    // The sphere reaches to -0.45, already past the shape's face at -0.5, so that shape is passed
    // over. The box behind has its face at 2.5: 2.5 - 0.1 + 0.55 = 2.95.
    EXPECT_NEAR(reach({{0, 0, -0.55f}}, 0.1f), 2.95f, EXACT);
    // Here the sphere ends 0.0001 before the face, which is enough for a hit.
    EXPECT_NEAR(reach({{0, 0, -0.6001f}}, 0.1f), 0.0001f, EXACT);
    // Bare triangles have no inside: a sphere meets the far wall.
    EXPECT_NEAR(reach({}, 0.1f), GetParam() == Kind::Triangles ? 0.4f : 2.4f, EXACT);
}

// Both shapes are 0.02 wide along x, so they touch at exactly 0.02 apart. Both turn together,
// which must not change the answer.
TEST_P(EveryKind, TouchingIsNotOverlapping) {
    const Collider* a = place(GetParam(), {5, 5, 5}, Vec3{0.02f});
    const Collider* b = place(Kind::Convex, {}, {0.02f, 0.03f, 0.03f});
    for (const Quat turn : {NO_ROTATION, euler(0, 90, 0), euler(20, 33, 70)}) {
        const auto overlapAt = [&](float x) {
            const Vec3 base{0.3f, 1, 0.2f};
            // The poses passed in replace the places of the objects themselves, which is why it
            // does not matter that one stands at {5, 5, 5}.
            return Physics::overlap(*a, {base + turn * RIGHT * x, turn}, *b, {base, turn});
        };
        EXPECT_TRUE(overlapAt(0.01f));
        EXPECT_TRUE(overlapAt(0.0198f));
        EXPECT_FALSE(overlapAt(0.02f));
        EXPECT_FALSE(overlapAt(0.0202f));
    }
}

TEST_F(PhysicsTest, OverlapFollowsRotationAndFindsEqualShapesInOnePlace) {
    const Collider* rod = place(Kind::Convex, {}, {0.1f, 0.01f, 0.01f});
    EXPECT_TRUE(Physics::overlap(*rod, {}, *rod, {}));
    EXPECT_TRUE(Physics::overlap(*rod, {}, *rod, {{0.05f, 0, 0}}));
    // The rods are 0.01 thick, so 0.03 separates them. Turned by 90 degrees the second reaches
    // 0.05 along z and crosses the first.
    EXPECT_FALSE(Physics::overlap(*rod, {}, *rod, {{0, 0, 0.03f}}));
    EXPECT_TRUE(Physics::overlap(*rod, {}, *rod, {{0, 0, 0.03f}, euler(0, 90, 0)}));
}

TEST_F(PhysicsTest, SpheresMeetEdgesAndCorners) {
    place(Kind::Box, {0, 0, 2.5f});
    // The centre passes 0.03 outside the edge, so contact comes √(0.05² - 0.03²) = 0.04 before the
    // face at 2.
    EXPECT_NEAR(reach({{0.53f, 0, 0}}, 0.05f), 1.96f, EXACT);
    // Past the corner by 0.01 and 0.02: √(0.03² - 0.01² - 0.02²) = 0.02 before the face.
    EXPECT_NEAR(reach({{0.51f, 0.52f, 0}}, 0.03f), 1.98f, EXACT);
    // Within the radius on each axis, but the corner is √(0.04² + 0.04²) = 0.057 away.
    EXPECT_EQ(reach({{0.54f, 0.54f, 0}}, 0.05f), -1);
}

TEST_F(PhysicsTest, FlatAndEmptyCollidersDoNoHarm) {
    // The first four have no surface to hit and must not stop the cast on its way to the flat box
    // at 2, which is met from either side.
    place(Kind::Box, {0, 0, 1}, Vec3{0});
    place(Kind::Convex, {0, 0, 1}, Vec3{1}, nullptr);
    place(Kind::Triangles, {0, 0, 1}, Vec3{1}, std::make_shared<Mesh>());
    place(Kind::Triangles, {0, 0, 1}, Vec3{0}, ballMesh());
    place(Kind::Box, {0, 0, 2}, {1, 1, 0});
    EXPECT_NEAR(reach({}), 2, EXACT);
    EXPECT_NEAR(reach({}, 0.1f), 1.9f, EXACT);
    EXPECT_NEAR(reach({{0, 0, 5}, -FORWARD}), 3, EXACT);
    // A ray without a direction or with a NaN origin misses.
    EXPECT_EQ(reach({{}, Vec3{}}), -1);
    EXPECT_EQ(reach({Vec3{NAN}}), -1);
}

TEST_F(PhysicsTest, DetailedMeshesUnderASkewAreHitOnTheirSurface) {
    Object* stretcher = scene.create("stretcher");
    // Uneven scale on the parent and a rotation on the child give a skew that no scale of the
    // child's own could express. LocalPose lets the parent deform the ball.
    stretcher->setLocalScale({0.3f, 0.1f, 0.2f});
    // A fixed seed makes a failure repeatable.
    Random::seed(1);
    for (const Kind kind : {Kind::Convex, Kind::Triangles}) {
        Object* ball = place(kind, {1, 2, 3}, Vec3{1}, ballMesh(32))->object();
        ball->setParent(stretcher, Keep::LocalPose);
        ball->setLocalRotation(euler(30, 40, 50));
        for (int i = 0; i < 200; ++i) {
            const Vec3 direction =
                euler(Random::range(0.0f, 360.0f), Random::range(0.0f, 360.0f), 0) * FORWARD;
            const float radius = i % 2 ? 0.05f : 0;
            const Ray ray{ball->position() - direction * 3.0f, direction};
            const auto hit = Physics::sphereCast(scene, ray, radius);
            ASSERT_TRUE(hit);
            // Measured in the ball's own space, where its radius is 0.5. The tolerance allows for
            // flat facets lying slightly inside the true sphere.
            EXPECT_NEAR(glm::length(ball->inverseTransformPoint(hit->point)), 0.5f, 0.004f);
            // The point of contact is on the surface, one radius from the sphere's centre at the
            // moment of the hit.
            EXPECT_NEAR(glm::distance(hit->point, ray.at(hit->distance)), radius, EXACT);
            EXPECT_LT(hit->distance, 3 - radius);
        }
        // Takes this ball out of the way of the next kind, which stands in the same place.
        ball->setActive(false);
    }
}

// No update runs between the changes and the casts, so nothing cached from an earlier cast may
// survive a move, a new centre or a switched flag.
TEST_F(PhysicsTest, CastsSeeEveryChangeAtOnce) {
    auto* box = static_cast<BoxCollider*>(place(Kind::Box, {0, 0, 2}));
    Object* parent = scene.create("parent");
    box->object()->setParent(parent);
    EXPECT_EQ(reach({}), 1.5f);

    parent->setPosition({5, 0, 0});
    EXPECT_EQ(reach({}), -1);
    // The offset of -5 cancels the parent's 5 and brings the box back onto the ray.
    box->center.x = -5;
    EXPECT_EQ(reach({}), 1.5f);
    box->enabled = false;
    EXPECT_EQ(reach({}), -1);
    box->enabled = true;

    Object* copy = scene.instantiate(parent);
    parent->setActive(false);
    // The copy's box is now at {0, 3, 2}, above the ray along y 0 and on the one along y 3.
    copy->setPosition({5, 3, 0});
    EXPECT_EQ(reach({}), -1);
    EXPECT_EQ(Physics::raycast(scene, {{0, 3, 0}})->collider, copy->getInChildren<Collider>());

    scene.destroy(copy);
    scene.update();
    EXPECT_EQ(reach({{0, 3, 0}}), -1);
}

// The nearest box is skipped by default but found when all layers are asked for. An unknown name
// yields a mask that matches nothing, not one that matches everything.
TEST_F(PhysicsTest, LayersChoose) {
    place(Kind::Box, {0, 0, 1})->object()->layer = Physics::IGNORE_RAYCAST_LAYER;
    place(Kind::Box, {0, 0, 2});
    place(Kind::Box, {0, 0, 3})->object()->layer = *Physics::layerNamed("LaserHit");
    EXPECT_EQ(reach({}, 0, INFINITE, Physics::ALL_LAYERS), 0.5f);
    EXPECT_EQ(reach({}), 1.5f);
    EXPECT_EQ(reach({}, 0, INFINITE, Physics::maskOf("LaserHit")), 2.5f);
    EXPECT_EQ(reach({}, 0, INFINITE, Physics::maskOf("Nonesuch")), -1);
}

// The boxes are placed out of order, so neither sorting nor keeping the nearest can come from the
// order of creation. With room for three the hits are at 0.5, 2.5 and 4.5.
TEST_F(PhysicsTest, AFullBufferKeepsTheNearestInOrder) {
    for (const float z : {9.0f, 3.0f, 7.0f, 1.0f, 11.0f, 5.0f}) place(Kind::Box, {0, 0, z});
    std::array<RaycastHit, 8> hits;
    EXPECT_EQ(Physics::raycastAll(scene, {}, hits), 6);
    ASSERT_EQ(Physics::raycastAll(scene, {}, std::span(hits).first(3)), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(hits[i].distance, 0.5f + 2.0f * static_cast<float>(i));
}

}  // namespace
}  // namespace tambrel

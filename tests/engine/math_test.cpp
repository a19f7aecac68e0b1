/*
 * Checks rotations, damping, planes and curves against results that can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/math/curve.h"
#include "engine/math/geometry.h"
#include "engine/math/rotation.h"

namespace tambrel {
namespace {

TEST(Rotation, EulerAnglesApplyZThenXThenYLeftHanded) {
    EXPECT_LT(glm::distance(euler(0, 90, 0) * FORWARD, RIGHT), 1e-6f);
    EXPECT_LT(glm::distance(euler(90, 0, 0) * FORWARD, -UP), 1e-6f);
    // Roll takes right to up, pitch up to forward, yaw forward to right.
    EXPECT_LT(glm::distance(euler(90, 90, 90) * RIGHT, RIGHT), 1e-6f);
    // Without the yaw, right goes to up and then stops at forward.
    EXPECT_LT(glm::distance(euler(90, 0, 90) * RIGHT, FORWARD), 1e-6f);
}

TEST(Rotation, EulerAnglesComeBackAlsoAtThePoles) {
    // Angles come back within 0 to 360, so -30 returns as 330.
    EXPECT_LT(glm::distance(eulerDegrees(euler(20, -30, 170)), Vec3(20, 330, 170)), 1e-3f);
    // At a pitch of 90 or -90 yaw and roll turn about the same axis and many triples mean one
    // rotation, so rotations are compared, not angles.
    for (const Quat rotation : {euler(90, 40, 10), euler(-90, 200, 30), euler(180, -90, -90)}) {
        EXPECT_EQ(angleBetween(euler(eulerDegrees(rotation)), rotation), 0);
    }
}

TEST(Rotation, LookRotationFacesItsTargetEvenStraightUp) {
    for (const Vec3 forward : {normalized(Vec3{1, 2, -3}), UP}) {
        EXPECT_LT(glm::distance(lookRotation(forward) * FORWARD, forward), 1e-5f);
    }
}

TEST(Damping, ArrivesWithoutPassingTheTarget) {
    float value = 1;
    float velocity = -100;
    // So fast a start would overshoot within the step, and the result is held at the target. value
    // itself is still 1 afterwards.
    EXPECT_EQ(smoothDamp(value, 0, velocity, 0.45f, 0.1f), 0);
    for (int frame = 0; frame < 120; ++frame) value = smoothDamp(value, 0, velocity, 0.2f, 1 / 60.0f);
    EXPECT_GE(value, 0);
    EXPECT_LT(value, 0.001f);
    // The short way from 350 to 20 leads up through 360, and the result is not wrapped.
    EXPECT_FLOAT_EQ(moveTowardsAngle(350, 20, 15), 365);
}

TEST(Plane3, IsMetOnlyAheadOfARay) {
    // The normal need not have length 1.
    const auto floor = Plane3::through({0, 1, 0}, {0, 5, 0});
    EXPECT_EQ(floor.cast({{2, 3, 0}, -UP}), Vec3(2, 1, 0));
    EXPECT_FALSE(floor.cast({{2, 3, 0}, UP}));
    EXPECT_FALSE(floor.cast({{2, 3, 0}, RIGHT}));
}

TEST(Curve, FollowsItsTangentsAndHoldsItsEnds) {
    const Curve line{{{1, 0, 2, 2}, {3, 4, 2, 2}}};
    EXPECT_FLOAT_EQ(line.evaluate(1.5f), 1);
    EXPECT_EQ(line.evaluate(-5), 0);
    EXPECT_EQ(line.evaluate(9), 4);
    // Flat tangents give 3t² - 2t³: 0.1875 - 0.03125 at 0.25.
    EXPECT_FLOAT_EQ((Curve{{{0, 0}, {1, 1}}}.evaluate(0.25f)), 0.15625f);
}

}  // namespace
}  // namespace tambrel

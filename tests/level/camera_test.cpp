/*
 * Checks the level's camera, from the bare geometry functions up to whole flights steered by
 * simulated touches, wheel and back key. The tests set up a Player, change its script or save
 * before enter() where needed, act, let time pass and compare. Two kinds of value are read: the
 * normalCamera targets, which a drag changes at once, and the pose of the scene camera, which
 * needs time to catch up.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/post_volume.h"
#include "level/camera/camera_geometry.h"
#include "level/menus/game_ui.h"
#include "player.h"

namespace tambrel {
namespace {

// Clear of every element and control.
constexpr Vec2 FREE_POINT{360, 200};

// The pose that is really rendered from, as opposed to the orbit values it is heading for.
Object& eye(const Player& player) {
    return *player->sceneCamera->object();
}

// Puts the marker camGate between the orbit and loneZoom. It overwrites the script's build and
// init hooks, so it has to run before enter() and cannot be combined with other hooks of those
// names.
void routeLoneViewThroughAGate(Player& player) {
    player.script.build = [](FixtureLevel& level) {
        level.levelGO->find("loneZoom#area")->add<CameraZoom>()->zoomOutPathCamera =
            level.addMarker("camGate", {0, 1.15f, -1.2f});
    };
    player.script.init = [](FixtureLevel& level) {
        level.registerZoomArea(nullptr, level.element("camGate"));
    };
}

TEST(CameraGeometry, TheSphereContinuesTheCylinderAndBothInvert) {
    const CameraTuning tuning;
    const Vec3 pivot{0.2f, 0, -0.3f};
    const Polar atLimit{0.7f, tuning.cameraHeightTopLevelLimit, 3};
    // At the height limit both formulas must give the same point, or the camera would jump when it
    // crosses from the cylinder to the sphere.
    EXPECT_TRUE(isZero(polarToTopLevel(atLimit, pivot, tuning) - polarToCartesian(atLimit, pivot)));

    const Polar back = topLevelToPolar(polarToTopLevel({-2, 1.7f, 3}, pivot, tuning), pivot, tuning);
    // Angle, height and distance are packed into a vector so that a single distance covers the
    // error of the three.
    EXPECT_NEAR(glm::distance(Vec3(back.angle, back.height, back.distance), Vec3(-2, 1.7f, 3)), 0, 1e-5f);
    EXPECT_NEAR(eulerDegrees(orbitPose({0, 1.7f, 3}, {}, tuning).rotation).x, 10 + 70 / 3.f, 0.01f);
}

TEST(CameraGeometry, ACurveLegEndsOnItsNextPointAndClimbsEvenly) {
    const std::array stations{Vec3{0, 0, 0}, Vec3{1, 2, 0}, Vec3{1, 9, 1}};
    const std::vector<Vec3> leg = getCatmullRomCurve(0, stations, 0.1f);
    // A step of 0.1 gives ten points without the starting station, so index 9 is the end of the
    // leg and index 4 its middle.
    ASSERT_EQ(leg.size(), 10u);
    EXPECT_TRUE(isZero(leg[9] - stations[1]));
    // Midway the Catmull-Rom weights give x = (9 * 1 - 1) / 16 = 0.5 and z = -1 / 16 = -0.0625.
    // The same weights would give y = (9 * 2 - 9) / 16 = 0.5625; the expected 1 shows that height
    // is interpolated linearly instead.
    EXPECT_TRUE(isZero(leg[4] - Vec3{0.5f, 1, -0.0625f}));
}

TEST(Camera, DraggingOrbitsTheShortWayWithinTheHeightLimits) {
    Player player;
    player.enter();
    float angle = player->normalCameraAngleTarget;
    // A swipe of 360 units turns the target by one radian. Eight of them exceed a full turn of
    // about 6.28, so the stored angle has to wrap at least once, and deltaAngle() measures the
    // step across that seam.
    for (int swipe = 0; swipe < 8; ++swipe) {
        player.drag({100, 200}, {460, 200});
        EXPECT_NEAR(deltaAngle(angle * RAD_TO_DEG, player->normalCameraAngleTarget * RAD_TO_DEG), RAD_TO_DEG,
                    0.1f);
        angle = player->normalCameraAngleTarget;
        EXPECT_LE(std::abs(angle), PI);
    }

    // Dragging up lowers the camera to its limit of 1.3, and dragging back down raises it to 1.7.
    // Neither drag moves sideways, so the last angle still holds.
    player.drag(FREE_POINT, {360, 900});
    player.wait(3);
    EXPECT_NEAR(glm::distance(eye(player).position(), polarToCartesian({angle, 1.3f, 3.65f}, {})), 0, 0.001f);
    player.drag({360, 900}, FREE_POINT);
    EXPECT_EQ(player->normalCameraHeightTarget, 1.7f);
}

TEST(Camera, TheWheelMovesTheOrbitWithinItsLimitsAndACloseUpReturnsToIt) {
    Player player;
    player.enter();
    const auto roll = [&](float notches) {
        Input::queue(InputEvents::Wheel{notches});
        player.wait(3);
    };
    // The rows build on each other. The first two run into the far and near limits; the third
    // starts from 2.4, and six notches of 0.1 lead to 3.
    for (const auto& [notches, distance] : {std::pair{-100.f, 4.45f}, {100, 2.4f}, {-6, 3}}) {
        roll(notches);
        EXPECT_NEAR(player->normalCameraDistance, distance, 0.001f) << notches;
    }

    player.zoomInto("loneZoom");
    // Five notches would bring the orbit from 3 to 2.5, which is inside the limits, so a wheel
    // that leaked through the close-up would show in the check below.
    roll(5);
    player.zoomOut();
    EXPECT_NEAR(player->normalCameraDistance, 3, 0.001f);

    player.enter(LevelOrder::MENU_LEVEL_ID);
    roll(-5);
    EXPECT_NEAR(player->normalCameraDistance, 2.65f, 0.001f);
}

TEST(Camera, AnIntroWaitsFliesItsCurvesAndKeepsTheFingerOut) {
    Player player;
    player.script.build = [](FixtureLevel& level) {
        level.cameraInIntroModeTime = 504;
        // The curve runs over the fraction of the intro that has passed. Equal tangents of 50.4
        // keep it straight, and 50.4 radians over 504 seconds make 0.1 a second.
        level.introCameraAngleAnimation.keys = {{0, PI, 0, 50.4f}, {1, PI + 50.4f, 50.4f, 0}};
        level.introCameraHeightAnimation.keys = {{0, 1.625f}};
        level.introCameraDistanceAnimation.keys = {{0, 3}};
    };
    player.load();
    player.wait(2.4f);
    EXPECT_EQ(eye(player).position(), Vec3{});

    // A tenth of a radian a second. The height is a quarter of the way up the sphere, the pitch an eighth.
    player.wait(2.1f);
    // 4.5 seconds have passed but the angle has grown by just 0.2, or two seconds of flight: the
    // first 2.5 or so are the wait.
    EXPECT_NEAR(player->normalCameraAngle, PI + 0.2f, 0.01f);
    EXPECT_NEAR(eulerDegrees(eye(player).rotation()).x, 10 + 70 / 8.f, 0.01f);

    player.wait(3);
    player.drag(FREE_POINT, {100, 200});
    player.tap("loneZoom");
    EXPECT_TRUE(player->isCamInIntroMode());
    EXPECT_EQ(player->normalCameraAngleTarget, PI);
    EXPECT_FALSE(player->cameraZoomed);
}

TEST(Camera, TheBackgroundIsSharpInACloseUpAndSoftFromTheOrbit) {
    Player player;
    PostVolume* volume = nullptr;
    // The hook sets `volume` while the level is being built, so the pointer may be used only after
    // enter(). The optional must hold a value before the checks read through it.
    player.script.build = [&](FixtureLevel& level) {
        volume = level.scene().find("PostMedium")->add<PostVolume>();
        volume->depthOfField.emplace();
    };
    player.enter();
    player.tap("loneZoom");
    player.wait(0.5f);
    EXPECT_NEAR(volume->depthOfField->focalLength, 15, 0.01f);
    player.wait(1);
    player.tap(player->gameUI->NormalMode_Back);
    player.wait(0.5f);
    // The tolerance is wide because the blur may still be on its way back after half a second.
    EXPECT_NEAR(volume->depthOfField->focalLength, 30, 1.1f);
}

TEST(Camera, OnePressOfTheBackKeyLeavesByWayOfThePathCamera) {
    Player player;
    routeLoneViewThroughAGate(player);
    player.enter();
    player.tap("loneZoom");
    player.wait(6);
    // The long hold may lead no further than the gate. The rest of the way out has to follow
    // without another press.
    player.holdBackKey(6);
    EXPECT_EQ(player->currentZoomCamera, player->element("camGate"));
    player.waitUntil([&] { return !player->cameraZoomed; });
}

TEST(Camera, ARestrictedOrbitTurnsOneWayUntilItSnaps) {
    Player player;
    player.enter();
    player->normalCameraAngleTarget = 0;
    player->setCameraRestrictions(MoveRestriction{DirectionRestriction::OnlyLeft, 1});

    // The sideways part points the forbidden way and is dropped, while the vertical part still
    // counts.
    player.drag(FREE_POINT, {100, 400});
    EXPECT_EQ(player->normalCameraAngleTarget, 0);
    EXPECT_EQ(player->normalCameraHeightTarget, 1.6f);
    // At 360 units a radian, 690 units would turn the orbit by about 1.9; it stops at the
    // restriction's angle of 1 and snaps there.
    player.drag({10, 200}, {700, 200}, 30);
    EXPECT_EQ(player->normalCameraAngleTarget, 1);
    EXPECT_TRUE(player->isRestrictedCameraSnapped());
}

TEST(Camera, LeavesACloseUpWithoutAJumpAndEndsOnTheOrbit) {
    // One height lies below the orbit's lowest 1.3 and the other above its highest 1.7, so in both
    // cases the way back starts from a pose the orbit itself cannot take.
    for (const float height : {1.15f, 1.8f}) {
        Player player;
        player.enter();
        player->element("camLone")->object()->setPose({{-0.3f, height, -0.6f}, euler(25, 30, 5)});
        player.zoomInto("loneZoom");
        player.wait(2);
        EXPECT_FALSE(player->element("loneZoom")->usable);
        EXPECT_LT(angleBetween(eye(player).rotation(), euler(25, 30, 5)), 0.5f);

        // Too small a pinch to leave. The pose is recorded after it, so whatever the pinch did to
        // the view is not mistaken for a jump.
        player.pinch(40);
        ASSERT_TRUE(player->cameraZoomed);
        const Pose before = eye(player).pose();
        player.holdBackKey();
        EXPECT_LT(glm::distance(eye(player).position(), before.position), 0.02f);
        EXPECT_LT(angleBetween(eye(player).rotation(), before.rotation), 4);
        EXPECT_TRUE(player->element("loneZoom")->usable);
        EXPECT_FALSE(player->gameUI->NormalMode_Back->object()->activeSelf());

        player.wait(6);
        const Polar place = topLevelToPolar(eye(player).position(), {}, player.level());
        EXPECT_NEAR(place.distance, 3.65f, 0.01f);
        // The close-up looks along a yaw of 30 degrees, so the orbit is rejoined on the opposite
        // side, at 30 + 180 = 210. deltaAngle() also accepts the same direction given as -150.
        EXPECT_NEAR(deltaAngle(place.angle * RAD_TO_DEG, 210), 0, 1);
    }
}

TEST(Camera, APathCameraIsPassedOnTheWayInAndOut) {
    Player player;
    routeLoneViewThroughAGate(player);
    player.enter();

    player.tap("loneZoom");
    EXPECT_EQ(player->currentZoomCamera, player->element("camGate"));
    player.wait(4);
    EXPECT_EQ(player->currentZoomElement, player->element("loneZoom"));
    player.pinch(100);
    EXPECT_EQ(player->currentZoomCamera, player->element("camGate"));
    player.wait(1.2f);
    EXPECT_FALSE(player->cameraZoomed);
}

TEST(Camera, AFlightThatIsCutShortDoesNotHijackTheNext) {
    Player player;
    routeLoneViewThroughAGate(player);
    player.enter();

    player.tap("loneZoom");
    // Leaves while the flight by way of the gate is under way. What remains of that flight must
    // not put loneZoom back as the current element later.
    player.zoomOut();
    player.zoomInto("catsZoom");
    EXPECT_EQ(player->currentZoomElement, player->element("catsZoom"));
}

TEST(Camera, AChildIsNotLeftAtAPathCamera) {
    Player player;
    routeLoneViewThroughAGate(player);
    player.save().settings.kidsMode = true;
    player.enter();

    player.tap("loneZoom");
    player.wait(4);
    player.tap("alien_9");
    player.wait(3);
    // Unlike after an ordinary exit, the area stays unusable here, its cat having been taken. The
    // camera must have gone on past the gate by itself.
    EXPECT_FALSE(player->cameraZoomed || player->element("loneZoom")->usable);
}

TEST(Camera, FliesACurveThroughItsPathCameras) {
    Player player;
    player.script.build = [](FixtureLevel& level) { level.addMarker("camHigh", {-0.2f, 2, -1}); };
    player.enter();
    player.zoomInto("catsZoom");

    player->switchZoomCamera(
        {player->element("camCats"), player->element("camHigh"), player->element("camVault")});
    float highest = 0;
    player.waitUntil([&] {
        // Sampled while waiting, since the top of the curve is passed in flight. It must come
        // close to camHigh's height of 2, which shows that the flight goes through that station
        // and does not cut the corner.
        highest = std::max(highest, eye(player).position().y);
        return player->hasArrivedAtZoom();
    });
    EXPECT_NEAR(highest, 2, 0.03f);
    EXPECT_TRUE(player->element("catsZoom")->usable && !player->element("vaultZoom")->usable);
    EXPECT_TRUE(player->findQuest("camVault")->finished);
}

}  // namespace
}  // namespace tambrel

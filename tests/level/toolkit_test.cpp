/*
 * Moves a simulated finger over a part named knob and checks how the level's dragging and turning
 * helpers make it follow. A test enters through one of the enterWith methods, which build a slide,
 * a wheel or a forked track and take the script that calls a helper. grab, pull and circle then
 * make the gesture. The script has to be set before the level is entered, and what it captures by
 * reference can change between gestures.
 */
#include <gmock/gmock.h>

#include "player.h"

namespace tambrel {
namespace {

constexpr float NEAR = 0.002f;
// A free strip below the fixture's own parts.
constexpr Vec3 BENCH{0, 0.2f, 0};
// Parts are thin, so that they are touched in the plane of their tracks.
constexpr Vec3 KNOB_SIZE{0.06f, 0.06f, 0.0001f};

class Toolkit : public testing::Test {
protected:
    Vec2 at(float x, float y = 0) { return player->screenPointOf(BENCH + Vec3{x, y, 0}); }
    Element* knob() { return player->element("knob"); }
    AnimatedElement* part() { return player->part("knob"); }

    void expectKnobAt(float x, float y = 0) {
        EXPECT_NEAR(knob()->position().x, BENCH.x + x, NEAR);
        EXPECT_NEAR(knob()->position().y, BENCH.y + y, NEAR);
    }

    // Off the knob's centre, as a finger is.
    void grab(float x, float y = 0) {
        player.press(at(x + 0.01f, y));
        player.frames();
    }
    // Adds the same 0.01 as grab, so `x` is where the knob's centre should end, not where the
    // finger goes.
    void pull(float x, float y = 0, int steps = 10) { player.moveTo(at(x + 0.01f, y), steps); }

    // Outside a close-up a drag would also turn the view.
    void enter(std::function<void(FixtureLevel&)> script) {
        player.script.processEvent = script;
        player.enter();
        player->preventNonArCamMovement = true;
    }

    // The slide is 0.2 long, so an offset of 0.05 is a `current` of 0.25.
    void enterWithSlide(std::function<void(FixtureLevel&)> script) {
        player.script.build = [](FixtureLevel& level) {
            level.addSlide(level.addBox("knob", BENCH, KNOB_SIZE), {0.2f, 0, 0});
        };
        enter(script);
    }

    // The box is 0.2 wide, which puts its rim 0.1 from the axis and makes a quarter turn 0.05 * PI
    // of rim.
    void enterWithWheel(Vec3 axis, std::function<void(FixtureLevel&)> script) {
        player.script.build = [=](FixtureLevel& level) {
            level.addTurn(level.addBox("knob", BENCH, Vec3{0.2f}), axis);
        };
        enter(script);
    }

    // A T: west, fork and east in a row, and north above the fork. The knob starts in the west.
    void enterWithTrack(std::function<void(FixtureLevel&)> script) {
        player.script.build = [](FixtureLevel& level) {
            level.addMarker("west", BENCH + Vec3{-0.2f, 0, 0});
            level.addMarker("fork", BENCH);
            level.addMarker("east", BENCH + Vec3{0.2f, 0, 0});
            level.addMarker("north", BENCH + Vec3{0, 0.15f, 0});
            level.addBox("knob", BENCH + Vec3{-0.2f, 0, 0}, KNOB_SIZE);
            level.addBox("wall", BENCH + Vec3{0.15f, 0, 0}, Vec3{0.02f});
        };
        // The markers exist only once the level is built, so scripts must read these members when
        // they run, not copy them beforehand.
        player.script.init = [this](FixtureLevel& level) {
            west = level.element("west");
            fork = level.element("fork");
            east = level.element("east");
            north = level.element("north");
            lines = {{west, fork}, {north, fork}, {fork, east}};
        };
        enter(script);
    }

    // Counterclockwise from the right, `radius` pixels from the knob.
    void circle(float degrees, float radius = 25) {
        // Read once before the press, so the circle stays put. A half turn goes in steps of 15
        // degrees.
        const Vec2 centre = player.pointOf("knob");
        player.press(centre + Vec2{radius, 0});
        for (int step = 1; step <= 12; ++step)
            player.moveTo(centre + Level::rotatePoint({radius, 0}, degrees * step / 12), 1);
        player.release();
    }

    Player player;
    Element *west, *fork, *east, *north;
    std::vector<Segment> lines;
};

TEST_F(Toolkit, ASliderFollowsTheFingerFromWhereItWasTakenAndStopsAtItsEnds) {
    enterWithSlide([this](Level& level) { level.dragLinear(part()); });
    grab(0);
    EXPECT_NEAR(part()->current, 0, NEAR);
    pull(0.05f, 0.1f);
    EXPECT_NEAR(part()->current, 0.25f, 0.02f);
    pull(0.4f);
    EXPECT_EQ(part()->current, 1);
    pull(-0.1f);
    EXPECT_EQ(part()->current, 0);
    pull(0.1f);
    player.release();
    expectKnobAt(0.1f);

    // The finger lands at 0.08, on a knob that reaches from 0.07 to 0.13, and the knob must not
    // jump to it.
    grab(0.07f);
    expectKnobAt(0.1f);
}

// A way no longer than 1e-5 has no direction to follow: the part held on it stays on the way's start.
TEST_F(Toolkit, APartDraggedAlongNoWayStaysOnItsStart) {
    for (const float length : {0.0f, 0.000005f, 0.00001f}) {
        const Vec3 start = BENCH + Vec3{0.05f, 0, 0};
        // The way starts 0.05 from where the slide rests, so the knob is moved there while
        // `current` stays 0.
        enterWithSlide([&](Level& level) { level.dragFromTo(part(), 0, start, start + Vec3{length, 0, 0}); });
        grab(0);
        pull(0.1f);
        expectKnobAt(0.05f);
        EXPECT_EQ(part()->current, 0) << length;
        player.release();
    }
}

TEST_F(Toolkit, AGestureThatTheScriptCutShortDoesNotJoltTheNext) {
    enterWithSlide([this](Level& level) { level.dragLinear(part()); });
    grab(0.01f);
    pull(0.11f);
    // Without focus the script gets no release on the part. If the old grip, 0.02 right of the
    // centre, were kept, the next touch at 0.08 would throw the knob to 0.06.
    player->focused = nullptr;
    player.release();

    grab(0.07f);
    expectKnobAt(0.1f);
}

TEST_F(Toolkit, APartSnapsOnceWhenItIsLetGoPastTheThreshold) {
    int snaps = 0;
    enterWithSlide([&](Level& level) { snaps += level.dragSnapToEnd(part(), 0.6f); });
    // The knob is let go at 0.1 of 0.2, a `current` of 0.5 and under the threshold.
    player.drag(at(0.01f), at(0.11f));
    player.wait(1);
    expectKnobAt(0.1f);

    grab(0.1f);
    // This is 0.75 of the way, past the threshold, yet nothing may snap while the finger holds on.
    pull(0.15f);
    EXPECT_EQ(snaps, 0);
    player.release();
    player.wait(1);
    EXPECT_EQ(snaps, 1);
    EXPECT_EQ(part()->current, 1);
    EXPECT_FALSE(part()->usable);
}

TEST_F(Toolkit, ADialTurnsWithACirclingFingerOutsideItsDeadZone) {
    float speed = 1;
    float deadZone = 0;
    // Speed and dead zone are captured by reference, so the running script takes up the changes
    // made below.
    enterWithWheel(FORWARD, [&](Level& level) { level.rotateAbove(part(), speed, deadZone); });
    circle(180);
    EXPECT_NEAR(part()->current, 0.5f, NEAR);
    speed = -1;
    circle(90);
    EXPECT_NEAR(part()->current, 0.25f, NEAR);

    // 25 pixels are about 0.095 at this distance.
    deadZone = 0.11f;
    circle(90);
    EXPECT_NEAR(part()->current, 0.25f, NEAR);
    deadZone = 0.08f;
    // A circular part wraps: 0.25 less half a turn is -0.25, which becomes 0.75.
    part()->circular = true;
    circle(180);
    EXPECT_NEAR(part()->current, 0.75f, NEAR);
}

TEST_F(Toolkit, AWheelSeenFromTheSideTurnsWithItsRim) {
    enterWithWheel(UP, [this](Level& level) { level.rotate(part(), UP); });
    player.drag(at(0), at(0, 0.15f));
    EXPECT_NEAR(part()->current, 0, NEAR);

    // The near rim of a wheel that turns about the up axis moves to the left.
    player.drag(at(0), at(-0.05f * PI));
    EXPECT_NEAR(part()->current, 0.25f, NEAR);
    player.drag(at(0), at(0.025f * PI));
    EXPECT_NEAR(part()->current, 0.125f, NEAR);
}

TEST_F(Toolkit, ATurnedPartSnapsLikeADraggedOne) {
    int snaps = 0;
    // The first quarter leaves `current` at 0.25, under the threshold of 0.4, and the second takes
    // it to 0.5. Resetting the count lets each round check its own snaps.
    const auto expectSnapAtSecond = [&](auto quarterTurn) {
        for (const int expected : {0, 1}) {
            quarterTurn();
            player.wait(1);
            EXPECT_EQ(std::exchange(snaps, 0), expected);
        }
        EXPECT_EQ(part()->current, 1);
    };
    enterWithWheel(FORWARD, [&](Level& level) { snaps += level.rotateAboveSnapToEnd(part(), -1, 0.4f); });
    expectSnapAtSecond([&] { circle(-90); });
    // The drag covers an eighth of the rim, which speed 2 doubles to a quarter turn.
    enterWithWheel(UP, [&](Level& level) { snaps += level.rotateFacingSnapToEnd(part(), UP, 2, 0.4f); });
    expectSnapAtSecond([&] { player.drag(at(0), at(-0.025f * PI)); });
}

TEST_F(Toolkit, RotateCirclesBackwardsAboutAnAxisThatPointsAtTheCamera) {
    enterWithWheel(FORWARD, [this](Level& level) { level.rotate(part(), -FORWARD); });
    circle(-90);
    EXPECT_NEAR(part()->current, 0.25f, NEAR);
}

TEST_F(Toolkit, ASliderChangesLinesOnlyAtAJunction) {
    enterWithTrack([this](Level& level) { level.dragAlongConnectedLines(knob(), lines); });
    grab(-0.2f);
    pull(-0.1f, 0.1f);
    expectKnobAt(-0.1f);
    pull(0);
    pull(0, 0.3f, 30);
    expectKnobAt(0, 0.15f);
    pull(0);
    pull(0.3f, 0, 30);
    expectKnobAt(0.2f);
}

TEST_F(Toolkit, ASliderKeepsItsSpeedLimitAndStopsShortOfAnObstacle) {
    enterWithTrack([this](Level& level) {
        level.dragAlongConnectedLines(knob(), lines, {}, 0.005f, true, 0.008f, 0.3f);
    });
    grab(-0.2f);
    // The finger gets there in one step, so the limit of 0.005 a frame decides: 20 frames make
    // 0.1.
    pull(0.2f, 0, 1);
    player.frames(19);
    expectKnobAt(-0.1f);
    player.wait(2);
    // The wall's near face is at 0.15 - 0.01, and 0.008 is the gap given to the helper. NEAR would
    // be too coarse to show the last term.
    EXPECT_NEAR(knob()->position().x, 0.15f - 0.01f - 0.008f - 0.0001f, 0.00005f);
}

TEST_F(Toolkit, AScriptPushesASliderAlongTheLines) {
    enterWithTrack({});
    const auto push = [&](Vec3 dir, bool smooth = false) {
        player->MoveOnConnectedLinesWithCustomDir(knob(), lines, dir, 0.005f, false, 0.008f, smooth);
    };
    push({0.05f, 0.3f, 0});
    expectKnobAt(-0.15f);
    push(UP);
    expectKnobAt(-0.15f);
    // Sixty smoothed pushes together cover 0.05, while the one plain push after them covers 0.1
    // and ends at the fork.
    for (int frame = 0; frame < 60; ++frame) push(RIGHT, true);
    expectKnobAt(-0.1f);
    push(RIGHT);
    expectKnobAt(0);
    push(UP * 0.1f);
    expectKnobAt(0, 0.1f);
}

TEST_F(Toolkit, AMoverIsLeftWithTheNearestMarkerAndGlidesThere) {
    enterWithTrack([this](Level& level) {
        level.dragAlongPointList(knob(), {west, fork, north}, FORWARD, {}, INFINITE, 0.3f);
    });
    grab(-0.2f);
    // West and fork are 0.2 apart, so the choice between them changes at -0.1.
    pull(-0.14f);
    player.release();
    EXPECT_EQ(knob()->object()->parent(), west->object());
    player.wait(1);
    expectKnobAt(-0.2f);

    grab(-0.2f);
    pull(-0.06f);
    player.release();
    EXPECT_EQ(knob()->object()->parent(), fork->object());
    // Six frames cover half of the 0.06 to the fork, which catches the glide under way.
    player.frames(6);
    expectKnobAt(-0.03f);
}

TEST_F(Toolkit, AMoverChangesBranchByWayOfTheRootAndShunsTakenMarkers) {
    enterWithTrack([this](Level& level) {
        const PointGraph graph{{west, {fork}}, {fork, {west, east, north}}, {east, {fork}}, {north, {fork}}};
        level.dragAlongPointNetwork(knob(), graph, FORWARD, {east});
    });
    grab(-0.2f);
    pull(-0.05f);
    // One step takes the finger to the north branch while the knob is still in the west. The knob
    // needs a frame to reach the fork and another to go up.
    pull(0, 0.05f, 1);
    expectKnobAt(0);
    player.frames();
    expectKnobAt(0, 0.05f);
    pull(0);
    pull(0.2f);
    expectKnobAt(0);
}

}  // namespace
}  // namespace tambrel

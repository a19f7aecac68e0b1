#include "dev/aim.h"

#include <gmock/gmock.h>

#include "dev/session.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "fixture_level.h"

namespace tambrel::dev {
namespace {

// As the aim measures a finger, 48 pixels across less a little for the measure.
constexpr float FINGER_RADIUS = 21.5f;
// From the aim to the release of a play-through's tap, at its slowest.
constexpr float TAP_SECONDS = 0.3f;
// What the close-up of "loneZoom" looks at, from 0.7 away: a unit there is 2500 pixels.
constexpr Vec3 STAGE{0, 1.15f, 0};
// Upright in front of the middle of "loneZoom" and as tall as it, some ten pixels wide from the orbit.
constexpr Vec3 FROND_PLACE{0, 1.15f, -0.08f};
constexpr Vec3 FROND_SIZE{0.02f, 0.3f, 0.006f};

// Where a finger could land round the point, on rings about it.
std::vector<Vec2> fingerAt(Vec2 point) {
    std::vector<Vec2> disc{point};
    for (const float radius : {FINGER_RADIUS / 2, FINGER_RADIUS}) {
        for (int i = 0; i < 12; ++i)
            disc.push_back(point + radius * Vec2{std::cos(PI * i / 6), std::sin(PI * i / 6)});
    }
    return disc;
}

// A thin part that sways to and fro by `sway` from where it stands, playing from the start. One that stops
// touches stands before a large gem, to be tapped in the close-up of "loneZoom".
void defineLevelWithSwayer(Vec3 place, Vec3 size, float sway, bool stopsTouches) {
    Scenes::define("Level" + std::to_string(FixtureLevel::ID), [=](Scene& scene) {
        FixtureLevel::build(scene, FixtureLevel::ID,
                            {.build =
                                 [=](FixtureLevel& level) {
                                     Object* swayer = level.addBox("swayer", place, size);
                                     swayer->get<BoxCollider>()->enabled = stopsTouches;
                                     level.addSway(swayer, {sway, 0, 0});
                                     if (stopsTouches) level.addBox("gem", STAGE, Vec3{0.08f});
                                 },
                             .init = [](FixtureLevel& level) { level.playLoop(level.part("swayer")); }});
    });
}

// A frond that stops no touch stands or sways across the middle of a zoom area. A tap whose finger meets it
// in the game's id picture as it lifts opens nothing, so wherever the aim is asked, a finger there meets the
// area alone until the release.
TEST(Aim, KeepsAFingerOnAZoomAreaClearOfWhatCrossesItUntilTheRelease) {
    for (const float sway : {0.0f, 0.04f}) {
        defineLevelWithSwayer(FROND_PLACE, FROND_SIZE, sway, false);
        Session session({.levelId = FixtureLevel::ID, .fps = 30});
        session.start();
        session.settle();
        Level& level = session.level();
        Element& area = elementNamed(level, "loneZoom");

        // The frond moves some 90 pixels a second at the middle of its sway, and the aim is asked at phases
        // of it a little apart.
        for (int round = 0; round < 9; ++round) {
            const Aim aim = aimAt(level, area);
            ASSERT_TRUE(aim.point) << aim.refusal;
            for (float waited = 0; waited <= TAP_SECONDS; waited += session.frameTime()) {
                for (const Vec2 finger : fingerAt(*aim.point)) {
                    EXPECT_TRUE(level.showsZoomArea(&area, finger))
                        << "sway " << sway << ", round " << round << ", after " << waited << " s, at "
                        << finger.x << ", " << finger.y << " of " << aim.point->x << ", " << aim.point->y;
                }
                session.step();
            }
            session.wait(0.1f);
        }
    }
}

// A bar with a collider of its own sways across the middle of the gem, and would take a touch that it comes
// to cover before the release.
TEST(Aim, KeepsATapOffWhereAMovingPartWouldTakeItBeforeTheRelease) {
    defineLevelWithSwayer(STAGE + Vec3{0, 0, -0.05f}, {0.006f, 0.1f, 0.006f}, 0.012f, true);
    Session session({.levelId = FixtureLevel::ID, .fps = 30});
    session.start();
    session.settle();
    Level& level = session.level();
    level.switchZoomCamera(&elementNamed(level, "camLone"));
    session.settle();
    Element& gem = elementNamed(level, "gem");

    for (int round = 0; round < 9; ++round) {
        const Aim aim = aimAt(level, gem);
        ASSERT_TRUE(aim.point) << aim.refusal;
        for (float waited = 0; waited <= TAP_SECONDS; waited += session.frameTime()) {
            EXPECT_EQ(level.ownerOf(level.pickAt(*aim.point).element), &gem)
                << "round " << round << ", after " << waited << " s, at " << aim.point->x;
            session.step();
        }
        session.wait(0.1f);
    }
}

}  // namespace
}  // namespace tambrel::dev

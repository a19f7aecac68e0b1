/*
 * Checks that a Monkey's play reaches close-ups, drags and menus and throws on a transform that is
 * not finite, and that the playable levels are just the catalogue's scenes.
 */
#include "dev/monkey.h"

#include <gmock/gmock.h>

#include "dev/play.h"

namespace tambrel::dev {
namespace {

TEST(Monkey, GetsAboutAndNoticesATransformThatIsNotFinite) {
    Session session({.levelId = 5});
    Monkey monkey(session, 1);
    const Monkey::Tally& tally = monkey.tally();
    // Ends as soon as all three tallies are above nought, or after 20 rounds of play(1000).
    for (int round = 0; round < 20 && !(tally.closeUps && tally.drags && tally.menus); ++round) {
        session.start();
        monkey.play(1000);
    }
    EXPECT_TRUE(tally.closeUps && tally.drags && tally.menus);

    const auto isNoticed = [&](const std::string& name) {
        EXPECT_THAT([&] { monkey.play(1); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(name + " is not finite")));
    };
    session.start();
    session.level().scene().create("lost")->setLocalScale(Vec3{NAN});
    isNoticed("lost");
    session.start();
    session.level().scene().create("far")->setLocalPosition({0, -INFINITY, 0});
    isNoticed("far");
}

// The build gives a monkey to each scene that has a play-through.
TEST(Monkey, HasEverySceneOfTheCatalogueToPlayIn) {
    std::vector<int> scenes = catalogueScenes();
    // Vectors are compared in order, so playableLevels() has to come in ascending order by itself.
    std::ranges::sort(scenes);
    EXPECT_EQ(scenes, playableLevels());
}

}  // namespace
}  // namespace tambrel::dev

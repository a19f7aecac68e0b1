#include "dev/monkey.h"

#include <gmock/gmock.h>

namespace tambrel::dev {
namespace {

TEST(Monkey, GetsAboutAndNoticesATransformThatIsNotFinite) {
    Session session({.levelId = 5});
    Monkey monkey(session, 1);
    const Monkey::Tally& tally = monkey.tally();
    for (int round = 0; round < 20 && !(tally.closeUps && tally.drags && tally.menus); ++round) {
        session.start();
        monkey.play(1000);
    }
    EXPECT_TRUE(tally.closeUps && tally.drags && tally.menus);

    session.start();
    session.level().scene().create("lost")->setLocalScale(Vec3{NAN});
    EXPECT_THAT([&] { monkey.play(1); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("lost is not finite")));
}

}  // namespace
}  // namespace tambrel::dev

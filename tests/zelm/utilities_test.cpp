/*
 * Checks four small helpers: a seeded random generator, a list of input blocks, a field-of-view
 * adjustment and a component that turns towards the main camera.
 */
#include <climits>

#include "engine/scene/scene.h"
#include "zelm/camera_fov_adjuster.h"
#include "zelm/input_block.h"
#include "zelm/look_at_camera.h"
#include "zelm/srand.h"

namespace tambrel::ZelmUtils {
namespace {

Srand seeded(int seed) {
    Srand srand;
    Srand::init(srand, seed);
    return srand;
}

TEST(Srand, GivesItsKnownSequenceAndEmptyRangesUseNoSample) {
    Srand srand = seeded(0);
    EXPECT_EQ(Srand::next(srand), 1559595546);
    // Empty and single-value ranges return without drawing, so the next draw is still the second
    // sample.
    EXPECT_EQ(Srand::next(srand, -1), 0);
    EXPECT_EQ(Srand::next(srand, 5, 3), 0);
    EXPECT_EQ(Srand::next(srand, 7, 7), 7);
    EXPECT_EQ(Srand::next(srand), 1755192844);
    EXPECT_EQ(Srand::next(srand), 1649316166);

    EXPECT_EQ(seeded(5).seedArray, seeded(-5).seedArray);
    // INT_MIN has no positive counterpart in an int, so it shares the state of INT_MAX.
    EXPECT_EQ(seeded(INT_MIN).seedArray, seeded(INT_MAX).seedArray);
}

TEST(Srand, ScalesSamplesToRanges) {
    Srand srand = seeded(0);
    // The first two samples are about 0.7262 and 0.8173 of INT_MAX: 726.2 is cut to 726, and 81 −
    // 100 is -19.
    EXPECT_EQ(Srand::next(srand, 1000), 726);
    EXPECT_EQ(Srand::next(srand, -100, 0), -19);

    // The second sample is even, so the first counts downwards from the middle.
    srand = seeded(0);
    EXPECT_NEAR(Srand::next(srand, INT_MIN, INT_MAX), -1559595546, 3);
    for (int i = 0; i < 200; ++i)
        EXPECT_THAT(Srand::nextDouble(srand), testing::AllOf(testing::Ge(0), testing::Lt(1)));
}

TEST(InputBlock, UnblockingRemovesTheSourcesLatestMatch) {
    std::vector<InputBlock> blocks;
    EXPECT_FALSE(InputBlock::isInputBlocked(blocks, 0));
    InputBlock::blockInput(blocks, 3, "menu");
    InputBlock::blockInput(blocks, 1, "menu");
    InputBlock::blockInput(blocks, 5, "fade");
    // The numbers are bit sets, and a single block must hold all the bits asked for: 3, 1 and 5
    // each lack part of 6.
    EXPECT_FALSE(InputBlock::isInputBlocked(blocks, 6));

    // This takes the menu's 1, the later of its two blocks with that bit. The 4 matches no menu
    // block, and the next 1 takes the menu's 3. That leaves the fade's 5, which lacks 2 but holds
    // 4.
    InputBlock::unblockInput(blocks, 1, "menu");
    InputBlock::unblockInput(blocks, 4, "menu");
    EXPECT_TRUE(InputBlock::isInputBlocked(blocks, 2));
    InputBlock::unblockInput(blocks, 1, "menu");
    EXPECT_FALSE(InputBlock::isInputBlocked(blocks, 2));
    EXPECT_TRUE(InputBlock::isInputBlocked(blocks, 4));
}

TEST(CameraFovAdjuster, OnlyANarrowerScreenWidensTheVerticalView) {
    Camera camera;
    const float aspect = camera.aspect();
    CameraFovAdjuster::adjust(camera, aspect / 2, 50);
    EXPECT_EQ(camera.fieldOfView, 50);
    // Keeping the width takes tan 30° · √3 = 1 for half the view, thus 45° on each side of the
    // middle.
    CameraFovAdjuster::adjust(camera, aspect * std::sqrt(3.0f), 60);
    EXPECT_NEAR(camera.fieldOfView, 90, 0.001f);
}

TEST(LookAtCamera, FollowsTheMainCameraOrLooksOnce) {
    Scene scene;
    Object* camera = scene.create("camera")->add<Camera>()->object();
    Object* follower = scene.create("follower")->add<LookAtCamera>()->object();
    auto* once = scene.create("once")->add<LookAtCamera>();
    once->lookOnlyOnAwake = true;

    camera->setPosition({5, 0, 0});
    scene.begin();
    scene.update();
    camera->setPosition({0, 0, -5});
    scene.update();
    EXPECT_LT(glm::distance(follower->forward(), -FORWARD), 1e-5f);
    EXPECT_LT(glm::distance(once->object()->forward(), RIGHT), 1e-5f);
}

}  // namespace
}  // namespace tambrel::ZelmUtils

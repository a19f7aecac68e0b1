/*
 * Steps a scene by hand in fixed slices of time and checks particle counts, particle positions and
 * animated poses against values worked out from rates, speeds and keys. Time is static and shared,
 * so the fixture resets it before each test. Tests set up their components first and then call
 * scene.begin(), after which run() advances the clock and updates the scene.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/render/animator.h"
#include "engine/render/particles.h"
#include "engine/scene/scene.h"

namespace tambrel {
namespace {

class Effects : public testing::Test {
protected:
    Effects() { Time::reset(); }

    void run(float seconds) {
        // A power of two is exact in binary, so the sums carry no rounding error and poses can be
        // compared with EXPECT_EQ.
        constexpr float FRAME = 1.0f / 32;
        for (float done = 0; done < seconds; done += FRAME) {
            Time::advance(FRAME);
            scene.update();
        }
    }

    // Declared before object, whose initialiser already uses it.
    Scene scene;
    Object* object = scene.create("effect");
};

TEST_F(Effects, ABurstFliesOnceAndAgainWhenPlayed) {
    auto* parent = object->add<ParticleSystem>();
    auto* puff = scene.create("puff", object)->add<ParticleSystem>();
    puff->playOnAwake = parent->playOnAwake = puff->looping = false;
    puff->duration = 0.25f;
    // No radius and no angle: the particles rise along one line, so the first stands for all
    // seven.
    puff->rate = puff->radius = puff->angle = 0;
    puff->bursts = {{.time = 0, .count = 7}};
    puff->speed = {1, 1};
    puff->gravity = 2;
    object->setLocalScale(Vec3{2});
    scene.begin();

    // The first round shows that nothing plays unasked, the second that a finished burst ends by
    // itself and can be played again. Playing the parent also plays the child.
    for (int round = 0; round < 2; ++round) {
        run(1);
        EXPECT_FALSE(puff->isPlaying());
        parent->play();
        run(0.5f);
        ASSERT_EQ(puff->particleCount(), 7);
        // After 0.5 s the height is 1 * 0.5 - 0.5 * 2 * 0.5² = 0.25, doubled by the parent's
        // scale. In Local mode the parent's scale no longer counts, which leaves 0.25.
        EXPECT_NEAR(puff->billboards()[0].position.y, 0.5f, 0.001f);
    }
    puff->scalingMode = ScalingMode::Local;
    EXPECT_NEAR(puff->billboards()[0].position.y, 0.25f, 0.001f);
}

TEST_F(Effects, AStreamKeepsItsRateStopsAndRestartsOnActivation) {
    auto* smoke = object->add<ParticleSystem>();
    smoke->rate = 100;
    // Starts the stream as full as it will ever be: about 100 alive at 100 a second means each
    // lives about a second.
    smoke->prewarm = true;
    scene.begin();
    EXPECT_NEAR(smoke->particleCount(), 100, 2);
    run(3);
    EXPECT_NEAR(smoke->particleCount(), 100, 2);

    // Stopping ends emission only. Half the particles outlive the next half second, and the system
    // counts as playing until the last has died.
    smoke->stop();
    run(0.5f);
    EXPECT_NEAR(smoke->particleCount(), 50, 2);
    run(1);
    EXPECT_FALSE(smoke->isPlaying());

    object->setActive(false);
    run(0.25f);
    // Activation starts the stream again, prewarmed: without that only about 25 would be alive
    // after a quarter second.
    object->setActive(true);
    run(0.25f);
    EXPECT_NEAR(smoke->particleCount(), 100, 2);
}

TEST_F(Effects, AnAnimatorGoesThroughItsStatesUnwatched) {
    Object* body = scene.create("body", object);
    body->setLocalPosition({0, 5, 0});
    auto* animator = object->add<Animator>();
    const AnimatorTrack sway{
        .target = body, .position = {{0, 0, 0, 0}, {2, 2, 0, 0}}, .relative = true, .linear = true};
    const AnimatorTrack shrink{.target = body, .scale = {{0, 1, 1, 1}, {1, 0, 0, 0}}};
    animator->states = {{.name = "Idle", .loop = true, .tracks = {sway}},
                        {.name = "Dance", .duration = 1, .next = "Idle"},
                        {.name = "Leave", .whenBool = "Warp", .tracks = {shrink}}};
    animator->crossFade = 0.5f;
    animator->startOffset = 0.25f;
    scene.begin();
    // Applies the pose before reading it, and finds the body by name so that it serves the copy as
    // well.
    const auto swayOf = [](Animator* of) {
        of->applyPose();
        return of->object()->find("body")->localPosition();
    };

    run(2.5f);
    // The offset is a fraction of the two second loop: 0.25 * 2 + 2.5 = 3, which wraps to 1. Being
    // relative, the track adds to the resting {0, 5, 0}.
    EXPECT_EQ(swayOf(animator), (Vec3{1, 5, 0}));
    animator->play("Dance");
    run(0.25f);
    // Halfway through the fade, Idle has moved on to 1.25 and Dance, having no tracks, stands at
    // rest: half of 1.25 is 0.625.
    EXPECT_EQ(swayOf(animator), (Vec3{0.625f, 5, 0}));
    run(1.5f);
    EXPECT_EQ(animator->currentState(), "Idle");
    // Dance ended after one second, 0.75 s ago, and Idle began again from its start. The fade of
    // 0.5 s is over.
    EXPECT_EQ(swayOf(animator), (Vec3{0.75f, 5, 0}));

    // The copy's tracks must move the copy's own body, so the original keeps its scale. Leave has
    // no position track, which returns the copy to the resting position even though the original
    // was swaying when copied.
    auto* copy = scene.instantiate(object)->get<Animator>();
    copy->setBool("Warp", true);
    run(2);
    EXPECT_EQ(swayOf(copy), (Vec3{0, 5, 0}));
    EXPECT_EQ(copy->object()->find("body")->localScale(), Vec3{0});
    EXPECT_EQ(body->localScale(), Vec3{1});
}

}  // namespace
}  // namespace tambrel

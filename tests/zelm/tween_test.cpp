/*
 * Tests the tween library by advancing a player in chosen ticks and comparing the values written
 * and the callbacks run. The fixture's callbacks append to one string, which shows what ran, how
 * often and in which order. Its player eases linearly to keep expected values simple, while tweens
 * made without a player use the library's own defaults.
 */
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/scene/scene.h"
#include "support/log_capture.h"
#include "zelm/zelm_tween.h"

namespace tambrel::ZelmTween {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-4f;
}

class Tweens : public testing::Test {
protected:
    Tweens() { player.defaults.easeCurve = EaseCurve::EaseLinear; }

    Callback note(std::string event) {
        return [this, event] { events += event; };
    }

    Scene scene;
    Object* object = scene.create("object");
    Autoplayer player;
    std::string events;
};

// Ticks of 0.375 give 3, 6 and then the end at 8. A negative offset delays the start, a positive
// one skips it, and a tween that stands at 0 starts again on each tick. A ping-pong goes there and
// back within the one second, so 0.25 gives 4 and not 2. An eased 2 is not clamped, hence 16.
TEST_F(Tweens, LoopsAndOffsetsShapeValuesAndCallbacks) {
    // A tween from 0 to 8 over a second, in five ticks: "<" is a start and ">" an end.
    const struct {
        Extras extras;
        float tick;
        std::string events;
    } cases[] = {
        {{}, 0.375f, "<3 6 8>   "},
        {{}, 0, "<0 <0 <0 <0 <0 "},
        {{.offset = -0.5f}, 0.375f, "0 <2 5 8>  "},
        {{.offset = 0.5f}, 0.25f, "6 8>    "},
        {{.loop = Loop::Repeat}, 0.375f, "<3 6 <1> 4 7 "},
        {{.loop = Loop::PingPongOnce}, 0.25f, "<4 8 4 0>  "},
        {{.loop = Loop::PingPongRepeat}, 0.375f, "<6 4 <2> 8 2 "},
        {{.easeFunc = [](float t) { return 2 * t; }}, 0.5f, "<8 16>    "},
    };
    for (const auto& expected : cases) {
        events.clear();
        // A tag of 0 asks for no bits and so matches every tween, which empties the player for the
        // next case.
        removeWithTag(player, 0);
        const auto tween = tweenFloat(player, 0, 8, 1, {expected.extras, note(">")});
        tween->onStart = note("<");
        tween->onEval = [this](float value) { events += std::to_string(roundToInt(value)); };
        for (int tick = 0; tick < 5; ++tick, events += ' ') autoplay(player, expected.tick);
        EXPECT_EQ(events, expected.events);
    }
}

TEST_F(Tweens, ATimerIgnoresTheDefaultsNeverStartsAndTakesTheFrameTime) {
    // Had the timer taken these, it would repeat, wait out five seconds and be removed by tag 4
    // below.
    player.defaults = {Loop::Repeat, EaseCurve::Physical, nullptr, -5.0f, 4u};
    tweenTime(player, 0.1f, note("end"))->onStart = note("start");
    removeWithTag(player, 4);

    Time::advance(0.06f);
    autoplay(player);
    EXPECT_EQ(events, "");
    autoplay(player);
    EXPECT_EQ(events, "end");
    EXPECT_THAT(player.tweens, IsEmpty());
    Time::reset();
}

TEST_F(Tweens, NoDurationEndsAtOnce) {
    // Dividing by a zero duration gives no usable value, so even a tick of 0 has to write the
    // target and end.
    tweenScaleX(player, object, 3, 0, note("end"));
    autoplay(player, 0);
    EXPECT_EQ(object->localScale().x, 3);
    EXPECT_EQ(events, "end");
}

// The first tick ends the first tween. What its callback makes and what it chains advance from the
// second tick, in that order. The group made with true waits for the deep chain too; the other
// ends with the first tween, after its callback.
TEST_F(Tweens, ChainsAndNewTweensWaitForTheNextTickAndGroupsEndLast) {
    const SharedTween first = tweenTime(player, 1, [&] {
        events += "first ";
        tweenTime(player, 1, note("made "));
    });
    first->chains.push_back(tweenFloat(0, 1, 1, note("chained ")));
    first->chains[0]->chains.push_back(tweenFloat(0, 1, 1, note("deep ")));
    tweenGroup(player, note("(all) "), true, {first});
    tweenGroup(player, note("(one) "), false, {first});

    for (int tick = 0; tick < 3; ++tick, events += "| ") autoplay(player, 1);
    EXPECT_EQ(events, "first (one) | made chained | deep (all) | ");
    EXPECT_THAT(player.groups, IsEmpty());
}

// 1 and 2 each hold one of the two bits of 3 and stay, while 3 and 7 hold both and go. The group
// had members among the removed, and it stays silent as well.
TEST_F(Tweens, RemovalByTagNeedsEveryBitAndIsSilent) {
    for (unsigned tags : {1, 2, 3, 7}) tweenTime(player, 1, tags, note(std::to_string(tags)));
    tweenGroup(player, note("group"), false, player.tweens);
    removeWithTag(player, 3);
    autoplay(player, 1);
    EXPECT_EQ(events, "12");
}

TEST_F(Tweens, ACallbackMayRemoveEarlierAndLaterTweensAndItsOwn) {
    tweenTime(player, 5, 1, note("earlier"));
    // The callback removes its own tween while it runs, along with one before and one after it;
    // the tween it makes comes after the removal and survives.
    tweenTime(player, 1, 1, [&] {
        removeWithTag(player, 1);
        tweenTime(player, 1, 1, note("new "));
    });
    tweenTime(player, 1, 1, note("later"));
    const SharedTween bystander = tweenTime(player, 2, note("bystander "));

    autoplay(player, 1);
    // Removals during the tick must neither skip the bystander nor advance it twice.
    EXPECT_EQ(bystander->elapsed, 1);
    autoplay(player, 1);
    EXPECT_EQ(events, "bystander new ");
    EXPECT_THAT(player.tweens, IsEmpty());
}

TEST_F(Tweens, AFailingCallbackRunsOnlyOnce) {
    tweenTime(player, 1, [] { throw std::runtime_error("broken"); });
    tweenTime(player, 1, note("next"));
    // The exception leaves autoplay, yet the tween must already count as finished, or the second
    // call would throw again.
    EXPECT_THROW(autoplay(player, 1), std::runtime_error);
    autoplay(player, 1);
    EXPECT_EQ(events, "next");
}

TEST_F(Tweens, ALostTargetDropsItsTweenButNotItsChainOrGroup) {
    LogCapture log;
    const auto tween = tweenPos(player, object, UP, 1, note("end"));
    tween->chains.push_back(tweenFloat(0, 1, 1, note("chained")));
    tweenGroup(player, note("group "), false, {tween});
    // The caller's pointer to the material dies with this statement, so the target counts as lost
    // unless the tween keeps it alive, which the expected log rules out.
    tweenCol(player, std::make_shared<Material>(), BLACK, 1, note("end"));
    tweenCanvasGroupAlpha(player, nullptr, 0, 1, note("end"));
    scene.begin();
    scene.destroy(object);
    scene.update();

    autoplay(player, 1);
    autoplay(player, 1);
    // No end callback runs, but the group counts the lost tween as done, and the chained tween
    // ends a tick later.
    EXPECT_EQ(events, "group chained");
    EXPECT_EQ(log.lines, std::vector<std::string>(3, "ZelmTween: tween terminated!!!"));
}

TEST_F(Tweens, ExtrasLieOverThePlayersDefaultsOrTheLibrarys) {
    player.defaults.easeFunc = EaseFunc::EaseInCubic;
    const auto atQuarter = [](const auto& tween) { return eval(*tween, 0.25f).first; };

    // 0.25³ is 0.015625. An explicit null function overrides the player's and leaves its linear
    // curve. Without a player the result is 3 · 0.25² − 2 · 0.25³ = 0.15625.
    EXPECT_FLOAT_EQ(atQuarter(tweenFloat(player, 0, 1, 1)), 0.015625f);
    EXPECT_FLOAT_EQ(atQuarter(tweenFloat(player, 0, 1, 1, Extras{.easeFunc = nullptr})), 0.25f);
    EXPECT_FLOAT_EQ(atQuarter(tweenFloat(0, 1, 1)), 0.15625f);
    EXPECT_EQ(atQuarter(tweenFloatNew(nullptr, 0, 1, 1, {.loop = Loop::Once, .offset = 0, .tags = 0})), 0);
    EXPECT_EQ(player.tweens.size(), 2u);
}

TEST_F(Tweens, ObjectsMoveInWorldOrLocalSpace) {
    Object* parent = scene.create("parent");
    // Under this parent, world x is 10 plus local z, and world z is minus local x: local (1, 2, 3)
    // lies at world (13, 2, -1).
    parent->setPose({{10, 0, 0}, euler(0, 90, 0)});
    const auto halfway = [&](const SharedTween& tween) {
        // Moving the object away first shows that a tween starts from the position found when it
        // was made. The pose is put back afterwards for the next tween.
        object->setLocalPosition({7, 7, 7});
        tween->step(0.5f);
        const Pose pose{object->localPosition(), object->localRotation()};
        object->setLocalPosition({1, 2, 3});
        object->setLocalRotation(NO_ROTATION);
        return pose;
    };
    object->setParent(parent, Keep::LocalPose);
    object->setLocalPosition({1, 2, 3});

    EXPECT_THAT(newY(object, 0), IsNear(Vec3{13, 0, -1}));
    EXPECT_THAT(halfway(tweenLocPos(player, object, {3, 2, 1}, 1)).position, IsNear(Vec3{2, 2, 2}));
    EXPECT_THAT(halfway(tweenPos(player, object, {15, 2, -1}, 1)).position, IsNear(Vec3{1, 2, 4}));
    EXPECT_THAT(halfway(tweenLocPosX(player, object, 5, 1)).position, IsNear(Vec3{3, 2, 3}));
    EXPECT_THAT(halfway(tweenPosX(player, object, 10, 20, 1)).position, IsNear(Vec3{1, 2, 5}));
    EXPECT_NEAR(eulerDegrees(halfway(tweenLocRot(player, object, {0, 120, 0}, 2)).rotation).y, 30, 0.01f);
    // Halfway from 90° to 130° in the world is 110°, which is 20° relative to the parent's 90°.
    EXPECT_NEAR(eulerDegrees(halfway(tweenRot(player, object, euler(0, 130, 0), 1)).rotation).y, 20, 0.01f);

    halfway(tweenScaleZ(player, object, 5, 1));
    EXPECT_THAT(object->localScale(), IsNear(Vec3{1, 1, 3}));
}

TEST_F(Tweens, EachTargetKindStartsFromItsPropertyAndWritesIt) {
    auto* rect = object->add<RectTransform>();
    auto* bent = scene.create("bent")->add<RectTransform>();
    auto* group = object->add<CanvasGroup>();
    auto* image = object->add<Image>();
    auto* label = object->add<Label>();
    const auto material = std::make_shared<Material>();

    tweenAnchorPos(player, rect, {8, 4}, 1);
    // The last point bends the path like the control point of a quadratic curve: half of (0, 8)
    // plus a quarter of (8, 0) is (2, 4).
    tweenAnchorPos(player, bent, {8, 0}, 1, {0, 8});
    tweenSizeDelta(player, rect, {0, 200}, 1);
    tweenCanvasGroupAlpha(player, group, 0, 1);
    tweenCol(player, image, CLEAR, 1);
    tweenCol(player, material, BLACK, 1);
    tweenTMPColor(player, label, BLACK, CLEAR, 1);
    autoplay(player, 0.5f);

    EXPECT_THAT(rect->anchoredPosition(), IsNear(Vec2{4, 2}));
    EXPECT_THAT(bent->anchoredPosition(), IsNear(Vec2{2, 4}));
    EXPECT_THAT(rect->sizeDelta(), IsNear(Vec2{50, 150}));
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    EXPECT_THAT(image->color, IsNear(Color{0.5f}));
    EXPECT_THAT(material->color, IsNear(Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_THAT(label->color, IsNear(Color{0, 0, 0, 0.5f}));
}

TEST_F(Tweens, AFlipGoesBackFromWhereItsSourceIs) {
    const struct {
        Loop loop;
        float elapsed, flipped;
    } cases[] = {{Loop::Once, 0.3f, 0.7f},
                 {Loop::Repeat, 1.25f, 0.75f},
                 {Loop::PingPongOnce, 0.2f, 0.3f},
                 {Loop::PingPongOnce, 0.9f, 0.6f}};
    for (const auto& [loop, elapsed, flipped] : cases) {
        const auto source = tweenFloat(2, 6, 1, Extras{.loop = loop, .offset = elapsed});
        // The flip runs from 6 to 2, so to begin at the same value it starts at 1 − 0.3 = 0.7. A
        // ping-pong also swaps its legs: 0.5 − 0.2 = 0.3 on the way out, 1.5 − 0.9 = 0.6 on the
        // way back.
        const auto flip = tweenFlip(source, false);
        EXPECT_NEAR(flip->elapsed, flipped, 1e-6f);
        EXPECT_NEAR(eval(*flip, 0).first, eval(*source, 0).first, 1e-5f);
        EXPECT_EQ(eval(*tweenFlip(source, true), 0).first, 6);
    }
}

TEST_F(Tweens, ACopyIsFreeAndHasNoCallbacksOrChains) {
    const auto source = tweenCol(player, WHITE, BLACK, 1, {Extras{.offset = 0.5f, .tags = 3}, note("end")});
    source->onStart = note("start");
    source->onEval = [](Color) {};
    source->chains.push_back(tweenTime(1));

    const auto copy = tweenCopy(source, false);
    EXPECT_FALSE(copy->onStart || copy->onEnd || copy->onEval);
    EXPECT_THAT(copy->chains, IsEmpty());
    EXPECT_EQ(copy->elapsed, 0.5f);
    EXPECT_EQ(copy->tags, 3u);
    EXPECT_EQ(tweenCopy(source, true)->elapsed, 0);
    EXPECT_THAT(player.tweens, ElementsAre(source));
}

}  // namespace
}  // namespace tambrel::ZelmTween

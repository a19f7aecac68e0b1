/*
 * Plays taps, drags and pinches on a fixture level and checks what the level makes of them: the
 * events its script hears, the element in focus, the zoom, the click effects and the achievements.
 * Each test has a Player of its own and sets script callbacks and saved settings before the level
 * is entered. Where a drag must not turn the view, camera movement is switched off after entering.
 */
#include <gmock/gmock.h>

#include "level/menus/game_ui.h"
#include "player.h"

namespace tambrel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using enum InteractionEvent;

TEST(Touch, TheScriptHearsOneEventInEveryFrame) {
    Player player;
    std::vector<std::pair<InteractionEvent, Element*>> heard;
    player.script.processEvent = [&](FixtureLevel& level) {
        heard.emplace_back(level.currentEvent, level.focused);
    };
    player.enter();
    Element* crate = player->element("crate");

    // Drops the frames of entering, so that the list below starts with the tap.
    heard.clear();
    player.tap("crate");
    player.frames();
    player.drag(player.pointOf("crate"), player.pointOf("slider"), 1);
    using Heard = std::pair<InteractionEvent, Element*>;
    // A press is heard as an Update with a focus. The crate keeps that focus to the end, although
    // the finger is lifted over the slider.
    EXPECT_THAT(heard,
                ElementsAre(Heard{Update, crate}, Heard{Up, crate}, Heard{Update, nullptr},
                            Heard{Update, crate}, Heard{Drag, crate}, Heard{Drag, crate}, Heard{Up, crate}));
}

TEST(Touch, ADragIsMeasuredAndHitFollowsTheFinger) {
    Player player;
    player.enter();
    player->preventNonArCamMovement = true;
    const Vec2 start = player.pointOf("crate");

    player.press(start);
    // 36 of 720 pixels are 0.05, too little to give the swipe a direction. The 128 that follow add
    // 0.1 to the total.
    player.moveTo(start + Vec2{36, 0}, 1);
    EXPECT_NEAR(player->changeRelative.x, 0.05f, 1e-4f);
    EXPECT_EQ(player->dirSwipe4, Vec2{});
    player.moveTo(start + Vec2{36, -128}, 1);
    EXPECT_EQ(player->dirSwipe4, Vec2(0, -1));
    EXPECT_NEAR(player->totalDrag, 0.15f, 1e-4f);

    player.moveTo(player.pointOf("post_1"));
    EXPECT_EQ(player->hit, player->element("post_1"));
    player.release();
    EXPECT_TRUE(player->element("post_1")->visible);
}

TEST(Touch, PicksPassUnusablePartsReachNearMissesAndGoToTheOwnerOfAClickArea) {
    Player player;
    player.script.build = [](FixtureLevel& level) { level.addBox("lid", {0, 0.56f, -0.1f}, Vec3{0.12f}); };
    player.enter();
    const auto focusAt = [&](Vec2 point) { return player->ownerOf(player->pickAt(point).element); };
    const Vec2 crate = player.pointOf("crate");

    EXPECT_EQ(focusAt(crate), player->element("lid"));
    player->element("lid")->usable = false;
    EXPECT_EQ(focusAt(crate), player->element("crate"));
    // A near miss of 70 pixels still finds the crate, but a point far from everything finds
    // nothing.
    EXPECT_EQ(focusAt(crate - Vec2{0, 70}), player->element("crate"));
    EXPECT_EQ(focusAt({360, 5}), nullptr);
    player->element("dial")->area = player->element("crate");
    EXPECT_EQ(focusAt(crate), player->element("dial"));
}

TEST(Touch, NothingIsTouchedDuringTheTitleThroughTheInterfaceOrByAPinch) {
    Player player;
    bool focusedAnything = false;
    player.script.processEvent = [&](FixtureLevel& level) { focusedAnything |= level.focused != nullptr; };
    // Unlike the other tests this one loads without entering, so that the first tap falls within
    // the title.
    player.load();
    player.wait(2.5f);
    player.tap("crate");
    player.wait(1);
    player.pinch(100);

    Button* cover = player->gameUI->NextLevelButton;
    cover->object()->setActive(true);
    cover->object()->setPosition({player.pointOf("crate"), 0});
    // The button lies over the crate and has to stop the tap even when it cannot be pressed
    // itself.
    cover->interactable = false;
    player.tap("crate");
    EXPECT_FALSE(focusedAnything);
}

TEST(Touch, AZoomTapMustBeShortUnhiddenAndAllowed) {
    Player player;
    player.script.build = [](FixtureLevel& level) {
        level.addBox("wall", {-0.4f, 1.3f, -0.4f}, {0.4f, 0.4f, 0.01f})->layer = 2;
    };
    player.enter();
    player->preventNonArCamMovement = true;
    const Vec2 lone = player.pointOf("loneZoom");

    // Four attempts fail for four reasons: a wall in front, a drag too long, zooming forbidden,
    // and another area being the one allowed. One check covers them all, since nothing zooms out
    // in between.
    player.tap("catsZoom");
    player.drag(lone, lone + Vec2{0.035f * 720, 0});
    player->setCameraRestrictions({}, true);
    player.tap(lone);
    player->setCameraRestrictions({}, false, player->element("vaultZoom"));
    player.tap(lone);
    EXPECT_FALSE(player->cameraZoomed);

    player->clearCameraRestrictions();
    // 0.03 of the width still counts as a tap and 0.035 above does not, so the limit lies between
    // them.
    player.drag(lone, lone + Vec2{0.03f * 720, 0});
    EXPECT_EQ(player->currentZoomElement, player->element("loneZoom"));

    player.zoomOut();
    player->element("wall")->usable = false;
    player.tap("catsZoom");
    EXPECT_EQ(player->currentZoomElement, player->element("catsZoom"));
}

TEST(Touch, ZoomTapsStillLandAfterAResize) {
    for (const Vec2i size : {Vec2i{2560, 1440}, Vec2i{403, 707}}) {
        Player player;
        player.enter();
        // The tap in the tiny window must do no harm, and both resizes must be counted.
        player.runtime->resize({5, 3});
        player.tap({4, 2});
        player.runtime->resize(size);
        player.frames();
        player.tap("vaultZoom");
        EXPECT_EQ(player->currentZoomElement, player->element("vaultZoom")) << size.x;
        EXPECT_EQ(player->screenSizeChanges, 2);
        EXPECT_THAT(player.log.problems, testing::IsEmpty());
    }
}

TEST(Touch, TapsLandWhereTheSceneIsDrawnSmaller) {
    Player player;
    player.save().settings.qualityLevel = GraphicsQualityLevel::Low;
    player.enter();
    // If the picture were not smaller than the screen, the taps below would prove nothing.
    ASSERT_LT(player->shared->rawImage->texture->width(), 720);
    player.tap(player.pointOf("pot_1"));
    EXPECT_FALSE(player->element("pot_1")->usable);
    player.tap("vaultZoom");
    EXPECT_EQ(player->currentZoomElement, player->element("vaultZoom"));
}

// As the hub's is when it opens at the level select on the way back from a level.
TEST(Touch, ZoomTapsLandOnAModelThatWasPutAwayAtTheStart) {
    Player player;
    player.script.init = [](FixtureLevel& level) { level.levelGO->setActive(false); };
    player.enter();
    player->levelGO->setActive(true);
    player.frames();
    player.tap("vaultZoom");
    EXPECT_EQ(player->currentZoomElement, player->element("vaultZoom"));
}

TEST(Touch, TapsButNotDragsSpawnClickEffectsAndBreakPots) {
    Player player;
    player.enter();
    player->preventNonArCamMovement = true;
    const Vec2 pot = player.pointOf("pot_1");

    // Eight pixels are about 0.011 of the width. That would pass for a zoom tap, but a pot is
    // stricter.
    player.drag(pot, pot + Vec2{8, 0});
    EXPECT_TRUE(player->element("pot_1")->usable);
    // With four already counted, the next pot is the fifth and earns the achievement.
    player->potsDestroyed = 4;
    player.tap(pot);
    EXPECT_FALSE(player->element("pot_1")->usable);
    EXPECT_TRUE(player->part("shard")->playing);
    EXPECT_THAT(player.achievements, Contains("ACHIEVEMENT_DEMOLISHER"));

    // More taps than the list holds: it stays at 10 effects.
    for (int i = 0; i < 12; ++i) player.tap("crate");
    EXPECT_EQ(player->clickEffects.size(), 10u);
    player.wait(3.5f);
    EXPECT_EQ(player->scene().find("Splinters"), nullptr);
    EXPECT_EQ(player->scene().find("Dust"), nullptr);
}

TEST(Touch, TenSecondsOfOnlyLookingAreAnAchievement) {
    Player player;
    player.enter();
    player.wait(8);
    // The tap starts the count again. Without that, the 8 seconds before it and the 9.9 after it
    // would already be more than ten.
    player.tap("crate");
    player.wait(9.9f);
    EXPECT_THAT(player.achievements, Not(Contains("ACHIEVEMENT_RELAXED")));
    player.wait(0.2f);
    EXPECT_THAT(player.achievements, Contains("ACHIEVEMENT_RELAXED"));
}

}  // namespace
}  // namespace tambrel

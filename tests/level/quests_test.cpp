/*
 * Checks how quests are finished and suggested, and how tutorial prompts fade, move and point.
 * Quests are driven by direct calls on the level and read back from the log or from
 * `findNextQuest`; prompts are read from the labels and images of the game's UI after some frames
 * or steps.
 */
#include <gmock/gmock.h>

#include "level/menus/game_ui.h"
#include "player.h"

namespace tambrel {
namespace {

TEST(Quests, FinishOnceAndAnUnknownNameIsAnError) {
    Player player;
    player.load();
    // Drops what loading logged. Finishing a quest twice then adds one entry, and "open" is
    // refused although "openVault" starts with it.
    player.log.lines.clear();

    player->finishQuest("openVault");
    player->finishQuest("openVault");
    player->finishQuest("open");
    EXPECT_THAT(player.log.lines,
                testing::ElementsAre("Finished quest 'openVault'", "Non existing 'open' quest"));
}

TEST(Quests, TheNextIsTheFirstThatPrefersThisViewOrElseTheFirstOpenOne) {
    Player player;
    player.script.init = [](FixtureLevel& level) {
        level.registerQuest("findKey",
                            {level.prefCamNoItem(level.element("camLone"), level.element("itemKey"))});
    };
    player.enter();
    const auto nextFrom = [&](const char* camera) {
        player->switchZoomCamera(player->element(camera));
        return player->findNextQuest()->name;
    };

    // The calls build on each other, since a visited view's own quest is no longer offered. From
    // camVault, openVault goes before the open camLone because it prefers that view. Holding the
    // key ends findKey's preference for camLone, and the first open quest, openVault, takes over.
    EXPECT_EQ(player->findNextQuest()->name, "camCats");
    EXPECT_EQ(nextFrom("camCats"), "camLone");
    EXPECT_EQ(nextFrom("camVault"), "openVault");
    EXPECT_EQ(nextFrom("camLone"), "findKey");
    player->takeItem(player->element("keyPickup"), player->element("itemKey"));
    EXPECT_EQ(nextFrom("camLone"), "openVault");
}

TEST(TutorialPrompts, AMessageFadesOutBeforeTheNextFadesIn) {
    Player player;
    player.script.processEvent = [](FixtureLevel& level) { level.processTutorialText(); };
    player.enter();
    const Label* message = player->gameUI->TutorialTextBack_TutorialText;
    player->showTutorial = true;
    player->setTutorialState(TutorialState::Swipe);
    player.wait(0.6f);

    player->setTutorialState(TutorialState::PlaceItem);
    player.wait(0.2f);
    EXPECT_EQ(message->text, "Swipe to move");
    // A linear fade of 0.25 s fits this: 1 - 0.2 / 0.25 = 0.2. The old text must stay until it has
    // vanished.
    EXPECT_NEAR(message->color.a, 0.2f, 0.01f);
    player.wait(0.6f);
    EXPECT_EQ(message->text, "Drag battery to place it");
    EXPECT_EQ(message->color.a, 1);
}

TEST(TutorialPrompts, AGhostDragCrossesItsWayAndStartsOver) {
    Player player;
    player.enter();
    const Image* ghost = player->gameUI->TutorialDrag;
    const auto run = [&](int frames, auto step) {
        for (int frame = 0; frame < frames; ++frame) step();
        return Vec2{ghost->object()->position()};
    };
    const auto swipe = [&](DirectionRestriction way) {
        // `way` is copied because the returned closure outlives the call.
        return [&player, way] { player->processRotateCamGhost(way); };
    };
    EXPECT_NEAR(glm::distance(run(30, swipe(DirectionRestriction::OnlyRight)), Vec2(420, 320)), 0, 0.5f);
    EXPECT_EQ(ghost->color.a, 1);
    EXPECT_NEAR(glm::distance(run(90, swipe(DirectionRestriction::OnlyLeft)), Vec2(300, 320)), 0, 0.5f);

    const Vec2 halfway = run(
        90, [&] { player->processFingerGhostItemPlace(player->element("slider"), player->element("dial")); });
    EXPECT_NEAR(glm::distance(halfway, (player.pointOf("slider") + player.pointOf("dial")) / 2.0f), 0, 0.5f);
}

TEST(TutorialPrompts, TheHandPointsTrueAtAReducedRenderScale) {
    Player player;
    player.runtime->resize({1440, 2560});
    player.enter();
    // Without a reduced scale the test would prove nothing. The hand belongs at 1440 / 2 = 720 in
    // full pixels; in reduced ones it would be at 1080 / 2 = 540.
    ASSERT_EQ(Level::screenPercentage, 0.75f);
    const Object* hand = player->gameUI->TutorialClick->object();

    player->setTutorialClick(player->element("crate"));
    player.frames();
    EXPECT_NEAR(hand->position().x, 720, 2);
    player->setTutorialClick(nullptr, true);
    player.frames();
    EXPECT_NEAR(glm::distance(Vec2{hand->position()}, player.pointOf(player->gameUI->NormalMode_Back)), 0, 1);
}

}  // namespace
}  // namespace tambrel

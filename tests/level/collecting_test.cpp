/*
 * Plays the collecting side of a level by touch: cats, postcards and an item that is carried from
 * the inventory to its place. Most checks compare the running level with the progress in the save,
 * and the waits between them pin down when an animation has to be still running or finished.
 */
#include <gmock/gmock.h>

#include "level/menus/game_ui.h"
#include "player.h"

namespace tambrel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Dereferences the search result, so the fixture level must already have an entry in the save.
const LevelProgress& record(Player& player) {
    return *findLevel(player.save().progress.levels, FixtureLevel::ID);
}

TEST(Collecting, AWholeLevelIsPlayedByTouch) {
    Player player;
    player.enter();

    player.zoomInto("catsZoom");
    for (int cat = 1; cat <= 8; ++cat) player.tap("alien_" + std::to_string(cat));
    player.zoomOut();
    player.tap("keyPickup");
    player.zoomInto("loneZoom");
    player.tap("alien_9");
    player.zoomOut();
    player.zoomInto("vaultZoom");
    // This tap comes before the key has been used and must not count: eight cats and alien_9 make
    // nine. The same tap succeeds after keyPlace has received the key.
    player.tap("alien_10");
    EXPECT_EQ(player->collectedCats.size(), 9u);

    player.use("itemKey", "keyPlace");
    player.tap("alien_10");
    EXPECT_EQ(record(player).cats.size(), 10u);
    EXPECT_THAT(player.achievements, Contains("ACHIEVEMENT_CAT_FINDER"));
    EXPECT_EQ(player->findNextQuest(), nullptr);

    // The level goes on taking input for a moment after the last cat; the end sets in between half
    // a second and a second later.
    player.wait(0.5f);
    EXPECT_TRUE(player->acceptsInput());
    player.wait(0.5f);
    EXPECT_FALSE(player->acceptsInput());
    EXPECT_TRUE(player->shared->confetti->activeSelf());
    EXPECT_THAT(player.log.problems, IsEmpty());
}

TEST(Collecting, ACatIsTakenOnlyOnceTheCameraHasArrivedAndLeavesAfterItsFarewell) {
    Player player;
    player.enter();
    Element* cat = player->element("alien_9");
    const auto* detail = cat->object()->get<CatController>();
    EXPECT_TRUE(detail->lowPoly[0]->activeSelf() && !detail->highPoly[0]->activeSelf());

    player.tap("loneZoom");
    // Still in flight, so the tap must collect nothing.
    player.tap("alien_9");
    EXPECT_THAT(player->collectedCats, IsEmpty());

    player.wait(3);
    EXPECT_TRUE(detail->highPoly[0]->activeSelf() && !detail->lowPoly[0]->activeSelf());
    player.tap("alien_9");
    // A second tap during the farewell must not record the cat again.
    player.tap("alien_9");
    EXPECT_THAT(record(player).cats, ElementsAre(109));
    EXPECT_TRUE(player->findQuest("alien_9")->finished);
    EXPECT_NE(player->scene().find("Poof"), nullptr);

    player.wait(0.6f);
    EXPECT_TRUE(cat->visible);
    player.wait(0.3f);
    EXPECT_FALSE(cat->object()->activeSelf());
    // Slots fill in the order of finding: alien_9 is the first cat found and takes index 0.
    EXPECT_TRUE(player->shared->catSlotsFill[0]->object()->activeSelf());
    EXPECT_FALSE(player->shared->catSlotsFill[1]->object()->activeSelf());
    player.wait(8);
    EXPECT_EQ(player->scene().find("Poof"), nullptr);
}

TEST(Collecting, APostcardShowsItsCounterAndTheEightyFourthIsAnAchievement) {
    Player player;
    // 82 entries in another level leave two to go: post_2 makes 83, and post_1 reaches 84. The
    // entries are equal, so it is their number that counts.
    player.save().progress.levels = {{.id = 8, .secrets = std::vector(82, 1)}};
    player.enter();

    player.tap("post_2");
    EXPECT_FALSE(player->element("post_2")->visible);
    EXPECT_THAT(player.achievements, Not(Contains("ACHIEVEMENT_POSTCARDS_FAN")));
    player.wait(1);
    EXPECT_EQ(player->collectablesGroup->alpha, 1);
    player.wait(3);
    EXPECT_EQ(player->collectablesGroup->alpha, 0);

    player.tap("post_1");
    EXPECT_THAT(player.achievements, Contains("ACHIEVEMENT_POSTCARDS_FAN"));
    player.runtime->setFocus(false);
    EXPECT_THAT(record(player).secrets, ElementsAre(202, 201));
}

TEST(Collecting, AnItemGlidesToItsSlotFollowsTheFingerAndIsUsedUpOnlyOnItsPlace) {
    Player player;
    player.enter();
    Element* key = player->element("itemKey");
    const RectTransform* icon = key->itemImg->rectTransform();

    player.tap("keyPickup");
    EXPECT_TRUE(player->hasItem(key) && player->hasItem(player->element("keyPickup")));
    player.zoomInto("vaultZoom");
    player.wait(2);
    EXPECT_NEAR(glm::distance(icon->anchoredPosition(), Vec2{300, 0}), 0, 0.1f);

    const float angle = player->normalCameraAngleTarget;
    // Pressing on the icon takes up the item, so this drag must leave the orbit's angle as it was.
    player.press(player.pointOf(icon));
    player.moveTo({300, 400}, 60);
    EXPECT_EQ(player->selectedItem, key);
    // Corners 0 and 3 share an edge, so the finger holds the icon at the middle of that edge and
    // not at its centre.
    EXPECT_NEAR(glm::distance((icon->worldCorners()[0] + icon->worldCorners()[3]) / 2.0f, Vec2{300, 400}), 0,
                0.1f);
    const Object* marker = player->gameUI->ItemPointer_List[0]->object();
    EXPECT_NEAR(glm::distance(Vec2{marker->position()}, player.pointOf("keyPlace")), 0, 1);
    EXPECT_GT(marker->localScale().x, 0.9f);
    player.release();
    // Let go away from its place, the item is kept.
    EXPECT_TRUE(player->hasItem(key));
    EXPECT_EQ(player->normalCameraAngleTarget, angle);

    // Gives the icon time to glide back before it is picked up again.
    player.wait(2);
    player.use("itemKey", "keyPlace");
    player.wait(1.1f);
    EXPECT_FALSE(player->hasItem(key) || key->itemImg->enabled || player->inventorySlots[0]->enabled);
    EXPECT_EQ(player->part("door")->current, 1);
}

TEST(Collecting, AnItemDroppedOnAZoomAreaOpensIt) {
    Player player;
    player.enter();
    player.tap("keyPickup");
    player.wait(2);
    player.use("itemKey", "vaultZoom");
    EXPECT_EQ(player->currentZoomCamera, player->element("camVault"));
}

TEST(Collecting, WeightedAverageMovesByTheFramesShareOfItsTimeConstant) {
    // The share is 0.016 / 0.16 = 0.1, and a tenth of the way from 0 to 10 is 1.
    EXPECT_FLOAT_EQ(weightedAverage(0, 10, 0.16f, 0.016f), 1);
    // Close to the target the result becomes exactly the target, so a glide comes to an end.
    EXPECT_EQ(weightedAverage(9.999999f, 10, 0.16f, 0.016f), 10);
}

}  // namespace
}  // namespace tambrel

/*
 * Checks what remains of a level after quitting, a crash, a failed write or a damaged file.
 * Progress lives in two places: a record of the cats and postcards taken in the main save, and a
 * snapshot of the whole scene in the temporary save. The tests play a little, end the game or load
 * the level again, and compare the new scene with the old one. Where damage is needed, they change
 * the saves in memory, the snapshot file or the data folder itself. Kids mode keeps its own list
 * of records, which the last tests cover.
 */
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/render/camera.h"
#include "level/menus/game_ui.h"
#include "level/menus/top_ui.h"
#include "player.h"
#include "state/player_save_temp.h"
#include "state/serialized.h"

namespace tambrel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Result = Level::LevelProgressResult;
namespace fs = std::filesystem;

// Leaves the camera at the cat's area, so a caller who needs the whole scene has to zoom out.
void takeLoneCat(Player& player) {
    player.zoomInto("loneZoom");
    player.tap("alien_9");
}

// The take of alien_9 sets the moment. What happened before it must come back, and what happened
// after it must not.
TEST(Progress, ContinuingBringsBackTheMomentOfTheLastTake) {
    Player player;
    player.enter();
    player.tap("post_3");
    player.tap("keyPickup");
    player.drag(player.pointOf("slider"), player.pointOf("crate"));
    player.wait(2);
    Object* crate = player->element("crate")->object();
    // A new parent and a local position: the place in the world comes out right only if both are
    // restored.
    crate->setParent(player->element("dial")->object());
    crate->setLocalPosition({0, -0.3f, 0});
    player->notes = {4, 2};
    player.zoomInto("loneZoom");
    // Still moving when the cat is taken, so the snapshot has to hold a part in the middle of its
    // play.
    player->play(player->part("door"));
    player.tap("alien_9");
    // This note and the slider's reset come after the take. Quitting must not carry them into the
    // snapshot.
    player->notes.push_back(7);
    player->part("slider")->current = 0;

    player.relaunch();
    // `load` and not `enter`, so that the scene is examined before time passes in it.
    player.load();
    EXPECT_THAT(player->collectedCats, ElementsAre(player->element("alien_9")));
    EXPECT_THAT(player->collectedCollectables, ElementsAre(player->element("post_3")));
    EXPECT_THAT(player->inventory, ElementsAre(player->element("itemKey")));
    for (const char* gone : {"alien_9", "post_3", "keyPickup"})
        EXPECT_FALSE(player->element(gone)->visible) << gone;
    EXPECT_TRUE(player->hasArrivedAtZoom() && player->currentZoomElement == player->element("loneZoom"));
    EXPECT_TRUE(player->findQuest("keyPickup")->finished && !player->findQuest("camCats")->finished);
    EXPECT_EQ(player->part("slider")->current, 1);
    EXPECT_TRUE(player->closeEnough(player->element("crate")->position(), Vec3{0.4f, 0.2f, 0}));
    EXPECT_THAT(player->notes, ElementsAre(4, 2));

    player.wait(4);
    // The door has played on to its end without being started again.
    EXPECT_EQ(player->part("door")->current, 1);
    player.zoomOut();
    player.zoomInto("vaultZoom");
    // The restored key has to work in the scene and not merely stand in the list.
    player.use("itemKey", "keyPlace");
    EXPECT_TRUE(player->findQuest("openVault")->finished);
    EXPECT_THAT(player.log.problems, IsEmpty());
}

TEST(Progress, APartSavedAsItBeginsToPlayPlaysOn) {
    Player player;
    player.enter();
    // The take saves in the same frame in which the door starts, before the door has moved. The
    // crash leaves no chance for a later save, so the snapshot itself must say that the door is
    // playing.
    player->play(player->part("door"));
    player->takeCat(player->element("alien_1"), true);

    player.crash();
    player.enter();
    EXPECT_EQ(player->part("door")->current, 1);
}

TEST(Progress, NoFileIsEverWrittenWithoutTheLevel) {
    Player player;
    player.enter();
    takeLoneCat(player);

    // A save that cannot be written says so, which shows what each write would have held.
    std::filesystem::remove_all(Folders::current().data);
    // Nothing can be created below a device, so each write to the data folder fails.
    std::filesystem::create_symlink("/dev/null", Folders::current().data);
    std::vector<std::string> writes;
    // The checks run inside the listener, at the very moment of the failed write, when both saves
    // must already hold the level.
    const LogListener listener([&](const LogMessage& message) {
        if (message.type != LogType::Error) return;
        writes.push_back(message.text);
        EXPECT_NE(findLevel(player.save().progress.levels, FixtureLevel::ID), nullptr);
        EXPECT_NE(findLevel(PlayerSaveTemp::current->extended, FixtureLevel::ID), nullptr);
    });
    // Pausing makes the game save. One message is expected for it.
    player.runtime->setPaused(true);
    EXPECT_THAT(writes, ElementsAre(HasSubstr("Could not save")));
}

// The data folder gives way to a path below which nothing can be made, root or not.
void makeSavesFail(bool fail) {
    // Asking twice for the same state changes nothing, because the link itself shows which state
    // holds. The real folder is moved aside and comes back with its files, so earlier saves can be
    // read again.
    const fs::path data = Folders::current().data;
    const fs::path aside = data.string() + ".aside";
    if (fail && !fs::is_symlink(data)) {
        fs::rename(data, aside);
        fs::create_symlink("/dev/null", data);
    } else if (!fail && fs::is_symlink(data)) {
        // Removes the link and not what it points to.
        fs::remove(data);
        fs::rename(aside, data);
    }
}

// The first failure shows the notice and the second stays silent. The save that succeeds with
// alien_3 arms it again, so the failure with alien_4 is told anew.
TEST(Progress, APlayerHearsOnceThatSavesFailAndTheNextSaveTriesAgain) {
    Player player;
    player.enter();
    const CanvasGroup* notice = player->topUI->SaveNotice;
    const auto take = [&](const char* cat, bool savesFail) {
        // Set before the take, since the take itself saves.
        makeSavesFail(savesFail);
        player->takeCat(player->element(cat), true);
        player.wait(1);
    };
    EXPECT_EQ(notice->alpha, 0);

    take("alien_1", true);
    EXPECT_EQ(notice->alpha, 1);
    player.wait(5);
    EXPECT_EQ(notice->alpha, 0);
    take("alien_2", true);
    EXPECT_EQ(notice->alpha, 0);

    take("alien_3", false);
    EXPECT_EQ(notice->alpha, 0);
    take("alien_4", true);
    EXPECT_EQ(notice->alpha, 1);

    makeSavesFail(false);
    player.crash();
    const LevelProgress* record = findLevel(player.save().progress.levels, FixtureLevel::ID);
    ASSERT_TRUE(record);
    // The cats of the two failed saves stayed in memory and went to the disk with the third,
    // alien_3. The fourth was never written and is lost in the crash. Cat alien_1 is stored as
    // 101.
    EXPECT_THAT(record->cats, ElementsAre(101, 102, 103));
}

// The save as the level is left fails while the screen fades, and the next scene tells of it.
TEST(Progress, TheNoticeOfASaveThatFailsOnLeavingIsShownWholeInTheNextScene) {
    Player player;
    player.enter();
    player->takeCat(player->element("alien_1"), true);
    makeSavesFail(true);
    // The list is built once from the old scene. That holds because the scene does not change
    // before the last of these taps.
    for (const Button* button :
         {player->gameUI->ExitToMenuButton,
          player->gameUI->BackgroundGroup_BackAndSettinsGroup_SettingsButton,
          player->gameUI->BackgroundGroup_PauseMenuGroup_MobileSettings_MainMenuButton}) {
        player.tap(button);
        player.wait(0.9f);
    }
    player.waitUntil([&] { return player->inHub() && player->hasStarted; });

    const CanvasGroup* notice = player->topUI->SaveNotice;
    float shownWhole = 0;
    // Adds up the time at full alpha frame by frame. A notice that had used up part of its time
    // during the change of scene would fall short of 3.9 seconds.
    for (float waited = 0; waited < 6; waited += Runtime::FRAME_TIME) {
        if (notice->alpha == 1) shownWhole += Runtime::FRAME_TIME;
        player.frames();
    }
    EXPECT_GE(shownWhole, 3.9f);
    EXPECT_EQ(notice->alpha, 0);
    player.wait(5);
    EXPECT_EQ(notice->alpha, 0);

    makeSavesFail(false);
    player.crash();
    // This cat was saved before the folder was swapped, and the failed save on leaving did not
    // harm its record.
    EXPECT_THAT(findLevel(player.save().progress.levels, FixtureLevel::ID)->cats, ElementsAre(101));
}

TEST(Progress, ARestartDropsTheSnapshot) {
    Player player;
    player.enter();
    takeLoneCat(player);
    player.wait(1);
    player.zoomOut();
    player.tap("post_1");
    player.runtime->setFocus(false);

    Level::levelParams.restartLevel = true;
    player.enter();
    // The flag serves one load and is then cleared, or later visits would restart as well.
    EXPECT_FALSE(Level::levelParams.restartLevel);
    // A second start shows that the old progress is gone from the disk and was not just passed
    // over once.
    player.relaunch();
    player.enter();
    EXPECT_TRUE(player->element("alien_9")->visible && player->element("post_1")->visible);
}

// The scene starts afresh, less the cat of the record.
TEST(Progress, ASnapshotThatDoesNotFitIsLoggedAndOnlyTheRecordIsRestored) {
    using Damage = void (*)(LevelProgressNew&);
    // Each entry spoils one thing in a snapshot that is otherwise good: a missing element, an
    // index out of range, a number that is not finite, two elements that are each other's parent,
    // or another version.
    const Damage damages[]{
        [](LevelProgressNew& s) { s.elements.pop_back(); },
        [](LevelProgressNew& s) { s.elements.back().reset(); },
        [](LevelProgressNew& s) { s.elements.back()->parentIndex = 9999; },
        [](LevelProgressNew& s) { s.elements.back()->playSpeed = NAN; },
        [](LevelProgressNew& s) { s.elements[1]->parentIndex = 2, s.elements[2]->parentIndex = 1; },
        [](LevelProgressNew& s) { s.elements[1]->position.y = INFINITE; },
        [](LevelProgressNew& s) {
            // A quaternion of length zero describes no rotation.
            s.elements[1]->rotation = {0, 0, 0, 0};
        },
        [](LevelProgressNew& s) { s.cameraZoom = 3; },
        [](LevelProgressNew& s) { s.cameraAngle = NAN; },
        [](LevelProgressNew& s) { s.inventory = {1}; },
        [](LevelProgressNew& s) {
            // The same entry twice, which has to be refused as a repetition.
            s.inventory = {0, 0};
        },
        [](LevelProgressNew& s) { s.takenItems = {-1}; },
        [](LevelProgressNew& s) { s.version = FixtureLevel::SAVE_VERSION + 1; },
    };
    Player player;
    for (const Damage& damage : damages) {
        // The address of the entry less the start of the array gives its index, so `damage` has to
        // remain a reference.
        SCOPED_TRACE(&damage - damages);
        // Drops the record of the case before, so that the cat is there to be taken again.
        player.save().progress.levels.clear();
        player.load();
        player.tap("keyPickup");
        player->takeCat(player->element("alien_1"), true);
        damage(PlayerSaveTemp::current->extended.at(0));

        // Leaves exactly the message of the next load to be counted.
        player.log.problems.clear();
        player.load();
        EXPECT_THAT(player.log.problems, ElementsAre(HasSubstr("does not fit")));
        // One bad value rejects the snapshot as a whole: the key is back in the scene although
        // nothing about it was damaged in many of the cases.
        EXPECT_TRUE(player->hasStarted && player->inventory.empty() && player->element("keyPickup")->visible);
        EXPECT_THAT(player->collectedCats, ElementsAre(player->element("alien_1")));
        EXPECT_TRUE(player->findQuest("alien_1")->finished && !player->findQuest("keyPickup")->finished);
        EXPECT_THAT(findLevel(player.save().progress.levels, FixtureLevel::ID)->cats, ElementsAre(101));
    }
}

// A snapshot may be lost on its own, and a visit in AR mode leaves none.
TEST(Progress, WithoutItsSnapshotALevelKeepsTheCatsAndPostcardsOfItsRecord) {
    Player player;
    // Each case builds its own progress from an empty record: one postcard and two cats, with
    // alien_9 taken before alien_1.
    const auto leaveWithTwoCats = [&] {
        player.crash();
        player.save().progress.levels.clear();
        player.enter();
        player.tap("post_2");
        takeLoneCat(player);
        player->takeCat(player->element("alien_1"), true);
        player.relaunch();
    };
    const fs::path snapshots = PlayerSaveTemp::SAVE_PATH();
    // A file that is gone, one cut short by its last byte, and one that can be read but holds no
    // level.
    const std::pair<const char*, std::function<void()>> LOSSES[] = {
        {"no file", [&] { fs::remove(snapshots); }},
        {"a byte short", [&] { fs::resize_file(snapshots, fs::file_size(snapshots) - 1); }},
        {"no snapshot",
         [&] { Files::replace(snapshots, SerializedPlayerSaveTemp::write(PlayerSaveTemp{})); }},
    };
    for (const auto& [loss, lose] : LOSSES) {
        SCOPED_TRACE(loss);
        leaveWithTwoCats();
        // The loss comes after the game has quit and saved. The crash then starts a game that
        // meets the damaged file.
        lose();
        player.crash();
        player.load(LevelOrder::MENU_LEVEL_ID);
        EXPECT_EQ(player->checkIfPrevLevelProgressExists(FixtureLevel::ID), Result::Exists);

        player.enter();
        // The cats come back in the order of the scene and not in that of the taking, in which
        // alien_9 was first.
        EXPECT_THAT(player->collectedCats,
                    ElementsAre(player->element("alien_1"), player->element("alien_9")));
        EXPECT_THAT(player->collectedCollectables, ElementsAre(player->element("post_2")));
        for (const char* gone : {"alien_1", "alien_9", "post_2"})
            EXPECT_FALSE(player->element(gone)->visible) << gone;
        EXPECT_TRUE(player->findQuest("alien_1")->finished && player->findQuest("alien_9")->finished);
        // The record knows what was taken but not which areas were visited, so this quest stays
        // open.
        EXPECT_FALSE(player->findQuest("camLone")->finished);

        player->takeCat(player->element("alien_2"), true);
        player.crash();
        const LevelProgress& kept = *findLevel(player.save().progress.levels, FixtureLevel::ID);
        // The restored order is kept and the new cat is added at its end: 101 and 109, then 102.
        EXPECT_THAT(kept.cats, ElementsAre(101, 109, 102));
        EXPECT_THAT(kept.secrets, ElementsAre(202));
    }
}

// A visit that took nothing leaves a record without a snapshot, and nothing to continue.
TEST(Progress, OnlyARecordOfTheCataloguesVersionWithATakeOrASnapshotCanBeContinued) {
    Player player;
    player.load();
    EXPECT_EQ(player->checkIfPrevLevelProgressExists(8), Result::None);
    // Loading alone has made a record, but nothing was taken and there is no snapshot, so there is
    // nothing to continue.
    EXPECT_EQ(player->checkIfPrevLevelProgressExists(15), Result::NonCompatible);
    player->takeCat(player->element("alien_1"), true);
    EXPECT_EQ(player->checkIfPrevLevelProgressExists(15), Result::Exists);
    // A snapshot of another version does no harm, because the record still has its cat. Two lines
    // on, the record's own version decides.
    PlayerSaveTemp::current->extended[0].version = 2;
    EXPECT_EQ(player->checkIfPrevLevelProgressExists(15), Result::Exists);
    player.save().progress.levels[0].version = 2;
    EXPECT_EQ(player->checkIfPrevLevelProgressExists(15), Result::NonCompatible);

    player->removeOldLevelProgress(15);
    // The crash shows that the removal had reached the disk at once.
    player.crash();
    EXPECT_THAT(player.save().progress.levels, IsEmpty());
}

TEST(Progress, TheRecordCountsSavesAndTheSecondsSpentInTheGame) {
    Player player;
    player.load();
    const LevelProgress first = player.save().progress.levels.at(0);
    player.wait(2.5f);
    player.runtime->setFocus(false);
    player.wait(5);
    player.runtime->setFocus(true);
    player.wait(1.5f);
    player.relaunch();

    const LevelProgress last = player.save().progress.levels.at(0);
    // The five seconds without the focus do not count. The result of 3 matches the whole seconds
    // of the two stretches, 2 of 2.5 and 1 of 1.5.
    EXPECT_EQ(last.playTime, 3);
    EXPECT_EQ(last.playCount, 3);
    // The id belongs to the record and stays the same from save to save, while the count goes up.
    EXPECT_EQ(last.playId, first.playId);
}

TEST(Progress, AChildsViewClosesWithItsCatAndNotBefore) {
    Player player;
    player.save().settings.kidsMode = true;
    // Adds a fourth zoom area, for which the record then needs a fourth state.
    player.script.init = [](FixtureLevel& level) { level.registerZoomArea(nullptr, level.element("crate")); };
    player.enter();
    // In kids mode the scene offers neither the key nor the postcards.
    EXPECT_FALSE(player->element("keyPickup")->visible || player->element("post_1")->visible);
    player.zoomInto("loneZoom");

    // The area was visited, but its cat was not taken. After the restart it must still be open, or
    // `takeLoneCat` could not reach the cat.
    player.relaunch();
    player.enter();
    takeLoneCat(player);
    // The second state belongs to loneZoom, which closed with its cat. The fourth is that of the
    // area added by the script.
    EXPECT_THAT(player.save().progress.kidsModeLevels.at(0).zoomStates,
                ElementsAre(true, false, true, false));

    player.crash();
    player.enter();
    EXPECT_FALSE(player->element("loneZoom")->usable || player->element("alien_9")->visible);
    // Kids mode writes to its own list and leaves the ordinary records alone.
    EXPECT_THAT(player.save().progress.levels, IsEmpty());

    // Three states for four areas do not fit. That is logged, and the cat is restored all the
    // same.
    player.save().progress.kidsModeLevels[0].zoomStates.pop_back();
    player.load();
    EXPECT_THAT(player->collectedCats, ElementsAre(player->element("alien_9")));
    EXPECT_THAT(player.log.problems, ElementsAre(HasSubstr("does not fit")));
}

// Kids records carry no save version, so a scene whose zoom areas change must still find their cats.
TEST(Progress, AChildKeepsTheCatsOfARecordWhoseViewsDoNotFit) {
    // Without an added area the scene has three views, so three states fit and four do not. In the
    // second case loneZoom is open although its cat has been found, because its state cannot be
    // relied on.
    const struct {
        const char* record;
        std::vector<bool> zoomStates;
        bool loneZoomOpen;
    } CASES[]{
        {"one state a view", {true, false, true}, false},
        {"one state too many", {true, false, true, false}, true},
    };
    for (const auto& [label, zoomStates, loneZoomOpen] : CASES) {
        SCOPED_TRACE(label);
        Player player;
        player.save().settings.kidsMode = true;
        player.save().progress.kidsModeLevels = {{.id = FixtureLevel::ID,
                                                  .kidsModeCats = {109, 101},
                                                  .zoomStates = zoomStates,
                                                  .playId = 7,
                                                  .valid = true}};
        player.enter();

        const bool fits = zoomStates.size() == 3;
        EXPECT_EQ(player.log.problems.size(), fits ? 0 : 1);
        EXPECT_THAT(player->collectedCats,
                    ElementsAre(player->element("alien_1"), player->element("alien_9")));
        EXPECT_FALSE(player->element("alien_1")->visible || player->element("alien_9")->visible);
        EXPECT_TRUE(player->findQuest("alien_1")->finished && player->findQuest("alien_9")->finished);
        EXPECT_FALSE(player->findQuest("alien_2")->finished);
        // Two cats fill slots 0 and 1 and leave slot 2 empty.
        EXPECT_TRUE(player->shared->catSlotsFill[1]->object()->activeSelf());
        EXPECT_FALSE(player->shared->catSlotsFill[2]->object()->activeSelf());
        EXPECT_EQ(player->element("loneZoom")->usable, loneZoomOpen);

        player->takeCat(player->element("alien_2"), true);
        player.crash();
        const KidsModeProgress& kept = player.save().progress.kidsModeLevels.at(0);
        EXPECT_THAT(kept.kidsModeCats, ElementsAre(101, 109, 102));
        // The next save writes three states again, so a record that did not fit is brought into
        // line. The play id of 7 shows that it is still the same record and not a new one.
        EXPECT_THAT(kept.zoomStates, ElementsAre(true, loneZoomOpen, true));
        EXPECT_EQ(kept.playId, 7);
    }
}

}  // namespace
}  // namespace tambrel

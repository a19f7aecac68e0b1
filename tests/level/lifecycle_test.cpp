/*
 * Checks what happens when a level is entered and when it is left: title, achievements, quality,
 * the next destination and the way out of a damaged scene. `player.` reaches the test's driver
 * with its save, events and log, while `player->` reaches the level that is running now and so
 * changes its target after a transition. Most tests prepare the save, load a level and read what
 * was reported. Several go through a table of cases with a new `Player` for each case.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "level/menus/game_ui.h"
#include "level/menus/top_ui.h"
#include "player.h"

namespace tambrel {
namespace {

using testing::Contains;
using testing::ElementsAreArray;

constexpr int HUB = LevelOrder::MENU_LEVEL_ID;
constexpr int SECRET = LevelOrder::SECRET_LEVEL_ID;

// Takes the first cats in the level's list. The fixture has ten, so `count` must not be higher.
void takeCats(Player& player, int count) {
    for (int i = 0; i < count; ++i) player->takeCat(player->cats[i], true);
}

// Keeps the order in which the events were sent. A status must be a string, or `std::get` throws.
std::vector<std::string> reportedStatuses(const Player& player) {
    std::vector<std::string> statuses;
    for (const auto& [name, data] : player.events) {
        for (const auto& [key, value] : data) {
            if (key == "status") statuses.push_back(std::get<std::string>(value));
        }
    }
    return statuses;
}

TEST(SceneStart, ShowsTheTitleForThreeSecondsAndCapturesTheLog) {
    Player player;
    player.load();
    // Level 15 is the third entry of its pack, after 8 and 10.
    EXPECT_EQ(player->topUI->Fader_LevelName->text, "3 - The fixture");
    EXPECT_EQ(player.save().progress.lastPlayedLevel, FixtureLevel::ID);
    // The checks at 2.9 and 3.1 seconds enclose the moment at which input is let through.
    player.wait(2.9f);
    EXPECT_FALSE(player->acceptsInput());
    player.wait(0.2f);
    EXPECT_TRUE(player->acceptsInput());

    player->log.clear();
    Log::warning("abc");
    Log::info("from the VersionHandler");
    Log::exception("oops", "here");
    // The info line must be absent, the warning gets a prefix, and the exception takes two lines.
    EXPECT_EQ(player->log, "Warning: abc\noops\nhere\n");
}

TEST(SceneStart, AFailureLeadsToTheHubAndLeavesTheSaveUntouched) {
    using Fault = void (*)(FixtureLevel::Script&);
    for (const Fault fault : std::initializer_list<Fault>{
             [](auto& script) { script.init = [](FixtureLevel& level) { level.part("crate"); }; },
             [](auto& script) { script.build = [](FixtureLevel& level) { level.animationAsset = "Lost"; }; },
         }) {
        Player player;
        player.load();
        // Taken while the level is still healthy. The faulty load that follows must leave these
        // two in the save.
        takeCats(player, 2);

        fault(player.script);
        player.load();
        EXPECT_TRUE(player->inHub() && Level::levelParams.levelSelectFromLevel);
        // The hub has the same fault, and nowhere to go.
        player.frames();
        player.tap(player->gameUI->ExitToMenuButton);
        player.tap({300, 600});
        player.holdBackKey();
        player.relaunch();
        EXPECT_EQ(player.log.problems.size(), 2u);
        EXPECT_EQ(player.save().progress.levels.at(0).cats.size(), 2u);
    }
}

TEST(SceneStart, ReportsHowMuchHasBeenExplored) {
    const struct {
        std::vector<int> visited;
        int entered;
        // The level entered counts as visited: 8, 10 and 21 with 15 complete the first pack, while
        // 8 and 10 with 15 do not. Going to the hub adds nothing, but the visits to both packs in
        // the save still count.
        std::vector<std::string> achievements;
    } cases[]{
        {{8, 10}, 15, {}},
        {{8, 10, 21}, 15, {"ACHIEVEMENT_EGYPT_EXPLORER"}},
        {{8}, 13, {"ACHIEVEMENT_TIME_TRAVELER", "ACHIEVEMENT_TOURIST"}},
        {{8, 13}, HUB, {"ACHIEVEMENT_TOURIST"}},
        {{8}, SECRET, {"ACHIEVEMENT_CONUNDRUM_SOLVER"}},
    };
    for (const auto& visit : cases) {
        Player player;
        for (const int id : visit.visited) player.save().progress.levels.push_back({.id = id});
        player.load(visit.entered);
        EXPECT_THAT(player.achievements, ElementsAreArray(visit.achievements));
        EXPECT_EQ(player.save().progress.useProgressSystem, ProgressSystemCheck::Use);
    }
}

TEST(SceneStart, AVeteranKeepsEveryLevelAndIsACollector) {
    Player player;
    for (const int id : {8, 10, 15, 21, 5, 13, 18, 20}) {
        // Ten entries that are all 1, not ten different ids. Every level of both packs gets them.
        player.save().progress.levels.push_back({.id = id, .cats = std::vector(10, 1)});
    }
    player.load(HUB);
    EXPECT_EQ(player.save().progress.useProgressSystem, ProgressSystemCheck::UnlockAll);
    EXPECT_THAT(player.achievements, Contains("ACHIEVEMENT_CAT_COLLECTOR"));
    // Entering the hub must not create a level entry in the save.
    EXPECT_EQ(findLevel(player.save().progress.levels, HUB), nullptr);
}

TEST(SceneStart, AsksForARatingOnceInTheSecondLevel) {
    // One player for all three visits, since the second visit to level 10 has to remember that the
    // question was asked.
    Player player;
    for (const auto& [id, asks] : {std::pair{8, false}, {10, true}, {10, false}}) {
        player.enter(id);
        EXPECT_EQ(player->inGameButtonsGroup->alpha, asks ? 0 : 1);
        // On the third visit the button object is on although nothing is asked. The faded button
        // group tells the two cases apart.
        EXPECT_EQ(player->gameUI->TutorialTextBack_YesButton->object()->activeSelf(), id != 8);
    }
}

// Low draws the scene smaller on any screen, the others only on a large one.
TEST(SceneStart, TheQualitySettingChoosesRenderScaleAndObjectsEvenWhenDamaged) {
    const struct {
        int height;
        int quality;
        // The factor applies to the height: 2880 at 0.75 draws 2160 lines, and 1280 at 0.6 draws
        // 768. The invalid setting 77 is treated like 2, with full scale and both groups of
        // objects.
        float scale;
    } cases[]{{2880, 0, 0.5f}, {2880, 1, 0.75f}, {2880, 2, 1}, {2880, 77, 1},
              {1280, 0, 0.6f}, {1280, 1, 1},     {1280, 2, 1}};
    for (const auto& [height, quality, scale] : cases) {
        Player player;
        player.runtime->resize({height * 9 / 16, height});
        player.save().settings.qualityLevel = static_cast<GraphicsQualityLevel>(quality);
        player.load();
        EXPECT_EQ(player->shared->rawImage->texture->height(), height * scale) << height << ' ' << quality;
        EXPECT_EQ(player->postMedium->activeSelf(), quality >= 1);
        EXPECT_EQ(player->postHigh->activeSelf(), quality >= 2);
    }
}

TEST(Leaving, LeadsWhereTheCatalogueAndTheCatsAllow) {
    const struct {
        int from;
        int cats;
        int to;
        bool toLevelSelect;
        std::vector<std::string> statuses;
    } cases[]{
        {15, 6, 21, false, {"Skip"}},
        {21, 10, 5, false, {"Complete"}},
        {21, 9, HUB, true, {"Skip"}},
        {20, 10, HUB, true, {"Complete", "Quit"}},
        {SECRET, 10, HUB, false, {"Complete", "Quit"}},
    };
    for (const auto& trip : cases) {
        SCOPED_TRACE(&trip - cases);
        Player player;
        player.enter(trip.from);
        takeCats(player, trip.cats);
        // Drops what entering reported, so only the statuses of leaving are compared.
        player.events.clear();

        player->fadeScreen(OnFadeComplete::LoadNextLevel);
        // Read before the wait, as the status is sent when the fade begins and not when the next
        // level loads.
        EXPECT_THAT(reportedStatuses(player), ElementsAreArray(trip.statuses));
        player.wait(1.1f);
        EXPECT_EQ(player->levelId, trip.to);
        EXPECT_EQ(Level::levelParams.levelSelectFromLevel, trip.toLevelSelect);
        EXPECT_EQ(Level::levelParams.ending, trip.from == 20);
    }
}

TEST(Leaving, ADamagedSceneLeadsToTheLevelSelectOrElseBackToTheLevel) {
    for (const bool isHubDamaged : {false, true}) {
        Player player;
        player.enter();
        const auto damaged = [](Scene&) { throw std::runtime_error("damaged"); };
        // Replaces the scene's builder with one that throws, so the failure comes while the level
        // loads.
        Scenes::define("Level8", damaged);
        if (isHubDamaged) Scenes::define("Level" + std::to_string(HUB), damaged);

        player->fadeScreen(OnFadeComplete::LoadLevelWithId, 8);
        player.wait(6);
        EXPECT_EQ(player->levelId, isHubDamaged ? FixtureLevel::ID : HUB);
        EXPECT_EQ(player->topUI->Fader->color.a, 0);
        // One problem for each scene that failed: level 8, and in the second case the hub as well.
        EXPECT_EQ(player.log.problems.size(), isHubDamaged ? 2u : 1u);
    }
}

TEST(Leaving, ASecondRequestReplacesTheFirst) {
    Player player;
    player.enter();
    player->fadeScreen(OnFadeComplete::LoadMenu);
    // The first fade is under way but not finished. 1.1 seconds after the second request, level 8
    // and not the hub must be there.
    player.wait(0.5f);
    player->fadeScreen(OnFadeComplete::LoadLevelWithId, 8);
    player.wait(1.1f);
    EXPECT_EQ(player->levelId, 8);
}

TEST(Leaving, RewardsSpeedAndGoingWithoutHints) {
    for (const bool deserving : {true, false}) {
        Player player;
        player.load();
        takeCats(player, 10);
        // The limit is sharp: 299 still counts as fast and 300 does not.
        player.save().progress.levels.at(0).playTime = deserving ? 299 : 300;
        if (!deserving) player->watchedHints = {"camCats"};

        // Drops the achievements for entering and for the cats, so only those for leaving are
        // counted.
        player.achievements.clear();
        player->fadeScreen(OnFadeComplete::LoadNextLevel);
        EXPECT_EQ(player.achievements.size(), deserving ? 2u : 0u);
    }
}

TEST(Leaving, FromTheHubToTheHubStartsTheTutorialAgain) {
    Player player;
    player.save().progress.finishedTutorial = true;
    player.load(HUB);
    // With `true` the tutorial stays finished. The same trip without it clears the flag.
    player->startLevelTransition(HUB, true);
    EXPECT_TRUE(player.save().progress.finishedTutorial);
    player->startLevelTransition(HUB);
    EXPECT_FALSE(player.save().progress.finishedTutorial);
}

}  // namespace
}  // namespace tambrel

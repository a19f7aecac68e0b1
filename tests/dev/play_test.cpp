/*
 * Runs short Lua scripts against the fixture level and compares the outcome, or the text of the
 * failure, with what is expected. Each test goes through the fixture's play(), which writes the
 * script to a scratch folder, defines the level's scene with the test's hooks, opens a session and
 * hands both to dev::play. Of the hooks, build adds parts, init registers them or sets up puzzles,
 * and processEvent lets them answer touches. Hooks that capture a test's locals by reference rely
 * on play() being done with its session before it returns.
 */
#include "dev/play.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "fixture_level.h"
#include "level/menus/game_ui.h"

namespace tambrel::dev {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using Script = FixtureLevel::Script;

// What the close-up of "loneZoom" looks at, from 0.7 away: a unit there is 2500 pixels.
constexpr Vec3 STAGE{0, 1.15f, 0};
// The close-up looks along +z, so this points from the stage to the camera. A quarter of it, 0.05,
// clears the front of a gem 0.04 deep, which reaches only 0.02.
constexpr Vec3 IN_FRONT{0, 0, -0.2f};

// Finishes everything the level asks for: 8 + 1 + 1 cats, two quests and three postcards. Tests
// add to it or cut it short, so a change here moves their counts too.
const std::string WHOLE_LEVEL = R"(
    for i = 1, 8 do cat("alien_" .. i, "catsZoom") end
    cat("alien_9", "loneZoom")
    quest("keyPickup", function() back() take "keyPickup" end)
    visit "vaultZoom"
    quest("openVault", function() zoom "vaultZoom" use("itemKey", "keyPlace") end)
    cat "alien_10"
    for i = 1, 3 do postcard("post_" .. i, function() back() take("post_" .. i) end) end
)";

// Drawn, and nothing else.
Object* addWall(FixtureLevel& level, Vec3 position, Vec3 size) {
    Object* wall = level.addBox("wall", position, size);
    // With its collider on, the wall would stop the touch itself. Off, it only hides what is
    // behind it, which is what the "behind" refusals and the unseen alien_9 need.
    wall->get<BoxCollider>()->enabled = false;
    return wall;
}

// Both the outcome and a failure come back as text, so that one matcher serves for either. Calls
// within a test share the scratch folder: each writes level15.lua anew, and the pictures go to one
// place.
class Play : public testing::Test {
protected:
    /// The outcome, or the text of the failure.
    std::string play(const std::string& text, Script script = {}, PlayOptions options = {}, int fps = 30) {
        // These two are set here whatever the caller passed; callers choose only the other
        // options.
        options.script = files_.root() / "level15.lua";
        options.pictureFolder = pictures();
        // The temporary stream closes at the end of this statement, so the script is wholly on
        // disk before the session starts.
        std::ofstream(options.script) << text;
        // The scene is built later, when a session opens the level, so the hooks are captured by
        // copy.
        Scenes::define("Level" + std::to_string(FixtureLevel::ID), [script](Scene& scene) {
            const GameUI& ui = *FixtureLevel::build(scene, FixtureLevel::ID, script)->shared->gameUI;
            for (const Button* button : {ui.NormalMode_Back, ui.NextLevelDialogue_StayButton}) {
                RectTransform* rect = rectTransformOf(*button->object());
                rect->setSizeDelta(Vec2{60});
                rect->setAnchoredPosition({60, -400});
            }
        });
        try {
            Session session({.levelId = FixtureLevel::ID, .fps = fps});
            // Qualified, since the plain name would find this member function instead.
            return dev::play(session, options);
        } catch (const std::runtime_error& error) {
            // Only a runtime_error becomes text. Another exception leaves the function and fails
            // the test by itself.
            return error.what();
        }
    }

    // Turning catLevel off lets a script end with "played" without the ten cats. The steps need a
    // block round them, as a bare tap at the top of a script is refused.
    std::string playSteps(const std::string& steps, Script script = {}, int fps = 30) {
        return play("setup { catLevel = false }\nonce('steps', function() " + steps + " end)", script, {},
                    fps);
    }

    std::filesystem::path pictures() const { return files_.root() / "pictures"; }

private:
    ScratchFolders files_;
};

// The 14 continuations are one for each take: ten cats, the key and three postcards.
TEST_F(Play, FinishesALevelAlsoWhenQuitAfterEveryTake) {
    EXPECT_EQ(play(WHOLE_LEVEL), "level15: 10 cats, 3 postcards");
    EXPECT_EQ(play(WHOLE_LEVEL, {}, {.resume = true}),
              "level15-resume: 10 cats, 3 postcards, continued 14 times");
}

TEST_F(Play, RefusesATouchThatAPersonCouldNotMake) {
    struct Case {
        const char* refusal;
        // Runs while the level is built, just after the gem is added, and changes one thing about
        // it. A spoiler whose touch should still succeed expects "played".
        std::function<void(FixtureLevel&, Object& gem)> spoil;
    };
    const Case cases[] = {
        {"level15: played", [](FixtureLevel&, Object&) {}},
        {"level15: played",
         [](FixtureLevel& level, Object& gem) {
             Object* glass = addWall(level, gem.position() + IN_FRONT / 4.0f, {0.1f, 0.1f, 0.01f});
             // Glass that blends lets the gem show through, so it does not count as hiding it; the
             // same box left opaque is refused further down.
             glass->get<MeshRenderer>()->sharedMaterials[0]->blending = Blending::Blend;
         }},
        {"off the screen",
         [](FixtureLevel&, Object& gem) {
             // 0.4 above the middle of the close-up is some 1000 pixels up.
             gem.setPosition(STAGE + Vec3{0, 0.4f, 0});
         }},
        {"has no collider", [](FixtureLevel&, Object& gem) { gem.get<BoxCollider>()->enabled = false; }},
        {"too small",
         [](FixtureLevel&, Object& gem) {
             // The gem stays about 100 pixels wide, but 0.04 * 0.3 = 0.012 leaves it only 30 high,
             // less than a finger.
             gem.setLocalScale({1, 0.3f, 0.1f});
         }},
        {"100% behind Level15/wall",
         [](FixtureLevel& level, Object& gem) {
             addWall(level, gem.position() + IN_FRONT / 4.0f, {0.1f, 0.1f, 0.01f});
         }},
        {"100% behind Level15/wall",
         [](FixtureLevel& level, Object& gem) {
             // A gem that is not drawn itself still has a place on the screen, and what covers
             // that place is named all the same.
             gem.get<MeshRenderer>()->enabled = false;
             addWall(level, gem.position() + IN_FRONT / 4.0f, {0.1f, 0.1f, 0.01f});
         }},
        {"it is not drawn there",
         [](FixtureLevel& level, Object& gem) {
             // The collider now reaches 0.04 out from the centre and the wall only 0.025. A touch
             // meets the gem first, yet the wall, larger than the gem's 0.02, is all that is seen
             // there.
             gem.get<BoxCollider>()->size = Vec3{0.08f};
             addWall(level, gem.position(), Vec3{0.05f});
         }},
        {"100% taken by shield",
         [](FixtureLevel& level, Object& gem) {
             // The reverse of the wall: a collider in front, which takes the touch before it gets
             // to the gem.
             level.addMarker("shield", gem.position() + IN_FRONT / 4.0f)->add<BoxCollider>()->size = {
                 0.1f, 0.1f, 0.01f};
         }},
        {"under the interface (GameUI/Banner)",
         [](FixtureLevel& level, Object&) {
             // The gem is 0.1 above the middle, so about 250 pixels up and 100 high. The banner
             // spans 150 to 350 and covers it whole.
             auto* banner = level.scene().create("Banner", level.shared->gameUI->object())->add<Image>();
             banner->rectTransform()->setSizeDelta({300, 200});
             banner->rectTransform()->setAnchoredPosition({0, 250});
         }},
        // Over the gem's top, which leaves room for a finger below.
        {"% of what it shows is under the interface (GameUI/Banner)",
         [](FixtureLevel& level, Object&) {
             auto* banner = level.scene().create("Banner", level.shared->gameUI->object())->add<Image>();
             banner->rectTransform()->setSizeDelta({300, 200});
             // Spans 260 to 460, so it covers the gem from 260 to its top at about 300. The 60
             // pixels left would hold a finger, and the tap is refused even so.
             banner->rectTransform()->setAnchoredPosition({0, 360});
         }},
    };
    for (const auto& [refusal, spoil] : cases) {
        // The closure keeps its own copy of the spoiler, for the scene is built later from a copy
        // of the script.
        const auto build = [spoil = spoil](FixtureLevel& level) {
            spoil(level, *level.addBox("gem", STAGE + Vec3{0, 0.1f, 0}, Vec3{0.04f}));
        };
        EXPECT_THAT(playSteps("zoom 'loneZoom' tap 'gem'", {.build = build}), HasSubstr(refusal));
    }
}

// The wall reaches to z = 0.05 and the gem starts at 0.06, on the side away from the first view.
// The first expect makes sure that the tap has to orbit, and the yaw is taken without its sign
// because either way round will do.
TEST_F(Play, OrbitsToWhatIsOnTheFarSide) {
    const auto build = [](FixtureLevel& level) {
        addWall(level, {0, 0.2f, 0}, {0.8f, 0.4f, 0.1f});
        level.addBox("gem", {0, 0.2f, 0.12f}, Vec3{0.12f});
    };
    EXPECT_EQ(playSteps("expect(not touchable 'gem') tap 'gem' expect(math.abs(game().yaw) > 90)",
                        {.build = build}),
              "level15: played");
}

TEST_F(Play, AFailureNamesItsLineAndStepAndLeavesAPicture) {
    EXPECT_THAT(play("\nquest('openVault', function()\n zoom 'vaultZoom'\n take 'alien_10'\nend)"),
                AllOf(HasSubstr("level15.lua:4: quest \"openVault\" > take(\"alien_10\")"),
                      HasSubstr("from camVault: it is not usable")));
    EXPECT_TRUE(std::filesystem::exists(pictures() / "level15-failure.png"));
}

TEST_F(Play, FailsWhatIsLeftUndoneOrWrong) {
    // Some of these fail at the step itself, others only once the script has run and something is
    // left over. The text cut off before the postcards still has all ten cats, so that only the
    // postcards can be missing.
    const std::pair<std::string, const char*> cases[] = {
        {"quest('openVault', function() end)", "it is not finished"},
        {"quest('openGate', function() end)", "no quest 'openGate'"},
        {"cat('alien_9', 'loneZoom')", "1 cats of 10"},
        {WHOLE_LEVEL.substr(0, WHOLE_LEVEL.find("for i = 1, 3")), "0 postcards of 3"},
        {WHOLE_LEVEL + "setup { unreachable = { 'camLone' } }", "yet it was finished"},
        {"once('x', function() tap 'aliens' end)", "there are alien_1"},
        {"once('x', function() zoom 'vaultZoom' drag('door', 1) end)", "does not answer"},
        {"once('x', function() expectOutOfReach 'alien_9' end)", "can be touched from camLone"},
        {"once('x', function() require 'native' end)", "no word 'require'"},
        {"tap 'crate'", "must be inside"},
    };
    for (const auto& [text, failure] : cases) EXPECT_THAT(play(text), HasSubstr(failure));
}

TEST_F(Play, FailsOnWhatOnlyTheGameCanTell) {
    // The script is the one that finishes the plain level, so each failure comes from the hook
    // alone. The wall in the last case hides alien_9 but lets touches through.
    const std::pair<Script, const char*> cases[] = {
        {{.init = [](FixtureLevel& level) { level.registerQuest("extra"); }}, "left unfinished: extra"},
        {{.init = [](FixtureLevel& level) { level.registerElement("nowhere"); }}, "the game logged"},
        {{.init =
              [](FixtureLevel& level) {
                  level.registerZoomArea(level.element("camLone"), level.element("camCats"));
              }},
         "camLone has no collider"},
        {{.build = [](FixtureLevel& level) { addWall(level, STAGE, Vec3{0.06f}); }},
         "alien_9 is not to be seen at the start, yet a touch from camLone takes it"},
    };
    for (const auto& [script, failure] : cases) EXPECT_THAT(play(WHOLE_LEVEL, script), HasSubstr(failure));
}

// A session has no feedback service, so a card cannot go; the game says so on the screen and in the log, and
// is right to.
TEST_F(Play, SendsFeedbackIntoTheVoidWithoutCallingItAFault) {
    const Script largerControls{.init = [](FixtureLevel& level) {
        const GameUI& ui = *level.shared->gameUI;
        // The element type is spelt out because a bare braced list is deduced only from pointers
        // of one same type.
        for (const Component* control : std::initializer_list<const Component*>{
                 ui.ExitToMenuButton, ui.BackgroundGroup_HintScreenGroup_FeedbackButton,
                 ui.BackgroundGroup_SendFeedbackGroup_FeedbackBack_FeedbackInputField,
                 ui.BackgroundGroup_SendFeedbackGroup_SendFeedback,
                 ui.BackgroundGroup_PopupBackground_FailedScreen_CloseButton}) {
            rectTransformOf(*control->object())->setSizeDelta(Vec2{48});
        }
    }};
    // The names pressed are the tails of the interface's longer member names. The outcome must be
    // "played" although other entries in the game's log fail a play-through.
    EXPECT_EQ(playSteps(R"(
        press "ExitToMenuButton"
        press "HintScreenGroup_FeedbackButton"
        press "FeedbackInputField"
        typeText "Mjau"
        press "SendFeedback"
        press "FailedScreen_CloseButton"
    )",
                        largerControls),
              "level15: played");
}

TEST_F(Play, SteersEveryKindOfPartAtAnyFrameRate) {
    // The drum has 8 detents and the wheel 10, counted from 0, so detent 7 is the drum's last.
    // Each part answers through a different routine of the level.
    const Script script{
        .build =
            [](FixtureLevel& level) {
                level.addTurn(level.addBox("drum", STAGE + Vec3{0, 0.1f, 0}, Vec3{0.06f}), UP);
                level.addTurn(level.addBox("wheel", STAGE - Vec3{0.06f, 0.1f, 0}, {0.06f, 0.06f, 0.01f}),
                              FORWARD);
                // At full travel the bolt is at (0.09, -0.05) from the stage, still to the right
                // of the wheel and below the drum, so no part gets in another's way.
                level.addSlide(level.addBox("bolt", STAGE + Vec3{0.05f, -0.15f, 0}, Vec3{0.03f}),
                               {0.04f, 0.1f, 0});
            },
        .init =
            [](FixtureLevel& level) {
                level.registerHotspots(level.part("drum"), 8, true);
                level.registerHotspots(level.part("wheel"), 10, true);
            },
        .processEvent =
            [](FixtureLevel& level) {
                level.rotateFacing(level.part("drum"), UP, 0.1f, -1);
                level.rotateAbove(level.part("wheel"), -1);
                level.dragLinear(level.part("bolt"));
            }};
    // The loop leaves the wheel at 0, and 2.3 turns back from there wrap to 0.7. The last drag
    // aims for 1 but lets go once its condition holds; the upper bound of 0.7 limits how far a
    // coarse frame may overshoot.
    const std::string steps = R"(
        zoom "loneZoom"
        for _, part in ipairs { "drum", "wheel" } do
          for _, goal in ipairs { 4, 7, 1, 0 } do turn(part, detent(goal)) expectEqual(detentOf(part), goal) end
        end
        turn("wheel", by(-2.3))
        expectEqual(current "wheel", 0.7)
        for _, goal in ipairs { 1, 0.3, 0 } do drag("bolt", goal) expectEqual(current "bolt", goal) end
        drag("bolt", 1, { till = function() return current "bolt" > 0.5 end })
        expect(current "bolt" > 0.5 and current "bolt" < 0.7)
    )";
    // At 20 frames a second each step of a gesture is three times as long as at 60.
    for (int fps : {20, 60}) EXPECT_EQ(playSteps(steps, script, fps), "level15: played") << fps;
}

// A cover starts to slide away for 2.5 s as the camera arrives, and the script touches at once; the picture
// of the view waits until the cover has stopped, and a clue that is looked at gets a picture of its own.
TEST_F(Play, TakesShotsOnceTheSceneHasComeToRest) {
    const Script script{
        .build =
            [](FixtureLevel& level) {
                level.addSlide(level.addBox("cover", STAGE + Vec3{0, -0.1f, 0}, Vec3{0.04f}), {0.1f, 0, 0});
                // The gem is 0.2 above the cover, out of its path, so the tap need not wait for
                // the cover to stop.
                level.addBox("gem", STAGE + Vec3{0, 0.1f, 0}, Vec3{0.04f});
            },
        .processEvent =
            [](FixtureLevel& level) {
                AnimatedElement* cover = level.part("cover");
                // Starts the cover only once: while it moves it is playing, and afterwards current
                // is no longer 0. At 0.4 a second it takes 2.5 s.
                if (level.hasArrivedAtZoom() && cover->current == 0 && !cover->playing)
                    level.play(cover, 0.4f);
            }};
    std::vector<std::pair<std::string, float>> shots;
    const PlayOptions options{.onShot = [&](const LabelledPicture& shot) {
        // The callback gets only the picture, so it finds the running level itself and notes how
        // far the cover is at the moment of the shot.
        const auto* level = Scenes::current()->firstLive<FixtureLevel>();
        shots.emplace_back(shot.label, level->part("cover")->current);
    }};
    EXPECT_EQ(
        play("setup { catLevel = false }\nonce('steps', function() zoom 'loneZoom' tap 'gem' look 'gem' "
             "back() end)",
             script, options),
        "level15: played");
    // Order and number count as well: 1 in each pair means that no shot was taken while the cover
    // still moved.
    EXPECT_THAT(shots,
                testing::ElementsAre(std::pair{"camLone reached", 1.0f}, std::pair{"camLone clue gem", 1.0f},
                                     std::pair{"camLone left", 1.0f}));
}

// Three columns and two rows of markers in "loneZoom", with a piece on each of the first `pieces`.
void addBoard(FixtureLevel& level, int pieces) {
    for (int i = 0; i < 6; ++i) {
        // Numbers run along the rows from the upper left. For i = 4, column 1 and row 1 put
        // point_5 at (0, 0.1) from the stage.
        const Vec3 place = STAGE + Vec3(0.05f * (i % 3 - 1), 0.15f - 0.05f * (i / 3), 0);
        level.addMarker("point_" + std::to_string(i + 1), place);
        // A piece starts on the point of its own number, and at 0.04 across leaves a gap of 0.01
        // to its neighbour.
        if (i < pieces) level.addBox("piece_" + std::to_string(i + 1), place, {0.04f, 0.04f, 0.01f});
    }
}

// Names count from 1 but the vector from 0: index 3 holds number 4. Index pairs given to the
// puzzles therefore lie one below those in the scripts.
std::vector<Element*> numbered(FixtureLevel& level, const std::string& stem, int count) {
    std::vector<Element*> elements;
    for (int i = 1; i <= count; ++i) elements.push_back(level.element(stem + std::to_string(i)));
    return elements;
}

TEST_F(Play, SolvesAShuffledSwapBoard) {
    for (const bool onlyNeighbours : {false, true}) {
        // Lives outside the session, so that its finished flag can be read after the play-through;
        // each round begins with a new one.
        SwapPuzzle puzzle;
        const Script script{.build = [](FixtureLevel& level) { addBoard(level, 4); },
                            .init =
                                [&](FixtureLevel& level) {
                                    // The pieces exist only once the level is built, so the puzzle
                                    // is filled in here.
                                    puzzle = SwapPuzzle(numbered(level, "piece_", 4));
                                    if (onlyNeighbours)
                                        puzzle.possibleMoves = IndexPairs{{0, 1}, {1, 2}, {0, 3}};
                                },
                            .processEvent = [&](FixtureLevel& level) { level.updateSwapPuzzle(puzzle); }};
        // The same pairs as possibleMoves, counted from 1. They join all four pieces in one chain,
        // 3-2-1-4, so that any order can be reached by allowed swaps.
        const std::string options = onlyNeighbours ? "{ pairs = { { 1, 2 }, { 2, 3 }, { 1, 4 } } }" : "nil";
        EXPECT_EQ(playSteps("zoom 'loneZoom' solveSwaps('piece_List', " + options + ")", script),
                  "level15: played");
        // The level is gone by now, so the puzzle's pointers to its pieces must not be followed;
        // only the flag is read.
        EXPECT_TRUE(puzzle.finished);
    }
}

TEST_F(Play, SolvesSlidingPiecesBySwipesAndAlongTracks) {
    const std::string solve = "zoom 'loneZoom' solveSliding('piece_List', 'point_List', ";
    // The two distances are added, so neither piece may be off by more than 0.002.
    const std::string check =
        " expect(distance('piece_1', 'point_3') + distance('piece_2', 'point_1') < 0.002)";
    const auto build = [](FixtureLevel& level) { addBoard(level, 2); };

    // Piece 1 has to get from point 1 to point 3 and piece 2 from 2 to 1, though they cannot pass
    // each other in the row. With the path from 2 to 5 blocked, piece 1 goes round by 4, 5 and 6
    // once piece 2 is clear of its way.
    SwipePuzzle puzzle{.customSolution = true};
    const Script swipes{build,
                        [&](FixtureLevel& level) {
                            puzzle.sliders = numbered(level, "piece_", 2);
                            puzzle.points = numbered(level, "point_", 6);
                            puzzle.blockedPaths = IndexPairs{{1, 4}};
                        },
                        [&](FixtureLevel& level) { level.updateSwipePuzzle(puzzle); }};
    EXPECT_EQ(playSteps(solve + "gridLinks(3, 2, { { 2, 5 } }), { 3, 1 })" + check, swipes),
              "level15: played");

    const Script track{
        .build = build, .processEvent = [](FixtureLevel& level) {
            const auto points = numbered(level, "point_", 6);
            // A T with its junction at point 2. Piece 2 steps aside to 5, piece 1 goes through to
            // 3, and piece 2 comes back by 2 to 1.
            const Segment lines[] = {{points[0], points[1]}, {points[1], points[4]}, {points[1], points[2]}};
            for (Element* piece : numbered(level, "piece_", 2))
                level.dragAlongConnectedLines(piece, lines,
                                              Plane3::through(STAGE + IN_FRONT / 1000.0f, FORWARD), 0.001f);
        }};
    for (int fps : {20, 60}) {
        EXPECT_EQ(
            playSteps(solve + "{ { 1, 2 }, { 2, 5 }, { 2, 3 } }, { 3, 1 }, 'slide')" + check, track, fps),
            "level15: played");
    }
}

// As the binding does, a list gathers names that differ only in their numbers, but not a name that two share.
TEST_F(Play, ListsAnArrayAsTheLevelsScriptHasIt) {
    const Script script{.build = [](FixtureLevel& level) {
        for (const char* row : {"rowA", "rowB"})
            level.addMarker("peg_1", {}, level.scene().create(row, level.levelGO));
        // Made in this order so that neither the order of creation nor that of the text gives
        // "peg_2 peg_10"; only sorting by number does.
        for (const char* name : {"peg_10", "peg_2"}) level.addMarker(name, {});
    }};
    EXPECT_EQ(playSteps(R"(
        expectEqual(table.concat(list "peg_List", " "), "peg_2 peg_10")
        expectEqual(table.concat(list "rowB_peg_List", " "), "rowB/peg_1")
        expectEqual(table.concat(list { "peg_2", "rowA/peg_1" }, " "), "peg_2 rowA/peg_1")
    )",
                        script),
              "level15: played");
    EXPECT_THAT(playSteps("list 'hut_List'", script), HasSubstr("the level's script has no array hut_List"));
}

TEST_F(Play, RunsEachCaseOnAFreshLevelAndReportsAllThatFail) {
    // The first case plays on to the end, yet the second finds 0 cats, which shows that it got a
    // fresh level. The third still runs after the second has failed, hence 2 of 3.
    const std::string cases = R"(
        case("first", function() upTo "alien_9" expectEqual(game().cats, 8) reopen() playOn() end)
        case("second", function() expectEqual(game().cats, 1) end)
        case("third", function() expect(earned "CAT_FINDER") end)
    )";
    EXPECT_THAT(play(WHOLE_LEVEL + cases, {}, {.cases = ""}),
                AllOf(HasSubstr("expected 1, but it is 0"), HasSubstr("2 of 3 cases failed")));
}

TEST_F(Play, PlaysUpToTheFirstBlockBeforeWhichAGivenFunctionHolds) {
    // The function is asked before each block. Each cat is a block of its own, so the first case
    // stops at exactly 3; one that never holds plays all ten cats, and one that holds at once
    // plays none.
    const std::string cases = R"(
        case("three", function() upTo(function() return game().cats >= 3 end) expectEqual(game().cats, 3) end)
        case("never", function() upTo(function() return false end) expectEqual(game().cats, 10) end)
        case("at once", function() upTo(function() return true end) expectEqual(game().cats, 0) end)
    )";
    EXPECT_EQ(play(WHOLE_LEVEL + cases, {}, {.cases = ""}), "level15: 3 cases passed");
}

}  // namespace
}  // namespace tambrel::dev

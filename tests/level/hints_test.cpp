/*
 * Records a few steps of play as a walkthrough, replays them on clones of the level's elements and
 * compares the two. `record` stores a picture of the level at rest around each step in `moments`,
 * with its time since the start of the recording. The replay is then checked at the same times,
 * counted from `replayStart`. A typical test enters, records, calls `startAfresh` to lose all
 * progress, and watches. Other tests leave the hint in various ways and check that the player's
 * own level is unchanged.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "level/hints/walkthrough.h"
#include "level/menus/game_ui.h"
#include "player.h"
#include "state/serialized.h"

namespace tambrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// What a fresh level hints at.
constexpr auto FIRST_QUEST = "camCats";

// `shown` takes the parents into account, so an element below an inactive object counts as not
// shown.
struct Look {
    Pose pose;
    bool shown;
};

// Each element by its name, and the camera.
using Picture = std::map<std::string, Look>;

class Hints : public testing::Test {
protected:
    // Looked up at each call, as `startAfresh` enters the level again and an old reference would
    // not follow.
    Walkthrough& walkthrough() { return *player->walkthrough; }
    // The name has to be among the replayed elements, because the result of the search is used
    // unchecked.
    Element* clone(std::string_view name) {
        return *std::ranges::find(walkthrough().replayElements, name, &Element::untaggedName);
    }

    Picture picture(const std::vector<Element*>& elements) {
        Picture picture{{"camera", {player->sceneCamera->object()->pose(), true}}};
        for (const Element* element : elements) {
            // The key is the name, so a clone and its original meet under the same entry.
            picture[element->name()] = {element->object()->pose(), element->object()->activeInHierarchy()};
        }
        return picture;
    }

    // Goes by the expected entries: extra ones in `actual` are ignored, while a missing one makes
    // `at` throw. Hidden elements must have the right pose too.
    void expectSame(const Picture& actual, const Picture& expected) {
        for (const auto& [name, look] : expected) {
            EXPECT_EQ(actual.at(name).shown, look.shown) << name;
            EXPECT_LT(glm::distance(actual.at(name).pose.position, look.pose.position), 0.002f) << name;
            EXPECT_LT(angleBetween(actual.at(name).pose.rotation, look.pose.rotation), 2) << name;
        }
    }

    // Plays the steps as one recording, and keeps how the level looked at rest before, between and after
    // them.
    void record(std::vector<std::function<void()>> steps, const char* quest = FIRST_QUEST) {
        moments.clear();
        player->startRecording(quest);
        const float start = Time::now();
        // An empty first step yields the picture from before any action, so n steps give n + 1
        // moments and `moments[0]` is the start.
        steps.insert(steps.begin(), [] {});
        for (const auto& step : steps) {
            step();
            // Each picture has stillness on both sides, so a replay read a frame late still
            // matches. The first is taken at about 0.3 and the first real step begins at 0.5. If
            // that step takes 1 second, its picture follows at 1.8.
            player.wait(0.3f);
            moments.emplace_back(Time::now() - start, picture(player->elements));
            player.wait(0.2f);
        }
        player->endRecording(Folders::current().content);
    }

    void startAfresh() {
        player.crash();
        // Must happen before entering, or the old progress would be loaded. The recording
        // survives, as it was written to the content folder and not to the data folder.
        std::filesystem::remove_all(Folders::current().data);
        player.enter();
    }

    void pressWatch() {
        player.tap(player->gameUI->ExitToMenuButton);
        player.wait(0.5f);
        player.tap(player->gameUI->BackgroundGroup_HintScreenGroup_HintReadyScreen_WatchHint);
    }

    void watch() {
        pressWatch();
        // The hint counts as in progress before its clock runs. A positive `replayStart` tells
        // that times can be measured.
        player.waitUntil([&] { return walkthrough().replayStart > 0; });
    }

    void waitForReplayTime(float time) {
        player.waitUntil([&] { return Time::now() - walkthrough().replayStart >= time; }, 30);
    }

    void leave() {
        player.tap(player->gameUI->NormalMode_Back);
        player.wait(2.2f);
    }

    // From the first frame that shows the clone, and once more when the replay has looped.
    void expectFaithfulReplay() {
        pressWatch();
        player.waitUntil([&] { return player->isReplayInProgress(); });
        // Checked before the clock runs: the clones must already stand as they did at the start of
        // the recording when they first appear.
        expectSame(picture(walkthrough().replayElements), moments.front().second);
        player.waitUntil([&] { return walkthrough().replayStart > 0; });
        // The second round adds the duration. With a replay of 4 seconds, a moment at 1.8 is
        // checked at 1.8 and again at 5.8, which shows whether looping restores the start.
        for (const float round : {0.0f, walkthrough().replay->duration}) {
            for (const auto& [time, expected] : moments) {
                SCOPED_TRACE(round + time);
                waitForReplayTime(round + time);
                expectSame(picture(walkthrough().replayElements), expected);
            }
        }
        EXPECT_THAT(player.log.problems, IsEmpty());
    }

    void pullSlider() { player.drag(player.pointOf("slider"), player.pointOf("slider") + Vec2{200, 0}, 30); }
    void settle() { player.wait(5); }

    Player player;
    std::vector<std::pair<float, Picture>> moments;
};

// The key is taken and the pot tapped before the recording starts. A fresh level knows neither, so
// the replay has to supply that state by itself.
TEST_F(Hints, AReplayShowsWhatWasPlayedOnALevelThatHasSeenNoneOfIt) {
    player.enter();
    player.tap("keyPickup");
    player.tap("pot_1");
    player.wait(2);
    // Settling inside the step keeps moving parts out of the picture that follows.
    record({[&] { player.zoomInto("vaultZoom"), settle(); },
            [&] { player.use("itemKey", "keyPlace"), settle(); }, [&] { player.tap("alien_10"), settle(); },
            [&] { player->playSplit(player->part("door"), 1), settle(); }});
    startAfresh();
    expectFaithfulReplay();
}

TEST_F(Hints, AReplayNeedsNoHelpFromTheClonesState) {
    // Stands for a shuffle: it differs from visit to visit.
    float dealt = 0;
    player.script.build = [](FixtureLevel& level) {
        Object* cart = level.addBox("cart", {0, 0.2f, 0}, Vec3{0.1f});
        level.addSlide(cart, {0.3f, 0, 0});
        level.addBox("rider", {0, 0.1f, 0}, Vec3{0.05f}, cart);
        level.addBox("leaver", {0, -0.1f, 0}, Vec3{0.05f}, cart);
        level.addBox("boarder", {-0.3f, 0.2f, 0}, Vec3{0.05f});
        level.addBox("surprise", {-0.5f, 0.2f, 0}, Vec3{0.05f});
        level.addBox("offstage", {5, 0, 0}, Vec3{0.05f});
        level.addSlide(level.addBox("carried", {-0.3f, 0, 0}, Vec3{0.05f}), UP);
    };
    player.script.init = [&](FixtureLevel& level) {
        // Grows with each `init`: the rider sits at x = 0.03 on the first visit and at 0.06 on the
        // next. A replay that trusted the current level would put it in the wrong place.
        level.element("rider")->object()->setLocalPosition({dealt += 0.03f, 0.1f, 0});
        level.element("surprise")->visible = false;
    };
    const auto object = [&](const char* name) { return player->element(name)->object(); };
    const auto glide = [&](const char* name, Vec3 to) {
        // The wait is as long as the tween, so the glide is over before the step ends.
        ZelmTween::tweenPos(player->twPlayer, object(name), to, 0.5f);
        player.wait(0.5f);
    };

    // What earlier quests left behind, which also changes the order of the tree.
    player.enter();
    object("leaver")->setParent(object("camCats"));
    object("boarder")->setParent(object("cart"));
    object("crate")->setPosition({0.1f, 0.4f, 0});
    record({[&] { player->play(player->part("cart")), player.wait(1); },
            [&] { player->element("surprise")->visible = true; },
            [&] {
                glide("offstage", {4, 1, 0});
            },
            [&] {
                glide("carried", {-6, 0, 0});
            },
            [&] {
                player->element("cart")->visible = false;
                object("leaver")->setParent(object("cart"));
            }});

    // Riding costs no samples, and neither does what a timeline knows.
    const auto tracksOf = [&](const char* name) {
        // The recorded objects have no names of their own here and are found by the index of their
        // element in `recordingElements`.
        return walkthrough().recording.objects.at(
            Elements(walkthrough().recordingElements).indexOf(player->element(name)));
    };
    // The rider has been the cart's child since the scene was built and keeps its local place
    // during the ride. One sample holds where it was dealt.
    EXPECT_EQ(tracksOf("rider").position.size(), 1u);
    EXPECT_THAT(tracksOf("cart").position, IsEmpty());
    EXPECT_LT(tracksOf("offstage").position.size(), 10u);
    // The boarder joined the cart later. Relative to its first parent it moves through the whole
    // second of the ride, and that has to be sampled.
    EXPECT_GT(tracksOf("boarder").position.size(), 55u);

    startAfresh();
    expectFaithfulReplay();
    leave();
    // A second visit in the same session shows whether the first one left anything behind.
    expectFaithfulReplay();
}

TEST_F(Hints, GlowAndBlendShapesAreReplayedAndPutBackForTheNextRound) {
    player.script.build = [](FixtureLevel& level) {
        auto* sail = level.addMarker("sail", {})->add<SkinnedMeshRenderer>();
        sail->mesh = std::make_shared<Mesh>();
        sail->mesh->blendShapes.emplace_back();
    };
    player.enter();
    record({[&] {
        Level::animateEmission(player->part("door"));
        // Both are played to 0.4. The door's white glow then has a red part of 0.4, and the blend
        // shape a weight of 40 out of 100.
        for (const char* name : {"door", "sail"}) player->play(player->part(name), 1, 0.4f);
        player.wait(0.5f);
    }});
    startAfresh();
    watch();

    const auto glow = [&] {
        return clone("door")->object()->get<MeshRenderer>()->drawnMaterial(0).emission->r;
    };
    const auto weight = [&] { return clone("sail")->animated()->bsRenderer->blendShapeWeight(0); };
    waitForReplayTime(moments.back().first);
    EXPECT_NEAR(glow(), 0.4f, 0.01f);
    EXPECT_NEAR(weight(), 40, 1);
    // The player's own sail must not move along with its clone.
    EXPECT_EQ(player->part("sail")->bsRenderer->blendShapeWeight(0), 0);
    // Just into the second round. The play starts at about 0.5, so at 0.1 both values must be back
    // at their start.
    waitForReplayTime(walkthrough().replay->duration + 0.1f);
    EXPECT_EQ(glow(), 1);
    EXPECT_EQ(weight(), 0);
}

TEST_F(Hints, ThePointerIsOnWhatWasTouchedWhateverTheScreensShape) {
    player.enter();
    record({[&] {
        // The press begins at about 0.5, after the empty first step. Hence there is no pointer at
        // 0.4, and at 1 it still rests on the dial.
        player.press(player.pointOf("dial"));
        player.wait(1);
        player.moveTo(player.pointOf(player->gameUI->ExitToMenuButton), 1);
        player.release();
    }});
    startAfresh();
    // The recording was made on a screen of another shape, so stored pixels would miss the dial.
    // The expected point is worked out on the new screen.
    Screen::setResolution(1280, 720, FullScreenMode::Windowed);
    player.frames(3);
    watch();

    const Object* pointer = player->gameUI->Pointer->object();
    waitForReplayTime(0.4f);
    EXPECT_FALSE(pointer->activeSelf());
    waitForReplayTime(1);
    EXPECT_TRUE(pointer->activeSelf());
    EXPECT_LT(glm::distance(Vec2{pointer->position()}, player.pointOf("dial")), 2);
    waitForReplayTime(moments.back().first);
    EXPECT_FALSE(pointer->activeSelf());
}

TEST_F(Hints, TheGameComesBackAsItWasHoweverTheHintIsLeft) {
    player.enter();
    record({[&] { player.zoomInto("catsZoom"); }});
    startAfresh();
    player.tap("keyPickup");
    pullSlider();
    settle();
    // Taken once and compared after every visit, so that small changes would also add up and show.
    const Picture before = picture(player->elements);
    Element* key = player->element("itemKey");

    const std::function<void()> visits[]{
        [&] {
            watch();
            // Input during a replay must not reach the player's level, which is switched off
            // meanwhile.
            player.drag({500, 600}, {200, 700});
            EXPECT_FALSE(player->levelGO->activeSelf());
            EXPECT_FALSE(key->itemImg->enabled);
            leave();
        },
        [&] { watch(), player.holdBackKey(100); },
        [&] {
            watch();
            for (int press = 0; press < 5; ++press) player.holdBackKey(8);
        },
        [&] {
            pressWatch();
            // Does not wait for `replayStart`, so the key arrives before the replay's clock runs.
            player.waitUntil([&] { return player->isReplayInProgress(); });
            player.holdBackKey();
        },
    };
    for (const auto& visit : visits) {
        visit();
        player.wait(3);
        EXPECT_FALSE(player->isReplayInProgress());
        EXPECT_TRUE(player->acceptsInput());
        EXPECT_FALSE(player->isAnyMenuOpen());
        expectSame(picture(player->elements), before);
        EXPECT_THAT(player->inventory, ElementsAre(key));
        EXPECT_TRUE(key->itemImg->enabled);
    }
    // One entry for each of the four visits, even for the one left before the replay ran.
    EXPECT_EQ(player->watchedHints, std::vector<std::string>(4, FIRST_QUEST));
    EXPECT_THAT(player.achievements, testing::Contains("ACHIEVEMENT_PUZZLE_ROOKIE"));
}

TEST_F(Hints, TheBackKeyThatEndsAHintLeavesTheCloseUpAndItsWayOut) {
    // Only the script opens this view, so it has no area.
    player.script.build = [](FixtureLevel& level) { level.addMarker("camNook", {0, 0.8f, -0.7f}); };
    player.script.init = [](FixtureLevel& level) {
        level.registerZoomArea(nullptr, level.element("camNook"));
    };
    player.enter();
    record({});
    player->switchZoomCamera(player->element("camNook"));

    // While the screen darkens the key closes no panel.
    pressWatch();
    player.holdBackKey(6);
    EXPECT_FALSE(player->levelGO->activeSelf());
    player.waitUntil([&] { return walkthrough().replayStart > 0; });

    // Held for longer than the 100 that end a hint in the test above. The rest of the same press
    // must not zoom out as well.
    player.holdBackKey(150);
    EXPECT_FALSE(player->isReplayInProgress());
    EXPECT_TRUE(player->cameraZoomed);
    player.zoomOut();
    EXPECT_FALSE(player->cameraZoomed);
}

TEST_F(Hints, TheRecordingViewLetsTouchesThroughOnlyWhileItRecords) {
    player.enter();
    // With the view shown but no recording running, the first tap must be swallowed. The same tap
    // inside `record` gets through.
    walkthrough().recordingViewShown = true;
    player.tap("keyPickup");
    EXPECT_THAT(player->inventory, IsEmpty());
    record({[&] { player.tap("keyPickup"); }});
    EXPECT_EQ(player->inventory.size(), 1u);
}

TEST_F(Hints, FastForwardRunsOnPastTheStartOfTheClock) {
    player.enter();
    record({[&] { player.wait(2); }});
    watch();
    const auto replayTime = [&] {
        return repeat(Time::now() - walkthrough().replayStart, walkthrough().replay->duration);
    };
    // Worked out before the jump. The recording lasts about 3 seconds, so 100 seconds are 33
    // rounds and about 1 second more.
    const float expected = repeat(replayTime() + 100, walkthrough().replay->duration);
    player->fastForward(100 / Time::deltaTime());
    // Moving the start back by 100 seconds would make it negative, yet a positive value is what
    // marks a running replay.
    EXPECT_GT(walkthrough().replayStart, 0);
    EXPECT_NEAR(replayTime(), expected, 0.001f);
}

TEST_F(Hints, TheBarShowsTheRecordedItemsAndNotThePlayers) {
    player.enter();
    record({[&] { player.tap("keyPickup"); },
            [&] {
                // The icon is not released, so the last moment shows it held at x = 300.
                player.press(player.pointOf(player->element("itemKey")->itemImg)), player.moveTo({300, 600});
            }});
    startAfresh();
    watch();

    const Image* icon = player->element("itemKey")->itemImg;
    waitForReplayTime(moments[0].first);
    EXPECT_FALSE(icon->enabled);
    waitForReplayTime(moments[1].first);
    EXPECT_TRUE(icon->enabled);
    waitForReplayTime(moments[2].first);
    EXPECT_NEAR(icon->object()->position().x, 300, 1);
    leave();
    EXPECT_THAT(player->inventory, IsEmpty());
    EXPECT_FALSE(icon->enabled);
}

TEST_F(Hints, AMissingOrDamagedRecordingStartsNothing) {
    player.enter();
    record({});
    watch();
    leave();
    // Moves the next hint on to "camLone", for which nothing has been recorded yet.
    player->finishQuest(FIRST_QUEST);

    pressWatch();
    player.wait(1.5f);
    EXPECT_THAT(player.log.problems, IsEmpty());

    Recording foreign = walkthrough().recording;
    // One object fewer than the level has elements, so the recording cannot belong to it.
    foreign.objects.pop_back();
    SerializedRecording::write(foreign, Folders::current().content / "Walkthroughs/Level15_camLone.bytes");
    // The panel is still open from the failed attempt, so the watch button is pressed directly.
    player.tap(player->gameUI->BackgroundGroup_HintScreenGroup_HintReadyScreen_WatchHint);
    player.wait(1.5f);
    EXPECT_THAT(player.log.problems, ElementsAre(HasSubstr("Level15_camLone")));
    EXPECT_FALSE(player->isReplayInProgress());
    EXPECT_TRUE(player->isAnyMenuOpen());
    EXPECT_THAT(player->watchedHints, ElementsAre(FIRST_QUEST));
}

}  // namespace
}  // namespace tambrel

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "../started_level.h"
#include "engine/core/time.h"
#include "levels/tokyo/level9_rules.h"

namespace tambrel {
namespace {

class Level9Test : public StartedLevel {
protected:
    Level9Test() : StartedLevel(9) {}

    bool lit(int place, int segment) {
        const std::string name = "letter" + std::to_string(place + 1) + "_" + (segment < 9 ? "0" : "") +
                                 std::to_string(segment + 1);
        return dev::elementNamed(level(), name).visible;
    }

    bool blank() {
        for (int place = 0; place < droneTower::CODE_LENGTH; ++place) {
            for (int segment = 0; segment < droneTower::DIGIT_SEGMENTS; ++segment) {
                if (lit(place, segment)) return false;
            }
        }
        return true;
    }

    AnimatedElement* key(int index) {
        return part("numberpad_" + std::string(index < 9 ? "0" : "") + std::to_string(index + 1));
    }

    void type(std::initializer_list<int> keys) {
        for (int index : keys) release(key(index));
    }

    /// One frame of a finger that circles the dial a little, anticlockwise on the screen.
    void turn(Element* dial) {
        level().focused = dial;
        level().currentEvent = InteractionEvent::Drag;
        level().pointerPosition = level().screenPointOf(dial->position()) + Vec2{100, 0};
        level().changeInPixels = {0, -20};
        level().processEvent();
        level().focused = nullptr;
        level().currentEvent = InteractionEvent::Update;
    }

    /// Frames of that length with the finger on `held`, or on nothing.
    void hold(Element* held, float seconds) {
        level().focused = held;
        for (int frame = std::lround(seconds / Time::deltaTime()); frame > 0; --frame) level().processEvent();
        level().focused = nullptr;
    }
};

// The entry is four places of keys then gaps, the locks one flag a dial and the crate four steps of 0 to
// 10; anything else no play could give leaves the level as it was set up.
TEST_F(Level9Test, RestoredValuesThatNoPlayCouldSaveKeepTheStartValues) {
    const LevelProgressNew start = saved();
    struct Case {
        std::string name;
        OptionalList<int> entry;
        OptionalList<bool> locked;
        OptionalList<int> steps;
    };
    const Case cases[] = {
        {"absent", {}, {}, {}},
        {"short", OptionalList<int>{0, 1}, OptionalList<bool>{true, true}, OptionalList<int>{8, 3, 9}},
        {"long", OptionalList<int>{0, 1, 9, 6, 5}, OptionalList<bool>{true, true, true, true},
         OptionalList<int>{8, 3, 9, 1, 1}},
        {"out of range", OptionalList<int>{10, -1, -1, -1}, OptionalList<bool>{},
         OptionalList<int>{8, 3, 11, 1}},
        {"below range", OptionalList<int>{-2, -1, -1, -1}, OptionalList<bool>{},
         OptionalList<int>{8, -1, 9, 1}},
        {"gap first", OptionalList<int>{-1, 1, -1, -1}, OptionalList<bool>{}, OptionalList<int>{}},
    };
    for (const Case& bad : cases) {
        LevelProgressNew snapshot;
        snapshot.inputNumber = bad.entry;
        snapshot.locked = bad.locked;
        snapshot.crateSlidersState = bad.steps;
        level().loadProgress(snapshot);

        const LevelProgressNew kept = saved();
        EXPECT_EQ(kept.inputNumber, start.inputNumber) << bad.name;
        EXPECT_EQ(kept.locked, start.locked) << bad.name;
        EXPECT_EQ(kept.crateSlidersState, start.crateSlidersState) << bad.name;
    }

    LevelProgressNew good;
    good.inputNumber = OptionalList<int>{0, 1, -1, -1};
    good.locked = OptionalList<bool>{false, true, false};
    good.crateSlidersState = OptionalList<int>{8, 3, 9, 10};
    good.resetInputTimer = 0.4f;
    good.cookCatTimer = 0.25f;
    level().loadProgress(good);

    const LevelProgressNew taken = saved();
    EXPECT_EQ(taken.inputNumber, good.inputNumber);
    EXPECT_EQ(taken.locked, good.locked);
    EXPECT_EQ(taken.crateSlidersState, good.crateSlidersState);
    EXPECT_EQ(taken.resetInputTimer, 0.4f);
    EXPECT_EQ(taken.cookCatTimer, 0.25f);
}

// The display's segments are not saved with the entry, which the snapshot shares with the level. A part
// entry is drawn again from it; a whole one was judged and cleared as it was typed, so the keypad starts
// empty.
TEST_F(Level9Test, ARestoredEntryIsDrawnOrClearedWhenWhole) {
    LevelProgressNew part;
    part.inputNumber = OptionalList<int>{0, 1, -1, -1};
    level().loadProgress(part);
    for (int segment = 0; segment < droneTower::DIGIT_SEGMENTS; ++segment) {
        EXPECT_EQ(lit(0, segment), droneTower::segmentLit(0, segment)) << segment;
        EXPECT_EQ(lit(1, segment), droneTower::segmentLit(1, segment)) << segment;
        EXPECT_FALSE(lit(2, segment)) << segment;
        EXPECT_FALSE(lit(3, segment)) << segment;
    }

    LevelProgressNew whole;
    whole.inputNumber = OptionalList<int>{0, 1, 9, 6};
    level().loadProgress(whole);
    EXPECT_EQ(saved().inputNumber, OptionalList<int>(droneTower::EMPTY_ENTRY));
    for (int place = 0; place < droneTower::CODE_LENGTH; ++place) {
        for (int segment = 0; segment < droneTower::DIGIT_SEGMENTS; ++segment)
            EXPECT_FALSE(lit(place, segment)) << place << " " << segment;
    }
}

// The locks are shared with the snapshot and their buttons' poses are not, so each button and block is
// posed from the locks, whatever the element records showed.
TEST_F(Level9Test, RestoredLocksPoseTheirButtonsAndBlocks) {
    const std::array<bool, droneTower::WINDOW_DIALS> locks{true, false, true};
    for (int dial = 0; dial < droneTower::WINDOW_DIALS; ++dial) {
        for (const char* stem : {"buttonsWindow_", "windowBlocks_"}) {
            AnimatedElement* shown = part(stem + std::to_string(dial + 1));
            shown->current = locks[dial] ? 0 : 1;
            shown->playing = true;
        }
    }
    LevelProgressNew snapshot;
    snapshot.locked = OptionalList<bool>{locks[0], locks[1], locks[2]};
    level().loadProgress(snapshot);
    for (int dial = 0; dial < droneTower::WINDOW_DIALS; ++dial) {
        for (const char* stem : {"buttonsWindow_", "windowBlocks_"}) {
            const AnimatedElement* shown = part(stem + std::to_string(dial + 1));
            EXPECT_EQ(shown->current, locks[dial] ? 1 : 0) << stem << dial + 1;
            EXPECT_FALSE(shown->playing) << stem << dial + 1;
        }
    }
}

// A wrong code holds the keys for the 0.9 s of its warning lamps, press and all; the clear key empties the
// entry without judging it, so the code typed after it opens the door.
TEST_F(Level9Test, TheKeypadWaitsOutItsWarningAndClearsWithoutJudging) {
    type({0, 1, 9, 7});
    EXPECT_TRUE(element("wrongNumbers_1")->visible);
    EXPECT_TRUE(blank());

    release(key(2));
    EXPECT_TRUE(blank());
    EXPECT_FALSE(key(2)->playing);
    session.wait(1);
    EXPECT_FALSE(element("wrongNumbers_1")->visible);

    type({0, 1, 9, droneTower::CLEAR_KEY});
    EXPECT_TRUE(blank());
    EXPECT_FALSE(element("wrongNumbers_1")->visible);
    EXPECT_FALSE(element("okAnswer_1")->visible);

    type({0, 1, 9, 6});
    session.wait(0.6f);
    EXPECT_TRUE(element("alien_2")->usable);
    EXPECT_EQ(part("door1")->stopTarget, 1);
}

// Turning a window dial turns every other dial that is not locked by as much, and a locked dial neither
// turns nor is turned; its button and block go with the lock.
TEST_F(Level9Test, WindowDialsTurnTogetherExceptTheLockedOnes) {
    using Poses = std::array<float, droneTower::WINDOW_DIALS>;
    std::array<AnimatedElement*, droneTower::WINDOW_DIALS> dials{};
    for (int dial = 0; dial < droneTower::WINDOW_DIALS; ++dial)
        dials[dial] = part("windowRotators_" + std::to_string(dial + 1));
    const auto poses = [&] { return Poses{dials[0]->current, dials[1]->current, dials[2]->current}; };
    // The way round that is shorter, as the dials wrap.
    const auto turnedSince = [&](const Poses& before) {
        Poses turned{};
        for (int dial = 0; dial < droneTower::WINDOW_DIALS; ++dial)
            turned[dial] = std::remainder(dials[dial]->current - before[dial], 1.0f);
        return turned;
    };

    release(element("buttonsWindow_3"));
    EXPECT_EQ(saved().locked, (OptionalList<bool>{false, false, true}));
    for (const char* shown : {"buttonsWindow_3", "windowBlocks_3"}) {
        EXPECT_EQ(part(shown)->stopTarget, 1) << shown;
        EXPECT_GT(part(shown)->playSpeed, 0) << shown;
    }

    Poses before = poses();
    turn(dials[0]);
    Poses turned = turnedSince(before);
    EXPECT_GT(std::abs(turned[0]), 0.01f);
    EXPECT_NEAR(turned[1], turned[0], 1e-5f);
    EXPECT_EQ(turned[2], 0);
    EXPECT_EQ(dials[1]->snapSpeed, 0);

    before = poses();
    turn(dials[2]);
    EXPECT_EQ(poses(), before);

    release(element("buttonsWindow_3"));
    EXPECT_EQ(saved().locked, (OptionalList<bool>{false, false, false}));
    EXPECT_LT(part("windowBlocks_3")->playSpeed, 0);
    before = poses();
    turn(dials[2]);
    turned = turnedSince(before);
    EXPECT_GT(std::abs(turned[2]), 0.01f);
    EXPECT_NEAR(turned[0], turned[2], 1e-5f);
    EXPECT_NEAR(turned[1], turned[2], 1e-5f);
}

// The laser wall fades only while its button is held and comes back while it is not, 4.5 s of holding in
// all; a half of the cooking device keeps the height that its button gave it, and opens by itself past half
// way.
TEST_F(Level9Test, HeldButtonsFadeTheLasersBackButRaiseTheDeviceForGood) {
    AnimatedElement* beams = part("laserBeams");
    Element* button = element("laserButton");
    hold(button, 3);
    EXPECT_NEAR(beams->current, 0.6f, 1e-3f);
    EXPECT_EQ(part("laserButton")->current, 0.5f);
    hold(nullptr, 1);
    EXPECT_NEAR(beams->current, 0.4f, 1e-3f);
    EXPECT_EQ(part("laserButton")->current, 0);
    hold(button, 2.4f);
    EXPECT_FALSE(element("alien_5")->usable);
    hold(button, 0.2f);
    EXPECT_TRUE(element("alien_5")->usable);
    EXPECT_TRUE(beams->playing);

    AnimatedElement* top = part("deviceTop");
    AnimatedElement* raiser = part("interiorButton_1");
    raiser->usable = true;
    hold(raiser, 1);
    hold(nullptr, 1);
    EXPECT_NEAR(top->current, 1 / 3.0f, 1e-3f);
    EXPECT_FALSE(top->playing);
    hold(raiser, 0.6f);
    EXPECT_TRUE(top->playing);
    EXPECT_EQ(top->stopTarget, 1);
    EXPECT_FALSE(raiser->usable);
}

// The card's dial locks at a quarter turn only once it is let go: held, it may still be turned on, and
// locked on the way it would rest anywhere, with the sixth cat lost.
TEST_F(Level9Test, TheCardDialLocksOnlyOnceLetGo) {
    Element* card = element("cardPlacedStatic");
    card->object()->setPosition(element("cardPath_1")->position());
    element("cardPath_2")->object()->setPosition(card->position() + Vec3{0.1f, 0, 0});
    element("cardPlaced")->visible = true;
    element("alien_6")->usable = false;
    AnimatedElement* dial = part("cardRotator");
    dial->usable = true;
    dial->current = 0.25f;

    level().focused = dial;
    level().processEvent();
    EXPECT_TRUE(dial->usable);
    EXPECT_FALSE(element("cardMover")->usable);

    level().focused = nullptr;
    level().processEvent();
    EXPECT_FALSE(dial->usable);
    EXPECT_TRUE(element("cardMover")->usable);
    EXPECT_FALSE(element("alien_6")->usable);
}

// In AR mode the diorama is placed after the slots were noted, so the pipes are judged on the slots carried
// to where it stands: scaled, turned with the turntable and moved with the container.
TEST_F(Level9Test, InArModeThePipesAreJudgedWhereTheModelStands) {
    level().save->settings.gameMode = GameMode::AR;
    ArState::levelScale = 0.5f;
    ArState::rotatorRotation = 90;
    ArState::levelContainerPose.position = Vec3{1, 0, 2};
    part("doorPipes_1")->current = 1;
    part("doorPipes_2")->current = 1;

    // Pieces 1 and 4 trade slots, which the alike pieces may.
    const std::array<int, droneTower::PIPE_PIECES> slotOf{3, 1, 2, 0, 4, 5};
    const auto place = [&](bool carried) {
        for (int piece = 0; piece < droneTower::PIPE_PIECES; ++piece) {
            const Vec3 slot = session.homeOf(*element("pipeSwaps_" + std::to_string(slotOf[piece] + 1)));
            element("pipeSwaps_" + std::to_string(piece + 1))
                ->object()
                ->setPosition(carried ? level().NormalModeToARRatio(slot) : slot);
        }
    };
    place(false);
    level().processEvent();
    EXPECT_FALSE(element("alien_4")->usable);

    place(true);
    level().processEvent();
    EXPECT_TRUE(element("alien_4")->usable);
    ArState::resetArStatics();
}

}  // namespace
}  // namespace tambrel

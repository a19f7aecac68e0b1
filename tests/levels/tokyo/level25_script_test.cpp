#include <gtest/gtest.h>

#include "../bare_level.h"
#include "levels/tokyo/level25.h"

// The factory's script on a bare tree of its binding list, set up by `init` and driven frame by frame: what a
// restore must put right that the element records cannot, and the boards' tests once AR mode has placed the
// model.
namespace tambrel {
namespace {

/// The height of each board's row.
constexpr float DOORS = 0.5f;
constexpr float BATTERY = 0.6f;
constexpr float BIRDS = 0.7f;
constexpr float TONAC = 0.8f;
constexpr float CHIMNEY = 0.9f;

class Level25ScriptTest : public BareLevel<Level25> {
protected:
    Level25ScriptTest() : BareLevel(25) {
        bindBareTree();
        layOut();
        level->init();
    }

    /// Each board's pieces and slots in a row of their own, a step apart.
    void layOut() {
        row(numbered("doorSwappers_", 8), DOORS);
        row(electricPieces(), BATTERY);
        row(numbered("birdMovers_", 13, true), BIRDS);
        row(numbered("empMoveLine_", 10, true), TONAC);
        // The chimney's grid: five rows of five, the first at the top.
        const std::vector<Element*> points = numbered("empjoPath_", 25, true);
        for (int p = 0; p < std::ssize(points); ++p)
            points[p]->object()->setPosition(inRow(p % 5, CHIMNEY - STEP * static_cast<float>(p / 5)));
    }

    /// In the battery swapper's order.
    std::vector<Element*> electricPieces() const {
        std::vector<Element*> pieces = numbered("swappersElectric_", 10, true);
        pieces[3] = element("swapClick_1");
        pieces[6] = element("swapClick_2");
        return pieces;
    }

    static std::vector<Vec3> positionsOf(const std::vector<Element*>& elements) {
        std::vector<Vec3> positions;
        for (const Element* each : elements) positions.push_back(each->position());
        return positions;
    }
};

// Every cat but the first waits behind a puzzle, as do the views and items that puzzles reveal; only the view
// of the upper doors is open from the start.
TEST_F(Level25ScriptTest, StartsWithOnlyTheFirstCatFree) {
    for (const Element* cat : numbered("alien_", 10))
        EXPECT_EQ(cat->usable, cat->untaggedName() == "alien_1") << cat->untaggedName();
    EXPECT_TRUE(element("cat25Zoom")->usable);
    for (const char* view : {"cat8Zoom", "cat15Zoom", "cat20Zoom", "cat22Zoom", "cat24Zoom"})
        EXPECT_FALSE(element(view)->usable) << view;
    for (const char* item : {"recPickup3", "s2Pickup"}) EXPECT_FALSE(element(item)->usable) << item;
}

// A piece saved lifted comes down onto a free slot of its swapper, but a swapper whose door has opened keeps
// its pieces where the door took them.
TEST_F(Level25ScriptTest, BringsUnsolvedSwappersToRestAndLeavesOpenedDoorsAlone) {
    const std::vector<Element*> doorPieces = numbered("doorSwappers_", 8);
    const std::vector<Vec3> doorSlots = positionsOf(doorPieces);
    const std::vector<Element*> batteryPieces = electricPieces();
    const std::vector<Vec3> batterySlots = positionsOf(batteryPieces);
    // The row as `init` shuffled it.
    const auto onSlots = [](const std::vector<Element*>& pieces, const std::vector<Vec3>& slots) {
        for (const Element* piece : pieces) {
            const bool rests = std::ranges::any_of(
                slots, [&](Vec3 slot) { return glm::distance(piece->position(), slot) < 1e-5f; });
            if (!rests) return false;
        }
        return true;
    };
    ASSERT_TRUE(onSlots(doorPieces, doorSlots));

    const Vec3 lift{0, 0, -0.02f};
    doorPieces[2]->object()->setPosition(doorPieces[2]->position() + lift);
    batteryPieces[3]->object()->setPosition(batteryPieces[3]->position() + lift);
    restore(saved());
    EXPECT_TRUE(onSlots(doorPieces, doorSlots));
    EXPECT_TRUE(onSlots(batteryPieces, batterySlots));

    // Solved, and the doors opened with their pieces.
    element("alien_3")->usable = true;
    element("alien_10")->usable = true;
    for (const char* door : {"DoorsUp", "DoorsDown", "batteryDoor"})
        element(door)->object()->setPosition({0, 0.2f, 0.1f});
    const std::vector<Vec3> opened = positionsOf(doorPieces);
    const std::vector<Vec3> openedBattery = positionsOf(batteryPieces);
    restore(saved());
    EXPECT_EQ(positionsOf(doorPieces), opened);
    EXPECT_EQ(positionsOf(batteryPieces), openedBattery);
}

// Restored in order, with the rotor and both door halves open, the lower doors open at once; the battery door
// likewise once its two pieces are in. Before the first swap of a visit neither swapper is judged otherwise.
TEST_F(Level25ScriptTest, JudgesARestoredSwapperAtOnce) {
    row(numbered("doorSwappers_", 8), DOORS);
    row(electricPieces(), BATTERY);
    part("doorRotos")->current = 0;
    for (const char* name : {"DoorsPull_1", "DoorsPull_2", "leverno_1", "leverno_2"}) part(name)->current = 1;
    restore(saved());
    frame();
    EXPECT_TRUE(element("alien_3")->usable);
    EXPECT_FALSE(element("alien_10")->usable) << "Its two pieces are not in";

    element("swappersElectric_04")->visible = true;
    element("swappersElectric_07")->visible = true;
    restore(saved());
    frame();
    EXPECT_TRUE(element("alien_10")->usable);
}

// A snapshot taken while a move was under way holds its flag, but no tween to clear it. The chimney starts
// its six moves again; a bird or tonac piece on its way lands on its nearest free slot, and the board is
// judged.
TEST_F(Level25ScriptTest, UndoesOrLandsTheMovesThatWereUnderWay) {
    Element* mover = element("moverSolo");
    const std::vector<Element*> lights = numbered("turnOnBat_", 6);
    for (int i = 0; i < 4; ++i) lights[i]->visible = false;
    mover->object()->setParent(part("rotosMid")->object());
    mover->object()->setPosition(element("empjoPath_14")->position() + Vec3{STEP / 2, 0, 0});

    const std::vector<Element*> birds = numbered("birdMovers_", 13, true);
    const Vec3 birdFrom = birds[3]->position();
    const Vec3 birdTo = birds[4]->position();
    birds[3]->object()->setPosition(birdFrom + (birdTo - birdFrom) * 0.3f);
    // The free slot is empMoveLine_08; piece 1 set off from empMoveLine_10.
    Element* tonac = element("moveMeTonac_1");
    const Vec3 free = element("empMoveLine_08")->position();
    tonac->object()->setPosition(tonac->position() + (free - tonac->position()) * 0.7f);

    LevelProgressNew snapshot = saved();
    snapshot.swipeUsable25 = false;
    snapshot.swipeMoveCount = 4;
    snapshot.moversMoving = true;
    snapshot.tonacMoving = true;
    restore(snapshot);

    EXPECT_EQ(mover->object()->parent(), element("sevenDoor")->object());
    EXPECT_LT(glm::distance(mover->position(), element("empjoPath_01")->position()), 1e-5f);
    EXPECT_TRUE(std::ranges::all_of(lights, &Element::visible));
    EXPECT_LT(glm::distance(birds[3]->position(), birdFrom), 1e-5f);
    EXPECT_LT(glm::distance(tonac->position(), free), 1e-5f);
    const LevelProgressNew after = saved();
    EXPECT_TRUE(after.swipeUsable25);
    EXPECT_EQ(after.swipeMoveCount, 0);
    EXPECT_FALSE(after.moversMoving);
    EXPECT_FALSE(after.tonacMoving);
    EXPECT_FALSE(part("openControl")->playing) << "The tonac pairs have not changed sides";
    EXPECT_FALSE(part("birdieRiser")->playing);
}

// AR mode places the model scaled, turned and moved after the slots were noted. A swap that puts the lower
// doors' swapper in order still opens them, the battery door's pairs are still found, and a step of the upper
// bird ring that leaves each bird in its half raises the board.
TEST_F(Level25ScriptTest, JudgesItsBoardsWhereARModePlacedTheModel) {
    const std::vector<Element*> doorPieces = numbered("doorSwappers_", 8);
    const std::vector<Element*> batteryPieces = electricPieces();
    row(doorPieces, DOORS);
    row(batteryPieces, BATTERY);
    // One swap short of order: the first two pieces of each stand on each other's slots.
    for (const auto* pieces : {&doorPieces, &batteryPieces}) {
        const Vec3 first = (*pieces)[0]->position();
        (*pieces)[0]->object()->setPosition((*pieces)[1]->position());
        (*pieces)[1]->object()->setPosition(first);
    }
    part("doorRotos")->current = 0;
    for (const char* name : {"DoorsPull_1", "DoorsPull_2", "leverno_1", "leverno_2"}) part(name)->current = 1;
    element("swappersElectric_04")->visible = true;
    element("swappersElectric_07")->visible = true;
    row(numbered("birdMovers_", 13, true), BIRDS);

    save.settings.gameMode = GameMode::AR;
    Level::levelScale = 0.5f;
    Level::rotatorRotation = 90;
    Level::levelContainerPose.position = {1, 0, 2};
    root->setLocalScale(Vec3{Level::levelScale});
    root->setLocalRotation(angleAxis(Level::rotatorRotation, UP));
    root->setPosition(Level::levelContainerPose.position);

    const auto tap = [&](Element* piece) {
        level->focused = piece;
        level->currentEvent = InteractionEvent::Up;
        level->processEvent();
        level->focused = nullptr;
        frame();
    };
    for (const auto* pieces : {&doorPieces, &batteryPieces}) {
        tap((*pieces)[0]);
        tap((*pieces)[1]);
    }
    AnimatedElement* upperRotor = part("rotos_2");
    upperRotor->current = 0.26f;
    frame();
    upperRotor->currentPastFrame = upperRotor->current;
    for (int i = 0; i < 90; ++i) frame();
    EXPECT_TRUE(element("alien_3")->usable);
    EXPECT_TRUE(element("alien_10")->usable);
    EXPECT_TRUE(element("alien_4")->usable);
}

}  // namespace
}  // namespace tambrel

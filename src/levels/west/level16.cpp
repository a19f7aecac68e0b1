/*
 * Sets up Level16, saves and restores its progress, and runs its work for each event. processEvent
 * calls the puzzle methods first and the view and toy updates after them; in kids mode it leaves
 * the puzzles out, as setupKidsMode has put many of their parts at the end of their timelines.
 * Puzzle state that the elements do not hold lives in members such as `farawayUsed` and
 * `currentPoint`. saveProgress copies these out, and loadProgress range-checks the numbers among
 * them, since several serve as indexes. The list of presses also reaches the current snapshot
 * between saves.
 */
#include "levels/west/level16.h"

#include <algorithm>

#include "engine/math/random.h"

namespace tambrel {
namespace {

constexpr float ROPE_SWING = 0.3f;
constexpr float KEY_SWING = 0.3f;
constexpr float MILL_TURN = 0.06f;
constexpr float LANTERN_SWAY = 0.1f;

constexpr int MILL_DIAL_DETENTS = 8;
constexpr float MILL_DIAL_SPACING = 0.25f;
constexpr int PATH_ROTOR_DETENTS = 6;
// ROOSTER_SEQUENCE names detents 0 to 3, so fewer than four would leave a step that cannot be met.
constexpr int ROOSTER_DETENTS = 4;
constexpr int LOCK_DETENTS = 6;

constexpr float BOARD_FALL_SPEED = 1.3f;
constexpr float TOY_SPEED = 0.7f;

constexpr int ROOSTER_STEPS = 6;
constexpr int SYMBOL_STAGES = 3;
constexpr int DIRECTIONS = 4;

}  // namespace

bool Level16::startsTheOrder(const std::vector<int>& presses) {
    // The size test has to come first: std::equal takes its length from `presses` and would read
    // past the nine entries of the order. An empty list passes, as does {1, 4}, while {1, 6} fails
    // at its second press.
    return presses.size() <= FARAWAY_CORRECT.size() &&
           std::equal(presses.begin(), presses.end(), FARAWAY_CORRECT.begin());
}

void Level16::init() {
    initItems({cekicPickup, keyPickup, skarePickup, safePickup, circlePickup},
              {itemCekic, itemKey, itemSkare, itemSafe, itemSymbol});
    initQuests();
    initViews();
    playLoop(rope, ROPE_SWING);
    playLoop(keyPickup, KEY_SWING);
    playLoop(millRotator, MILL_TURN);
    for (auto* lamp : lanternList) playLoop(lamp, LANTERN_SWAY);
    initPuzzles();
}

// The puzzle names must match the strings given to finishQuest, as "rosterTop" does in
// kokotPuzzle.
void Level16::initQuests() {
    registerQuests({"camCat1", "alien_1"});
    registerPuzzleQuests(camCat2, "snakePath", "alien_2");
    registerPuzzleQuests(camCat8, "rosterTop", "alien_6");
    registerPuzzleQuests(camCat3, "farawayGo", "alien_3");
    registerPuzzleQuests(camCat7, "rotateWindmill", "alien_7");

    registerQuest("circlePickup", {camCat12, prefCamNoItem(camCat10, itemSymbol)});
    registerPuzzleQuests(camCat10, "openPeace", "alien_5");

    registerQuest("camCat11");
    registerQuest("skarePickup", {camCat11, prefCamNoItem(camCat5, itemSkare)});
    registerPuzzleQuests(camCat5, "useScissors", "alien_4");

    registerQuest("keyPickup");
    registerQuest("cekicPickup", {camCat14, prefCamNoItem(camCat21, itemCekic)});
    registerQuest("camCat21");
    registerQuest("useCekic", {camCat21});
    registerPuzzleQuests(camCat17, "openDoorKocija", "alien_9");
    registerPuzzleQuests(camCat20, "topKocija", "alien_8");

    registerQuest("safePickup", {camCat15, prefCamNoItem(camCat23, itemSafe)});
    registerQuest("camCat22");
    registerQuest("openSafeDoor", {camCat22});
    registerQuest("camCat23");
    registerQuest("placeSafeOpen", {camCat23});
    registerQuest("alien_10");
}

void Level16::initViews() {
    registerZoomAreas({
        {cat1Zoom, camCat1},   {cat2Zoom, camCat2},   {cat3Zoom, camCat3},   {cat4Zoom, camCat4},
        {cat5Zoom, camCat5},   {cat6Zoom, camCat6},   {cat7Zoom, camCat7},   {cat8Zoom, camCat8},
        {cat9Zoom, camCat9},   {cat10Zoom, camCat10}, {cat11Zoom, camCat11}, {cat12Zoom, camCat12},
        {cat13Zoom, camCat13}, {cat14Zoom, camCat14}, {cat15Zoom, camCat15}, {cat16Zoom, camCat16},
        {cat17Zoom, camCat17}, {cat18Zoom, camCat18}, {cat19Zoom, camCat19}, {cat20Zoom, camCat20},
        {cat21Zoom, camCat21}, {cat22Zoom, camCat22}, {cat23Zoom, camCat23}, {cat24Zoom, camCat24},
        {cat25Zoom, camCat25},
    });
}

void Level16::initPuzzles() {
    makeUnusable({safe, cat6Zoom});
    farawayUsed.clear();
    alien_3->usable = false;

    for (std::size_t i = 0; i < numbersSliders_List.size(); ++i) {
        // The four dials start at 0, 0.25, 0.5 and 0.75, which are detents 0, 2, 4 and 6 of eight.
        // MILL_CODE asks for 2, 0, 6 and 4, so no dial starts on its own answer; a change to
        // either must keep it so.
        numbersSliders_List[i]->current = static_cast<float>(i) * MILL_DIAL_SPACING;
        registerHotspots(numbersSliders_List[i], MILL_DIAL_DETENTS, CIRCULAR);
    }
    clickFasterRotate->circular = true;
    makeUnusable({cat4Zoom, alien_7});

    // The draw repeats while it gives detent 0, so that no rotor starts where the path joins.
    for (auto* rotor : pathRots_List) {
        registerHotspots(rotor, PATH_ROTOR_DETENTS, CIRCULAR);
        // The test comes before the first draw, so a rotor that is already off 0 keeps its place.
        // A draw of 2 gives 2/6, the rotor's detent 2.
        while (rotor->current == 0) {
            rotor->current = static_cast<float>(Random::range(0, PATH_ROTOR_DETENTS)) / PATH_ROTOR_DETENTS;
        }
    }

    makeUnusable({alien_2, skarePickup});
    makeInvisible({scissorsPlaced_1, rotos2Placed});
    rotos1->circular = true;
    rotos2->circular = true;
    alien_4->usable = false;
    placedSafeThing->visible = false;
    makeUnusable({alien_10, alien_5});

    safeRotator->area = placedSafeThing;
    frontDoor1->area = fd1;
    frontDoor2->area = fd2;
    makeInvisible({fd1, fd2});

    registerHotspots(rotatorKoko, ROOSTER_DETENTS, CIRCULAR);

    makeUnusable({cat9Zoom, alien_6, cat13Zoom});
    makeInvisible({hammer1, hammer2, hammer3});
    makeUnusable({frontDoor1, frontDoor2, cat15Zoom, cat16Zoom, cat17Zoom, cat18Zoom, cat20Zoom});

    for (auto* rotor : carriageRots_List) registerHotspots(rotor, LOCK_DETENTS, CIRCULAR);

    keyPlaced->visible = false;
    makeUnusable({placeKeyHere, openCageDoor, alien_9});
    makeUnusable({alien_8, cat23Zoom, cat19Zoom, post_west9, post_west8});

    // These toys rest at the end of their timelines, and a tap plays them again from the start.
    setCurrents({doleKartica, backDoor2, backDoor1, potkova}, 1);
}

// Has to run after init: it stops the rope's loop that init starts, and makes usable several
// zooms, such as cat4Zoom and cat23Zoom, that initPuzzles turns off.
void Level16::setupKidsMode() {
    rope->playing = false;
    cat7Zoom->usable = false;
    cat4Zoom->usable = true;
    makeUnusable({cat22Zoom, cat12Zoom});
    setCurrents({doorWind, catDropper, kutijaParts_1, kutijaParts_2, kutijaParts_3, kutijaParts_4,
                 kutijaParts_5, roofOpener},
                1);
    cat23Zoom->usable = true;
    setCurrents({frontDoor1, frontDoor2, carriageBody, slidersDoor, safe, doorCar, topCabDoors, openRots,
                 daska, doorButtonsFour, roofRiser, openCageDoor},
                1);
    makeInvisible({saraf_1, saraf_2, saraf_3});
    makeUnusable({cat8Zoom, cat21Zoom, cat5Zoom});
    makeUsable({cat6Zoom, cat18Zoom, cat20Zoom});
    cat11Zoom->usable = false;
    cat9Zoom->usable = true;
    cat14Zoom->usable = false;
}

void Level16::saveProgress(LevelProgressNew& snapshot) {
    snapshot.farawayReset = farawayReset;
    snapshot.farawayUsed = farawayUsed;
    // From here on shareOrderWithSnapshot writes each accepted press into the current snapshot,
    // until the reset after a wrong press clears the flag.
    farawayShared = true;
    snapshot.rotos1Goal = rotos1Goal;
    snapshot.rotos2Goal = rotos2Goal;
    snapshot.solutionIndex16 = solutionIndex;
    snapshot.kokotIndex = kokotIndex;
    snapshot.kokotCorrect = kokotCorrect;
    snapshot.pathDir = pathDir;
    snapshot.currentPoint16 = currentPoint;
}

// A snapshot keeps no timer. So the locks that a timer would lift are lifted here: the order buttons' reset
// flag, the car's two buttons and the rooster. The order buttons' list is shared with the snapshot until a
// reset replaces it, so a snapshot can hold a wrong press that the level has long forgotten; a list that
// cannot become the order is dropped, and the presses start again. The car stood where its last move took it,
// whatever its timeline says.
void Level16::loadProgress(const LevelProgressNew& snapshot) {
    farawayUsed =
        startsTheOrder(snapshot.farawayUsed) ? std::vector<int>(snapshot.farawayUsed) : std::vector<int>();
    farawayShared = true;
    // With the flag down, a restored list of all nine presses makes farawayPuzzla start its door
    // timer again, so a save made during that delay still opens the door.
    farawayReset = false;

    // rotateTriangles and turnRotor compare with ==, which works because eighths are exact in a
    // float. A goal off that grid would never match: 0.375 × 8 is 3 and passes, 0.3 × 8 is about
    // 2.4 and does not. The range test comes first, so the cast to int cannot overflow. A rejected
    // goal leaves the member as it was.
    const auto onStep = [](float goal) {
        return goal >= 0 && goal <= 1 && goal * 8 == static_cast<float>(static_cast<int>(goal * 8));
    };
    if (onStep(snapshot.rotos1Goal)) rotos1Goal = snapshot.rotos1Goal;
    if (onStep(snapshot.rotos2Goal)) rotos2Goal = snapshot.rotos2Goal;
    // Stage 3 is let in because it is the value left once all three targets are met.
    if (isWithin(snapshot.solutionIndex16, 0, SYMBOL_STAGES)) solutionIndex = snapshot.solutionIndex16;
    // Stops at 5 because kokotPuzzle uses it as an index into six steps. The 6 left by a solved
    // rooster is passed over, which does no harm while alien_6 is usable, as kokotPuzzle then
    // returns first.
    if (isWithin(snapshot.kokotIndex, 0, ROOSTER_STEPS - 1)) kokotIndex = snapshot.kokotIndex;
    // True means that the rooster has been held and its release is still to be judged, not that
    // the step was right.
    kokotCorrect = snapshot.kokotCorrect;
    if (isWithin(snapshot.pathDir, 0, DIRECTIONS - 1)) pathDir = snapshot.pathDir;
    if (isWithin(snapshot.currentPoint16, 0, GRID_POINTS - 1)) currentPoint = snapshot.currentPoint16;

    makeUsable({buts_1, buts_2, rotatorKoko});
    // Must follow the check of `currentPoint`, which is the index here.
    sliderCar->object()->setLocalPosition(carrieagePath_List[currentPoint]->object()->localPosition());
}

// Presses reach the last snapshot as long as it holds the same list.
void Level16::shareOrderWithSnapshot() {
    // The whole list is copied rather than the last press, so the snapshot matches even if it held
    // something else before.
    if (farawayShared && currentLevelState) currentLevelState->farawayUsed = farawayUsed;
}

void Level16::processEvent() {
    if (!inKidsMode()) {
        farawayPuzzla();
        vjetrenjacaPuzzle();
        carriagePuzzle();
        skareInteraction();
        rotateTriangles();
        krovInteraction();
        kokotPuzzle();
        cekicInteraction();
        carriegeLock();
        pathPuzzle();
        // Set afresh on each call, so outside kids mode a change made elsewhere to this zoom lasts
        // only until here. In kids mode the value from setupKidsMode stands.
        cat12Zoom->usable = currentZoomElement != cat12Zoom && currentZoomElement != cat10Zoom;
    }
    updateViews();
    uncoverOnRelease(secretDoor, post_west9);
    closeOnceTaken(cat24Zoom, post_west9);
    closeOnceTaken(cat25Zoom, post_west7);
    tapToys();
}

void Level16::updateViews() {
    // Can turn the zoom off but not on again: once alien_1 is seen hidden, this line no longer
    // acts until something else makes the zoom usable.
    if (cat1Zoom->usable) cat1Zoom->usable = alien_1->visible;
    hideOnceTaken(cat15Zoom, safePickup);
}

void Level16::tapToys() {
    playEachOnceOnTap(daskica_List, BOARD_FALL_SPEED);
    // Pairs each click area with the toy it swings. A new toy also needs its resting `current` of
    // 1 set in initPuzzles.
    const std::array<std::pair<const Element*, AnimatedElement*>, 4> swings{{
        {bd2Click, backDoor2},
        {bd1Click, backDoor1},
        {hayClick, doleKartica},
        {clickShoe, potkova},
    }};
    for (const auto& [clickArea, toy] : swings) swingOnTap(clickArea, {toy}, TOY_SPEED);
}

}  // namespace tambrel

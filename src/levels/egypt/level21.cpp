/*
 * Prepares the level's puzzles, saves and restores their progress, and calls them in turn from
 * `processEvent`. `init` links items, quests and views first, then locks what must be earned and
 * puts rings, columns and sliders at their starting positions. `loadProgress` checks the saved
 * goals and maze cell before using them. In kids mode the puzzles are not run, so `setupKidsMode`
 * opens the doors and stairs directly.
 */
#include "levels/egypt/level21.h"

#include "engine/math/random.h"

namespace tambrel {
namespace {

constexpr float QUARTER = 0.25f;

constexpr int PICTURE_RING_DETENTS = 4;
constexpr int COLUMN_DETENTS = 6;
// These are about two, one, three and four sixths, in step with the six detents of a column.
constexpr std::array COLUMN_START{0.333f, 0.16666f, 0.5f, 0.6666f};

constexpr int BACK_DOOR_DETENTS = 4;
constexpr std::array BACK_DOOR_START{0.5f, 0.25f, 0.75f};

constexpr int BOOK_DETENTS = 4;

constexpr std::array DIAL_STOPS{0.0f, 0.25f, 0.5f, 0.75f};

constexpr int MAZE_SIDE = 4;
constexpr int MAZE_CELLS = MAZE_SIDE * MAZE_SIDE;

constexpr float SLIDING_DOOR_OPEN = 0.6f;

// From any other goal a dial would never come to a sign again.
float soundGoal(float saved) {
    // The comparison is exact, which works because quarters have exact binary values. A saved 0.75
    // is kept, while 0.3 becomes 0.25.
    return std::ranges::find(DIAL_STOPS, saved) != DIAL_STOPS.end() ? saved : QUARTER;
}

}  // namespace

void Level21::describe(Fields& fields) {
    Level::describe(fields);
    fields("fireAfterCat", fireAfterCat);
    fields("fire1", fire1);
    fields("fire2", fire2);
    fields("fire3", fire3);
    fields("fire4", fire4);
    fields("fire5", fire5);
}

void Level21::init() {
    // Matched by position: starPickup gives itemStarKey, spherePickup gives itemKugla, and the two
    // keys follow in order.
    initItems({starPickup, spherePickup, key1Pickup, key2Pickup},
              {itemStarKey, itemKugla, itemKey1, itemKey2});
    initQuests();
    initViews();
    initStartState();
    initDetents();

    snake = SnakePuzzle(slidersThing_1, empSnake_List);
    setCurrents(bigRots_List, QUARTER);
    // The goals start at the same quarter as the dials set just above, so no dial begins away from
    // its goal.
    rots1Goal = rots2Goal = rots3Goal = QUARTER;
    // The numbers in a pair differ by 1 or by MAZE_SIDE, as neighbours do in a grid numbered row
    // by row: 2 and 3 lie side by side, 6 and 10 one above the other.
    blockedPaths = {{2, 3}, {4, 5}, {6, 10}, {13, 14}};
    setCurrents(dikList, 1);
}

void Level21::initQuests() {
    // The names identify the quests, so one that is changed here must also be changed wherever it
    // is finished.
    registerQuests({"camCat1", "alien_1", "camCat2", "alien_2"});

    registerQuest("camCat17");
    registerQuest("klasikLabirint", {camCat17});
    registerQuest("alien_7");

    registerQuest("camCat27");
    registerQuest("lift", {camCat19, camCat20, camZmijica});
    registerQuest("alien_8");

    registerQuest("camCat3");
    registerQuest("obeliskHint", {camCat3});
    registerQuest("solveObelisk", {camCat3, camCat7, camCat5, camCat8, camCat6});
    registerQuest("alien_3");

    registerQuest("spherePickup", {camCat15, prefCamNoItem(camCat13, itemKugla)});
    registerQuest("camCat13");
    registerQuest("alien_6", {camCat14, camCat13});

    registerQuest("camCat26");
    registerQuest("openBackDoor", {camCat26});
    registerQuest("alien_9");

    registerQuest("starPickup", {camCat25, prefCamNoItem(camCat22, itemStarKey)});
    registerQuest("solveBook", {camCat22, camCat23});
    registerQuest("alien_10");

    registerQuest("camCat10");
    registerQuest("openTop", {camCat10});
    registerQuest("key1Pickup", {camCat9, prefCamNoItem(camCat11, itemKey1)});
    registerQuest("key2Pickup", {camCat9, prefCamNoItem(camCat12, itemKey2)});
    registerQuest("alien_5", {camCat11});
    registerQuest("alien_4", {camCat11});
}

// Saved games count on the eighth view being left out, and on the twelfth being here twice.
void Level21::initViews() {
    registerZoomAreas({
        {cat1Zoom, camCat1},   {cat2Zoom, camCat2},   {cat3Zoom, camCat3},       {cat4Zoom, camCat4},
        {cat5Zoom, camCat5},   {cat6Zoom, camCat6},   {cat7Zoom, camCat7},       {cat9Zoom, camCat9},
        {cat10Zoom, camCat10}, {cat11Zoom, camCat11}, {cat12Zoom, camCat12},     {cat12Zoom, camCat12},
        {cat13Zoom, camCat13}, {cat14Zoom, camCat14}, {cat15Zoom, camCat15},     {cat16Zoom, camCat16},
        {cat17Zoom, camCat17}, {cat18Zoom, camCat18}, {cat19Zoom, camCat19},     {cat20Zoom, camCat20},
        {cat21Zoom, camCat21}, {cat22Zoom, camCat22}, {cat23Zoom, camCat23},     {cat24Zoom, camCat24},
        {cat25Zoom, camCat25}, {cat26Zoom, camCat26}, {cat27Zoom, camCat27},     {cat28Zoom, camCat28},
        {cat29Zoom, camCat29}, {cat30Zoom, camCat30}, {zmijicaZoom, camZmijica},
    });
}

void Level21::initStartState() {
    // post_egypt10 becomes available through `uncoverOnSlide` in `processEvent`, which watches
    // doorBack with the limit 0.6.
    makeUnusable({post_egypt10, alien_3, alien_7, cat18Zoom});
    makeUnusable({gearMove, cat19Zoom, cat20Zoom, alien_8});
    makeUnusable({rotateBook, buttonBook, alien_10, cat22Zoom, cat23Zoom, cat24Zoom});
    makeUnusable({cat9Zoom, key1Pickup, key2Pickup, alien_5, alien_4});
    makeUnusable({cat14Zoom, placeSphere, buttonStair, alien_6, cat16Zoom});
    makeInvisible({key1Placed, key2Placed, placedSphere, keyPlacedBook});

    // Slider and clicker are paired by index, so `sphereClickersList` must be in the same order
    // and at least as long. The same holds for the back door's lists below.
    for (std::size_t i = 0; i < slidersSphere_List.size(); ++i) {
        slidersSphere_List[i]->area = sphereClickersList[i];
    }
    for (std::size_t i = 0; i < empBackDoorHolders_List.size(); ++i) {
        empBackDoorHolders_List[i]->area = backDoorRots_List[i];
    }

    for (auto* tree : {treeGo, treeGo2}) playLoop(tree, 0.8f);
    for (auto* lever : leversAnimation_List) playLoop(lever, 1.5f);
    animateEmission(plocaGlow);
}

void Level21::initDetents() {
    for (auto* ring : rotateStecak_List) {
        registerHotspots(ring, PICTURE_RING_DETENTS, CIRCULAR);
        // The whole number keeps the ring on a multiple of a quarter: 2 gives 0.5. The range
        // starts at 1, so no ring begins at 0.
        ring->current = static_cast<float>(Random::range(1, 3)) * QUARTER;
    }
    // The loop runs over the start values and not over the columns, so `columnRotators_List` needs
    // at least as many entries as COLUMN_START.
    for (std::size_t i = 0; i < COLUMN_START.size(); ++i) {
        registerHotspots(columnRotators_List[i], COLUMN_DETENTS, CIRCULAR);
        columnRotators_List[i]->current = COLUMN_START[i];
    }
    for (std::size_t i = 0; i < BACK_DOOR_START.size(); ++i) {
        registerHotspots(empBackDoorHolders_List[i], BACK_DOOR_DETENTS, CIRCULAR);
        empBackDoorHolders_List[i]->current = BACK_DOOR_START[i];
    }
    // Unlike the rings, the book's sliders are not circular, so 0 and 1 are separate ends. The
    // second and fourth start at 1.
    for (auto* slider : bookSliders_List) registerHotspots(slider, BOOK_DETENTS);
    setCurrents({bookSliders_2, bookSliders_4}, 1);
    for (auto* ring : rotatorsSphere_List) registerHotspots(ring, 2, CIRCULAR);
    // With two detents on a circle, 0.5 is half a turn away from 0.
    setCurrents(rotatorsSphere_List, 0.5f);
}

void Level21::saveProgress(LevelProgressNew& snapshot) {
    snapshot.rots1Goal = rots1Goal;
    snapshot.rots2Goal = rots2Goal;
    snapshot.rots3Goal = rots3Goal;
    snapshot.currentPoint21 = currentPoint;
}

// Looks at alien_7 to tell whether the maze is solved, so that element's own state must be in
// place before this is called. In an unsolved maze the stone is put exactly on its saved cell and
// the buttons work again.
void Level21::loadProgress(const LevelProgressNew& snapshot) {
    rots1Goal = soundGoal(snapshot.rots1Goal);
    rots2Goal = soundGoal(snapshot.rots2Goal);
    rots3Goal = soundGoal(snapshot.rots3Goal);
    // The cell is used as an index in `empKlasik_List` below, so a value outside 0 to 15 must not
    // get through: 16 is replaced by MAZE_START.
    currentPoint =
        isWithin(snapshot.currentPoint21, 0, MAZE_CELLS - 1) ? snapshot.currentPoint21 : MAZE_START;

    // The snapshot may have caught the stone in mid-slide, and the tween that would free the buttons is gone.
    if (alien_7->usable) return;
    setPosition(klasikSlider, empKlasik_List[currentPoint]->position());
    makeUsable(klasikButtons_List);
}

void Level21::processEvent() {
    // The puzzles would work against the positions that `setupKidsMode` sets, so only the lines
    // after this block run in both modes.
    if (!inKidsMode()) {
        stecakPuzzle();
        columnRotators();
        udicaInteraction();
        doorRotorsInteraction();
        bookPuzzle();
        starsPuzzle();
        keysInteraction();
        sphereInteraction();
        mazePuzzle();
        updateViews();
        uncoverOnSlide(doorBack, post_egypt10, SLIDING_DOOR_OPEN);
    }
    closeOnceTaken(cat30Zoom, post_egypt10);
    closeOnceTaken(cat28Zoom, post_egypt12);
    closeOnceTaken(cat29Zoom, post_egypt11);
    // Burns from the moment alien_2 is no longer visible. The check for playing keeps the effect
    // from being started again on each call.
    if (!alien_2->visible && !fireAfterCat->isPlaying()) fireAfterCat->play();
    tapToys();
}

// From a neighbouring view, these areas would catch touches meant for what is behind them.
void Level21::updateViews() {
    // The wide view is also off while the player is in either of the two views named after it.
    // Elsewhere it is usable again without any further step.
    cat21Zoom->usable = !isZoomedTo({cat21Zoom, cat22Zoom, cat23Zoom});
    cat1Zoom->usable = !isZoomedTo({cat1Zoom, zmijicaZoom});
    cat15Zoom->usable = !isZoomedTo({cat15Zoom, cat12Zoom});
    cat28Zoom->usable = !isZoomedTo({cat28Zoom, cat5Zoom});
}

void Level21::tapToys() {
    lightTorchOnTap(fireTurn1, fire1);
    lightTorchOnTap(fireTurn2, fire3);
    lightTorchOnTap(fireTurn3, fire2);
    lightTorchOnTap(fireTurn4, fire4);
    lightTorchOnTap(fireTurn5, fire5);
    swingOnTap(dooroClick, {dik2, dik1});
}

// Must follow `init`: it frees cat18Zoom and cat16Zoom, which `initStartState` locks, and moves
// doors that would otherwise stay shut.
void Level21::setupKidsMode() {
    setCurrents({stecak2Riser, cat8Riser, cat8Door, door1, door2, backDoor_1, backDoor_2, turnDog}, 1);
    setCurrents(stairRisers_List, 1);
    makeUsable({cat18Zoom, cat16Zoom});
    makeUnusable(
        {cat3Zoom, cat5Zoom, cat6Zoom, cat7Zoom, cat13Zoom, cat10Zoom, cat22Zoom, cat17Zoom, cat27Zoom});
    // The levers and the back door's rings have no puzzle to serve in this mode, so they are
    // hidden along with the views closed above.
    makeInvisible({leverMover2, leverMover});
    makeInvisible(empBackDoorRotators_List);
    makeInvisible(backDoorRots_List);
}

}  // namespace tambrel

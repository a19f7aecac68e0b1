/*
 * Builds the railway station and drives it frame by frame. `init` registers items, quests, views
 * and puzzles and puts the parts in their starting state; `loadProgress` lays a snapshot over that
 * state, and `setupKidsMode` opens mechanisms that would otherwise have to be solved.
 * `processEvent` polls the puzzles and refreshes the views outside kids mode, then handles toys,
 * the rock and the postcards in both modes. These steps share the `usable` flags of the scene's
 * elements, so a later step sees, and may overwrite, what an earlier one set.
 */
#include "levels/west/level12.h"

#include "engine/math/random.h"

namespace tambrel {
namespace {

constexpr float LANTERN_SWAY = 0.1f;
constexpr float GEAR_SPIN = 1;
constexpr float WIGGLE_SPEED = 0.25f;

constexpr int LAMP_DETENTS = 4;
constexpr int HAND_DETENTS = 12;
constexpr int TRIANGLE_DETENTS = 10;
constexpr int NUMBER_DETENTS = 6;
constexpr int BEAM_ROTATOR_DETENTS = 2;
constexpr float BEAM_ROTATOR_START = 0.5f;
constexpr float SYMBOL_LIFT = 2;
/// The wheel that turns before the first dig.
constexpr std::size_t FREE_NUMBER_WHEEL = 3;

constexpr float TOY_SPEED = 1.3f;
// Also the highest count that `loadProgress` takes back from a snapshot.
constexpr int COAL_DIGS = 3;

// Each segment of the maze, by the numbers of its two points.
constexpr std::array<std::pair<int, int>, 15> MAZE{{
    {1, 2},
    {2, 6},
    {2, 3},
    {3, 4},
    {4, 5},
    {2, 8},
    {8, 9},
    {7, 8},
    {11, 8},
    {10, 11},
    {12, 11},
    {11, 15},
    {12, 13},
    {14, 13},
    {16, 13},
}};

}  // namespace

void Level12::init() {
    // The two lists run in step, each pickup at the same place as its item, so a new pair must go
    // into both at one position.
    initItems({starPickup, shovelPickup, triPickup, keyPickup, pipePickup},
              {itemStar, itemShovel, itemTri, itemDoorKey, itemPipe});
    for (auto* lamp : lanternList) playLoop(lamp, LANTERN_SWAY);
    for (auto* gear : gears_List) playLoop(gear, GEAR_SPIN);
    playLoop(hintWiggle, WIGGLE_SPEED);
    initQuests();
    initZoomAreas();
    // Comes after `initZoomAreas`, so the areas it shuts, such as `roof2Zoom`, stay shut whatever
    // registering does to them.
    initPuzzles();
}

void Level12::initQuests() {
    // Quests are known by plain strings, so the compiler does not catch a misspelt name.
    registerQuests({"camBench", "alien_1", "camDoor"});
    registerQuest("findDiff", {camDoor});
    registerQuests({"alien_10", "camRoundHint2"});
    registerQuest("fourSymbols", {camRoundHint2});
    registerQuests({"alien_5", "camBackpack"});
    // An item's quest also lists the view where the item is used, tied to that item: `camStar`
    // here is the view of `placeStar` below. The triangle, the key and the pipe follow the same
    // pattern.
    registerQuest("starPickup", {camBackpack, prefCamNoItem(camStar, itemStar)});
    registerQuest("camStar");
    registerQuest("placeStar", {camStar});
    registerQuests({"alien_3", "shovelPickup", "camCoal"});
    registerQuest("shovelCoal", {camCoal});
    registerQuest("openCoal", {camCoal});
    registerQuest("alien_4");
    registerQuest("triPickup", {camTri, prefCamNoItem(camRoof, itemTri)});
    registerQuest("camRoof");
    registerQuest("placeTri", {camRoof});
    registerQuests({"alien_7", "camClock"});
    registerQuest("openClock", {camClock});
    registerQuests({"alien_6", "camTrainFront"});
    registerQuest("openTrainFront", {camTrainFront});
    registerQuests({"alien_8", "camGreda"});
    registerQuest("keyPickup",
                  {camGreda, camGreda2, camGreda3, camGreda4, prefCamNoItem(camTopKey, itemDoorKey)});
    registerQuest("camTopKey");
    registerQuest("openKeyDoor", {camTopKey});
    registerQuest("alien_2");
    registerQuest("pipePickup", {camPipe, prefCamNoItem(camTrainMid, itemPipe)});
    registerQuest("camTrainMid");
    registerQuest("openTrain", {camTrainMid});
    registerQuest("alien_9");
}

// `greda4Zoom` is no view of its own: its camera only guides the key's hint, and its area only shuts.
void Level12::initZoomAreas() {
    registerZoomAreas({
        {benchZoom, camBench},
        {gredaZoom, camGreda},
        {greda2Zoom, camGreda2},
        {greda3Zoom, camGreda3},
        {topKeyZoom, camTopKey},
        {backpackZoom, camBackpack},
        {starZoom, camStar},
        {coalZoom, camCoal},
        {shovelZoom, camShovel},
        {numbersZoom, camNumbers},
        {roundHintZoom, camRoundHint},
        {roundHint2Zoom, camRoundHint2},
        {clockZoom, camClock},
        {triZoom, camTri},
        {roofZoom, camRoof},
        {roof2Zoom, camRoof2},
        {trainFrontZoom, camTrainFront},
        {trainMidZoom, camTrainMid},
        {pipeZoom, camPipe},
        {clockHint1Zoom, camClockHint1},
        {clockHint2Zoom, camClockHint2},
        {doorZoom, camDoor},
        {cat1Zoom, camCat1},
        {cat2Zoom, camCat2},
        {cat3Zoom, camCat3},
    });
}

void Level12::initPuzzles() {
    // The train front: its hatch opens only by its rotator, and its cat waits behind the maze.
    openTrainFront->usable = false;
    // Points in `MAZE` count from 1 and the list from 0: {1, 2} joins entries 0 and 1. The highest
    // number is 16, so the list must hold at least 16 points.
    for (const auto& [from, to] : MAZE)
        lines.emplace_back(empLabSnake_List[from - 1], empLabSnake_List[to - 1]);
    // Point 3 is the centre that all four segments share, so the way from one end to another leads
    // through it.
    for (auto* end : {empSnakeMoverPos_1, empSnakeMoverPos_2, empSnakeMoverPos_4, empSnakeMoverPos_5}) {
        pumpLines.emplace_back(end, empSnakeMoverPos_3);
    }
    alien_8->usable = false;

    starPickup->usable = false;
    kliko3->visible = false;
    registerHotspots(lampRotator, LAMP_DETENTS, CIRCULAR);
    likoviSwap = SwapPuzzle(swappersLikovi_List);
    // Must follow the assignment above, which replaces the whole puzzle and would drop a lift set
    // earlier.
    likoviSwap.pushOutMultiplier = SYMBOL_LIFT;
    registerPuzzle(likoviSwap);
    alien_5->usable = false;

    backpackOpener_1->area = kliko1;
    backpackOpener_2->area = kliko2;
    riserBag->area = kliko3;
    registerHotspots(strelice, HAND_DETENTS, CIRCULAR);
    makeUnusable({alien_6, alien_3, alien_1, gearsControl, locoSliders_1, roof2Zoom});
    makeInvisible({starPickupPlaced, placedTri});

    // The roof's wheels never start on their goal, detent 0.
    for (auto* wheel : triRotators_List) {
        registerHotspots(wheel, TRIANGLE_DETENTS, CIRCULAR);
        // The cast keeps this from being an integer division, which would turn a draw of 3 into 0,
        // the goal, instead of 0.3.
        wheel->current = static_cast<float>(Random::range(1, TRIANGLE_DETENTS)) / TRIANGLE_DETENTS;
    }
    makeUnusable({doorPumpica, alien_7, placePipeHere});
    pipePlaced->visible = false;
    // These three get no detents here, so they are marked circular directly.
    for (auto* part : {gearsControl, gears_1, gears_2}) part->circular = true;
    makeUnusable({alien_9, riserBag});

    for (std::size_t i = 0; i < numbers_List.size(); ++i) {
        registerHotspots(numbers_List[i], NUMBER_DETENTS, CIRCULAR);
        // True for index 3 alone; the same assignment switches the other wheels off.
        numbers_List[i]->usable = i == FREE_NUMBER_WHEEL;
    }

    makeUnusable({alien_4, greda2Zoom, greda3Zoom, greda4Zoom, empPump});
    empPump->area = pumps_1;
    for (auto* rotator : rotatorsGreda_List) {
        registerHotspots(rotator, BEAM_ROTATOR_DETENTS, CIRCULAR);
        rotator->current = BEAM_ROTATOR_START;
        rotator->usable = false;
    }
    makeUnusable({keyPickup, alien_2, alien_10, post_west5});
    keyPlaced->visible = false;
    // The clicker is hidden on the next line yet serves as this element's area, as the hidden
    // `kliko3` does for `riserBag`.
    rotatorCircle->area = rotatorCircleClicker;
    rotatorCircleClicker->visible = false;
    // The four leaves that `tapToys` swings start at the far end of their movement.
    setCurrents({door2, door1, wi1, wi2}, 1);
}

void Level12::setupKidsMode() {
    // The puzzles are not polled in kids mode, so these parts are put straight at their end.
    setCurrents({clock, openTrainFront, trainLab, chuRiser, doors1, keyDoor, colorsWindow, numbersDoor,
                 starDoor, doorTri_1, doorTri_2},
                1);
    // `initPuzzles` shut this view, so kids mode has to be set up after it. It stands in for
    // `roofZoom`, which shuts just below.
    roof2Zoom->usable = true;
    // `shovelZoom` stays shut because `processEvent` skips `updateViews` in kids mode; a call
    // there would set its flag anew.
    makeUnusable({roofZoom, roundHintZoom, digCoal, gredaZoom, clockHint1Zoom, clockHint2Zoom, shovelZoom,
                  numbersZoom, pipeZoom, backpackZoom});
    coalHideNow->visible = false;
}

void Level12::saveProgress(LevelProgressNew& snapshot) {
    snapshot.coalState = coalState;
    // Saved together with the selected piece, since a restore with this flag set judges that pick.
    snapshot.lockPuzzle = lockPuzzle;
    snapshot.selectedPiece = selectedPiece;
}

// The snapshot keeps no timer, so a pick that was being judged is judged now, and no play's stop, so the
// coal is put where its digs have left it. A count or an index out of range keeps what `init` gave.
void Level12::loadProgress(const LevelProgressNew& snapshot) {
    if (isWithin(snapshot.coalState, 0, COAL_DIGS)) coalState = snapshot.coalState;
    // The cast comes before the subtraction, so an empty list gives an upper bound of -1 and no
    // index is accepted, where an unsigned size would wrap round.
    if (isWithin(snapshot.selectedPiece, 0, static_cast<int>(kakRotators_List.size()) - 1))
        selectedPiece = snapshot.selectedPiece;
    lockPuzzle = snapshot.lockPuzzle;
    restCoal();
    // `judgePick` takes no argument, so the pick and the flag must already be in their members.
    if (lockPuzzle) judgePick();
}

void Level12::processEvent() {
    if (!inKidsMode()) {
        trainFrontMaze();
        bagInteraction();
        swapperLikovi();
        clockPuzzle();
        starInteraction();
        triRotatorPuzzle();
        pipePuzzle();
        shovelPuzzle();
        gredaPuzzle();
        keydoor();
        memoryPuzzle();
        // Runs after the puzzles, so its flags have the last word over what they set on the same
        // areas.
        updateViews();
    }
    tapToys();

    // The first cat is free as soon as one of the views about the bench is open.
    if (!benchZoom->usable) alien_1->usable = true;

    // Clearing the rock's `usable` makes this happen once. It frees the postcard that
    // `initPuzzles` shut, and does so before `postcardRules`, which therefore sees the change in
    // the same frame.
    if (currentEvent == InteractionEvent::Up && focused == secretRock && secretRock->usable) {
        post_west5->usable = true;
        secretRock->usable = false;
        play(secretRock, 1, 1);
    }
    postcardRules();
}

void Level12::updateViews() {
    // Computed anew on each call, so a value set elsewhere lasts only until the next one. The area
    // is off while its own view or a listed neighbour is open; `processEvent` reads this flag
    // right afterwards to free the first cat.
    benchZoom->usable = !isZoomedTo({benchZoom, numbersZoom, coalZoom});
    shovelZoom->usable = !isZoomedTo({shovelZoom, numbersZoom, clockHint1Zoom});
    triZoom->usable = !isZoomedTo({triZoom, clockZoom});
    roundHint2Zoom->usable = !isZoomedTo({roundHint2Zoom, roundHintZoom});
}

void Level12::postcardRules() {
    // The numbers do not run in step: area 1 goes with card 4, area 3 with card 5 and area 2 with
    // card 6.
    closeOnceTaken(cat1Zoom, post_west4);
    closeOnceTaken(cat3Zoom, post_west5);
    closeOnceTaken(cat2Zoom, post_west6);
}

void Level12::tapToys() {
    if (!isTap()) return;

    for (auto* board : daskica_List) {
        if (focused == board && board->usable) {
            play(board, TOY_SPEED, 1);
            // A board plays once; later taps fail the test above.
            board->usable = false;
        }
    }
    // Each leaf is paired with a separate element that takes the tap, so the leaf itself is not
    // what `focused` is compared with here.
    const std::array<std::pair<const Element*, AnimatedElement*>, 4> swingers{{
        {w1Click, wi1},
        {w2Click, wi2},
        {d2Click, door2},
        {d1Click, door1},
    }};
    // Each leaf goes in as a list of its own, so a tap on one area does not swing the others.
    for (const auto& [clickArea, leaf] : swingers) swingOnTap(clickArea, {leaf});
}

}  // namespace tambrel

/*
 * Sets up the beach level and runs it frame by frame. `init` hides or locks what a puzzle has yet
 * to give and hands the panels their stops, starts and graphs. `processEvent` then runs the panels
 * and the item machines, which unlock pickups and cats as they are solved. Several panels use the
 * `usable` flag of their own reward as the sign that they are done. A load puts saved indices over
 * the values of `init`, then settles the token row and the sun buttons.
 */
#include "levels/seasonal/level33.h"

namespace tambrel {
namespace {

using namespace summerBeach;

// One stop for each column: `slidersPuzzle` hands the stop's index to `stepSliders` as the column
// to hold.
constexpr int BLOCKER_DETENTS = 3;
/// The token row is one row of points.
constexpr int ROAD_POINTS = 5;
constexpr int LIFT_DETENTS = 3;
// One stop for each lift: with the arrow at stop k, the finger moves lift k.
constexpr int ARROW_DETENTS = 5;
// No two neighbours start level, so the token can cross nowhere until a lift is moved.
constexpr std::array LIFT_STARTS{0.5f, 0.0f, 1.0f, 0.0f, 0.5f};
/// Uneven stops, so that the code reads off the dial's marks and not off a count of clicks.
const std::vector<float> DIAL_DETENTS{0, 0.288f, 0.43f, 0.57f, 0.71f, 1};
// No dial starts at its code: 0.32, 0.64 and 0.84 against 0.57, 1 and 0.28, with a tolerance of
// 0.01.
constexpr std::array DIAL_STARTS{0.32f, 0.64f, 0.84f};
/// The view of the anchor star hangs from the lighthouse, which is turned in the scene.
constexpr Vec3 STAR_VIEW_TURN{59.027f, -90, -90};

}  // namespace

void Level33::init() {
    initItems({anchordoorout, sunpickup, keypickup, kormilo_2, coinpickup_1, coinpickup_2},
              {itemAnchor, itemSun, itemKey, itemWheel, itemToken1, itemToken2});
    initQuests();
    initViews();
    // Each of these is shown once its item has been set in place.
    makeInvisible({keyanim1, anchordooranim, suninanim, kormilo1pzl, coinputin_1, coinputin_2});
    initPanels();
}

// Hint order: the cat that is free from the start, then each panel's close-up, its solution and what it
// frees.
void Level33::initQuests() {
    // Solution names such as "openChest" are the strings that the panels and machines pass to
    // `finishQuest`, so a rename must be made in both places.
    registerQuest("camCat12");
    registerQuest("alien_1", {camCat12});
    registerPuzzleQuests(camCat4, "solveNumber3", "alien_3");
    registerQuest("camCat2");
    registerQuest("keypickup", {camCat2, prefCamNoItem(camCat10, itemKey)});
    registerPuzzleQuests(camCat10, "openChest", "alien_6");
    registerPuzzleQuests(camCat1, "sliders", "alien_5");
    registerPuzzleQuests(camCat9, "slidersSide5", "alien_8");
    registerQuest("camCat3");
    registerQuest("anchordoorout", {camCat3, prefCamNoItem(camCat11, itemAnchor)});
    registerPuzzleQuests(camCat11, "solveAnchorPuzzle", "alien_2");
    registerQuest("camCat15");
    registerQuest("kormilo_2", {camCat15, prefCamNoItem(camCat17, itemWheel)});
    registerPuzzleQuests(camCat17, "solveWheel", "alien_10");
    registerPuzzleQuests(camCat5, "rotatorsTop", "alien_4");
    registerQuest("camCat18");
    registerQuest("coinpickup_1", {camCat18, prefCamNoItem(camCat19, itemToken1)});
    registerQuest("camCat19");
    registerQuest("coinpickup_2", {camCat19, prefCamNoItem(camCat6, itemToken2)});
    registerQuest("camCat6");
    registerQuest("openRoof", {camCat6});
    registerQuest("camCat7");
    registerQuest("alien_7", {camCat7});
    registerQuest("camCat8");
    registerQuest("sunpickup", {camCat8, prefCamNoItem(camCat17, itemSun)});
    registerQuest("camCat14");
    registerQuest("openSunDoor", {camCat14});
    registerQuest("alien_9", {camCat14});
}

// The order is part of the save format: the cats' views in number order, then the postcards'.
void Level33::initViews() {
    registerZoomAreas({
        {cat1Zoom, camCat1},   {cat2Zoom, camCat2},   {cat3Zoom, camCat3},   {cat4Zoom, camCat4},
        {cat5Zoom, camCat5},   {cat6Zoom, camCat6},   {cat7Zoom, camCat7},   {cat8Zoom, camCat8},
        {cat9Zoom, camCat9},   {cat10Zoom, camCat10}, {cat11Zoom, camCat11}, {cat12Zoom, camCat12},
        {cat13Zoom, camCat13}, {cat14Zoom, camCat14}, {cat15Zoom, camCat15}, {cat16Zoom, camCat16},
        {cat17Zoom, camCat17}, {cat18Zoom, camCat18}, {cat19Zoom, camCat19}, {hal1Zoom, camHal1},
        {hal2Zoom, camHal2},   {hal3Zoom, camHal3},
    });
}

// Everything behind a panel waits for it; the cat under the turning ring is free from the start.
void Level33::initPanels() {
    registerHotspots(p7tileebig_1, BLOCKER_DETENTS);
    registerHotspots(p7tileebig_2, BLOCKER_DETENTS);
    // The tiles glide to the rows named here, so the index and not the tile's position decides
    // where it comes to rest.
    slidersPosIndex = SLIDER_STARTS;
    // While this is false the panel runs; `slidersPuzzle` returns at once when it is true.
    alien_5->usable = false;

    swipePuzzle = SwipePuzzle();
    swipePuzzle.sliders = p1token_List;
    swipePuzzle.points = emptp1road_List;
    swipePuzzle.width = ROAD_POINTS;
    swipePuzzle.correctPositions = {2, 4, 0};
    swipePuzzle.requiredSliders = {0, 1, 2};
    // `swipeWithButton` moves the tokens between three parents, the two turntables and
    // `emptp1main`, so their local positions share no common frame.
    swipePuzzle.globalPosMove = true;
    keypickup->usable = false;

    for (std::size_t k = 0; k < p2TileMover_List.size(); ++k) p2TileMover_List[k]->current = LIFT_STARTS[k];
    for (std::size_t k = 0; k < p2TileMover_List.size(); ++k) {
        registerHotspots(p2TileMover_List[k], LIFT_DETENTS);
        animateEmission(p2box_List[k]);
        p2TileMover_List[k]->area = p2box_List[k];
    }
    registerHotspots(p2arrowss, ARROW_DETENTS);

    makeUnusable({sunpickup, alien_8});
    for (auto* button : sunbtn_List) animateEmission(button);
    // `placeSun` also marks the stage of its panel: while it is unusable, `sunButtons` checks the
    // eight buttons against the code, and afterwards it waits for the sun.
    makeUnusable({placeSun, alien_9, coinpickup_1, coinpickup_2, alien_10});

    for (std::size_t k = 0; k < p9rot_List.size(); ++k) {
        registerHotspots(p9rot_List[k], DIAL_DETENTS);
        p9rot_List[k]->current = DIAL_STARTS[k];
    }
    p9circleanim->area = downRotatorArea;
    alien_7->usable = false;

    trisPosIndex = TRIS_STARTS;
    alien_3->usable = false;
    // Seven lines join eight points without a loop, and point 2 is the only junction, so tokens
    // can change their order only by way of it.
    lines = {
        {emptp3inner_8, emptp3inner_5}, {emptp3inner_3, emptp3inner_5}, {emptp3inner_2, emptp3inner_3},
        {emptp3inner_2, emptp3inner_1}, {emptp3inner_2, emptp3inner_4}, {emptp3inner_4, emptp3inner_7},
        {emptp3inner_6, emptp3inner_7},
    };
    makeUnusable({kormilo_2, alien_6});

    for (auto* piece : p5rotpieces_List) {
        animateEmission(piece);
        piece->usable = false;
    }
    rotPuzzleRotations = {0, 0, 0};
    // Once `p5token` is usable the code has been reached: the two buttons no longer pick or turn a
    // piece, and only the handle is left to pull.
    makeUnusable({p5token, alien_4});

    sidroLines = {
        {p8empt_01, p8empt_11},
        {p8empt_01, p8empt_10},
        {p8empt_01, p8empt_13},
        {p8empt_01, p8empt_12},
    };
    setCurrents({p8empttop, p8empL, p8empR, p8empbottom}, 1);
    alien_2->usable = false;
}

// The rows and turns are targets that the panels move towards each frame. Without them, a restored
// tile of an unsolved panel would glide back to its starting row.
void Level33::saveProgress(LevelProgressNew& snapshot) {
    snapshot.slidersPosIndex = slidersPosIndex;
    snapshot.trisPosIndex = trisPosIndex;
    snapshot.rotPuzzleSelected = rotPuzzleSelected;
    snapshot.rotPuzzleRotations = rotPuzzleRotations;
}

// The elements must have their saved state back before this runs: the selection is checked against
// `p5token` and `alien_4`, and the token row against the turntable's position.
void Level33::loadProgress(const LevelProgressNew& snapshot) {
    restoreExtras(snapshot);
    settleTokenRow();
    settleSunButtons();
}

void Level33::processEvent() {
    // The flag is false until the first pass and true after it, so the turn is set once.
    if (!firstFrame) {
        camCat11->object()->setLocalRotation(euler(STAR_VIEW_TURN));
        firstFrame = true;
    }

    slidersPuzzle();
    swipeWithButton();
    arrowSliders();
    sunButtons();
    doubleWindows();
    trisPuzzle();
    numberSliders();
    rotPuzzle();
    behindSidro();

    slidingPart();
    umbrella();
    balconyCoins();
    innerDoor();
    shipsWheel();
    anchor();
    chest();
    // Covers a hint raised by other means than the solved lifts, such as kids mode, which sets it
    // to 1.
    if (emptp2main->current > 0) alien_8->usable = true;
}

// True only in the frame of the release. As it also plays the press, callers test it first: in
// `pressed(p1btn) && swipePuzzle.usable`, the other order would leave a press without its
// animation while the row is locked.
bool Level33::pressed(AnimatedElement* button) {
    if (!eventUp || focused != button) return false;
    playButton(button);
    return true;
}

// The panels keep running: the guarded ones return at once, since every cat is usable, and the others only
// reach poses that are shown here already.
void Level33::setupKidsMode() {
    setCurrents({emptlighthdoor, emptp7mainhint, emptp1main, doorspuzzle2anim, emptp5main, emptp3main,
                 krovopen, balkonrot1, balkonrot2, innerdoor1anim, interXmas2, emptp6mainhint, emptp2main,
                 lighthousedoorpuzl, summerchesttopanim},
                1);
    makeUnusable({cat15Zoom, cat2Zoom, cat18Zoom, cat19Zoom, cat8Zoom, cat3Zoom, cat13Zoom, hal1Zoom,
                  hal2Zoom, hal3Zoom, cat6Zoom, cat16Zoom, placeKey});
}

}  // namespace tambrel

/*
 * Sets up a level's items, quests, close-ups and puzzles, and runs them frame by frame. `init`
 * registers everything, starts the looping props and lets `initPuzzles` put the puzzles into their
 * unsolved state; `setupKidsMode` sets many of the same elements to their finished positions
 * instead. `processEvent` then drives the puzzles and the shutting of views outside kids mode, and
 * the simple rules and toys in both modes. Puzzles meet through the `usable` and `visible` flags
 * of elements. The poster digits are kept in `currentNumbers`, which `setupNumber` updates
 * together with the lit segments, and they are saved with the cinema timer's flag.
 */
#include "levels/newyork/level14.h"

#include "engine/math/random.h"
#include "engine/render/line_renderer.h"

namespace tambrel {
namespace {

constexpr float FLOOD_SWAY = 0.3f;
constexpr float POSTER_SWAY = 0.3f;
constexpr float FAN_SPIN = 2;
constexpr float BULB_CHASE = 0.75f;

constexpr float TURRET_TILT_START = 0.8f;
constexpr int PROJECTOR_SLIDER_DETENTS = 5;
constexpr int DOOR_DIAL_DETENTS = 5;
constexpr float LETTER_LIFT = 5;
constexpr int STAR_DETENTS = 6;
/// A star starts on one of the first four sixths, never on its own.
constexpr int STAR_START_DETENTS = 4;
constexpr int POSTER_DETENTS = 2;
constexpr int WHEEL_DETENTS = 6;

constexpr float BIN_LID_SPEED = -1;
constexpr float BIN_LID_SNAP = 0.3f;
constexpr float HYDRANT_LID_SPEED = 0.8f;
constexpr float PLANK_SPEED = 1.3f;

// The grooves of the star wall, by the numbers of their points.
constexpr std::array<std::pair<int, int>, 9> STAR_GROOVES{{
    {1, 4},
    {4, 5},
    {6, 5},
    {2, 3},
    {4, 3},
    {10, 6},
    {9, 5},
    {7, 2},
    {3, 8},
}};

}  // namespace

// The base describes its own fields first; without that call only the six below would be
// described.
void Level14::describe(Fields& fields) {
    Level::describe(fields);
    fields("beamCamera", beamCamera);
    fields("waterSkok", waterSkok);
    fields("beamLight1", beamLight1);
    fields("beamLight2", beamLight2);
    fields("laser1Particle", laser1Particle);
    fields("laser2Particle", laser2Particle);
}

void Level14::init() {
    // The two lists run in parallel, `starPickup2` standing opposite `itemStarParts_2`, so a new
    // pickup and its item must go into the same place of both.
    initItems({starTakeHere, starPickup1, starPickup2, starPickup3, rollPickup},
              {itemStar, itemStarParts_1, itemStarParts_2, itemStarParts_3, itemRoll});
    initQuests();
    initZoomAreas();

    playLoop(rotatorFlood, FLOOD_SWAY);
    playLoop(plakati, POSTER_SWAY);
    for (auto* fan : klimaSmall_List) playLoop(fan, FAN_SPIN);
    for (auto* bulb : bulbAnimation_List) playLoop(bulb, BULB_CHASE);
    initPuzzles();
}

// Registration order is the order of the hints, which is why the plain and the conditional quests
// alternate. Gathering the plain ones into a single call would reorder the hints.
void Level14::initQuests() {
    registerQuests({"camCat1", "alien_1", "camKontejner"});
    registerQuest("openSmece", {camKontejner});
    registerQuests({"alien_2", "camSolo"});
    registerQuest("openWallCode", {camSolo});
    registerQuest("alien_7");
    registerQuest("solveDownStarCode", {camPosters_2, camPosters_1, camPosters_3});
    registerQuests({"alien_8", "camMondo"});
    registerQuest("starTakeHere", {camMondo, prefCamNoItem(camStarDoor, itemStar)});
    registerQuest("camStarDoor");
    registerQuest("placeStar", {camStarDoor});
    registerQuests({"alien_3", "camFasada"});
    registerQuest("fasadeSliders", {camFasada});
    registerQuests({"alien_10", "camCamera"});
    registerQuest("mainDoorOpen", {camCamera});
    registerQuests({"alien_6", "camCat5"});
    registerQuest("slidersProjektor", {camCat5});
    registerQuest("alien_5");
    registerQuest("starPickup3", {camB3, prefCamNoItem(camStarMain, itemStarParts_3)});
    registerQuest("starPickup1", {camPickupTheStar1, prefCamNoItem(camStarMain, itemStarParts_1)});
    registerQuest("starPickup2", {camPickupTheStar2, prefCamNoItem(camStarMain, itemStarParts_2)});
    registerQuest("camStarMain");
    registerQuest("placeStars", {camStarMain});
    registerQuests({"alien_9", "camKugla"});
    registerQuest("openKugla", {camKugla});
    registerQuest("laserDoor", {camReflektor1, camReflektor2});
    registerQuest("alien_4");
}

// Saves depend on this order, so a pair inserted or moved within the list would shift the ones
// after it.
void Level14::initZoomAreas() {
    registerZoomAreas({
        {cat1Zoom, camCat1},
        {hidrantZoom, camHidrant},
        {cat5Zoom, camCat5},
        {cat6Zoom, camCat6},
        {kontejnerZoom, camKontejner},
        {starZoomDoor, camStarDoor},
        {mondoZoom, camMondo},
        {mondoItemZoom, camMondoItem},
        {b1Zoom, camB1},
        {b3Zoom, camB3},
        {kuglaZoom, camKugla},
        {kugla2Zoom, camKugla2},
        {kugla3Zoom, camKugla3},
        {refelktor1Zoom, camReflektor1},
        {refelktor2Zoom, camReflektor2},
        {cameraZoom, camCamera},
        {soloZoom, camSolo},
        {postersZoom_1, camPosters_1},
        {postersZoom_2, camPosters_2},
        {postersZoom_3, camPosters_3},
        {starMainZoom, camStarMain},
        {pickupTheStar1Zoom, camPickupTheStar1},
        {pickupTheStar2Zoom, camPickupTheStar2},
        {pickupTheStar3Zoom, camPickupTheStar3},
        {fasadaZoom, camFasada},
        {cameraHintZoom, camHint},
        {starZoom2, camStar2},
        {cat7Zoom, camCat7},
        {cat8Zoom, camCat8},
    });
}

// Gives each puzzle its detents, its starting position and its locks. What a later step is to
// release starts unusable or invisible here. The star grooves number their points from 1, so the
// pair {1, 4} joins entries 0 and 3 of `empSnakeOn_List`.
void Level14::initPuzzles() {
    // The beam turrets start tilted away from their targets.
    reflektor2Rotator->current = TURRET_TILT_START;
    reflektor4Rotator->current = TURRET_TILT_START;

    // The projector.
    for (auto* slider : slidersSnake_List) registerHotspots(slider, PROJECTOR_SLIDER_DETENTS);
    alien_5->usable = false;
    cameraRot_2->circular = true;
    cat6Zoom->usable = false;

    // The letters, which the swapper shuffles.
    mondoSwappers = SwapPuzzle(mondoLetters_List);
    // Set after the assignment above, which replaces the whole puzzle and would discard a
    // multiplier set earlier.
    mondoSwappers.pushOutMultiplier = LETTER_LIFT;
    registerPuzzle(mondoSwappers);
    makeUnusable({starTakeHere, alien_2});

    // The star wall. No star starts on its own turn.
    for (const auto& [from, to] : STAR_GROOVES)
        lines.emplace_back(empSnakeOn_List[from - 1], empSnakeOn_List[to - 1]);
    for (auto* lamp : glowersStar_List) animateEmission(lamp);
    for (std::size_t i = 0; i < rotatorsStar_List.size(); ++i) {
        registerHotspots(rotatorsStar_List[i], STAR_DETENTS, CIRCULAR);
        // Drawn again until it differs from the star's place in the code, so the wall never starts
        // with a star already solved.
        int start = Random::range(0, STAR_START_DETENTS);
        while (start == cinema::STAR_CODE[i]) start = Random::range(0, STAR_START_DETENTS);
        // Turns a detent into a share of the full circle: detent 3 of 6 becomes 0.5.
        rotatorsStar_List[i]->current = static_cast<float>(start) / STAR_DETENTS;
    }
    // Pairs the lists by index, so `shakerCol_List` must be at least as long as `empShakers_List`.
    for (std::size_t i = 0; i < empShakers_List.size(); ++i) empShakers_List[i]->area = shakerCol_List[i];
    alien_7->usable = false;

    // The posters. No display starts on its digit of the code.
    for (int i = 0; i < cinema::DISPLAYS; ++i) {
        registerHotspots(panelRotators_List[i], POSTER_DETENTS, CIRCULAR);
        int start = Random::range(0, 10);
        while (start == cinema::POSTER_CODE[i]) start = Random::range(0, 10);
        // Stores the digit as well as drawing it, so what is shown and what is counted agree from
        // the start.
        setupNumber(i, start);
    }

    // The stars.
    makeUnusable({alien_8, alien_9, starZoom2, alien_3});
    makeInvisible(starPartsPlaced_List);
    starPlaced->visible = false;

    // The main door, whose dial is turned through its click area.
    registerHotspots(midRot_1, DOOR_DIAL_DETENTS);
    midRot_1->area = doorRotator;
    makeUnusable(
        {doorRotator, alien_6, b3Zoom, starPickup3, mondoItemZoom, kugla3Zoom, kugla2Zoom, cameraRot_2});
    makeInvisible({kugla3Zoom, empRollPlaced});

    // The ball and the beams.
    roundSnake = SnakePuzzle(snakeSliders, empRoundSnake_List);
    snakeSliders->usable = false;
    reflektor1Rot->circular = true;
    reflektor2Rot->circular = true;
    // World space makes the beams' points scene coordinates, independent of where the line objects
    // stand. Both beams start switched off.
    for (auto* beam : {beamLight1, beamLight2}) {
        beam->useWorldSpace = true;
        beam->object()->setActive(false);
    }
    animateEmission(emiter1);
    animateEmission(emiter2);

    // The facade.
    makeUnusable({alien_4, post_ny7, post_ny9});
    openFasada->circular = true;
    registerHotspots(rotator6, WHEEL_DETENTS, CIRCULAR);
    // The index in this list is what counts, not the number in the name: slot 0 is
    // `empColorPath_5` and slot 4 is `empColorPath_3`.
    sliderSlots = {empColorPath_5,  empColorPath_7, empColorPath_9,
                   empColorPath_11, empColorPath_3, empColorPath_1};
    alien_10->usable = false;
    // `swingOnTap` answers only while the leaf is at exactly 1, so from any other start the first
    // tap on the roof would do nothing.
    roofanim->current = 1;
}

// Puts doors, lids and risers where solved puzzles would leave them, because `processEvent` runs
// no puzzle in this mode. It reverses flags that `initPuzzles` sets, such as those of `cat6Zoom`
// and `starZoom2`, so it must come after it.
void Level14::setupKidsMode() {
    setCurrents({cat6Door, backer, catRiser, starTop, starDoor, kontejnertop, fasada, roundDoor, riserTrash,
                 riserTrash2, starCatRiser, doorCatDown_1, doorCatDown_2, farDoors_1, farDoors_2},
                1);
    setCurrents({midRot_1, midRot_2}, 0.25f);
    setCurrents({slidersPassive_1, slidersPassive_2}, 0.5f);
    // These stay shut because `shutViews` doesn't run in kids mode; it would make `postersZoom_1`
    // and `postersZoom_3` usable again.
    makeUnusable({cat5Zoom, postersZoom_1, postersZoom_3, starZoomDoor, kuglaZoom, cameraHintZoom, mondoZoom,
                  refelktor1Zoom, refelktor2Zoom, b1Zoom, hidrantZoom});
    makeUsable({camCat6, starZoom2, cat6Zoom, kugla3Zoom});
    kugla3Zoom->visible = true;
    kugla2Zoom->visible = false;
}

void Level14::saveProgress(LevelProgressNew& snapshot) {
    snapshot.turnOffCinemaTimer = turnOffCinemaTimer;
    snapshot.currentNumbers = OptionalList<int>(currentNumbers);
}

// The element records bring back the segments as they were lit at the last take, which need not be the
// digits saved with them, so the displays are drawn again from the digits that the buttons count on.
void Level14::loadProgress(const LevelProgressNew& snapshot) {
    turnOffCinemaTimer = snapshot.turnOffCinemaTimer;
    // The result is a separate object, so the loop can read it while `setupNumber` overwrites
    // `currentNumbers`.
    const cinema::Digits digits = cinema::restoredDigits(snapshot.currentNumbers, currentNumbers);
    for (int i = 0; i < cinema::DISPLAYS; ++i) setupNumber(i, digits[i]);
}

// The one place here that changes a display. An index other than 1 or 2 falls to display 0, so 3
// or -1 would redraw the first one. The number is wrapped to a digit before it is stored, so
// callers may step past either end.
void Level14::setupNumber(int index, int number) {
    const int display = index == 1 || index == 2 ? index : 0;
    const int digit = cinema::wrapDigit(number);
    currentNumbers[display] = digit;
    const std::array<const std::vector<Element*>*, cinema::DISPLAYS> segments{
        &pano1Numbers_List, &pano2Numbers_List, &pano3Numbers_List};
    // Writes each segment whether lit or not, so nothing of the previous digit remains. Each list
    // needs at least `cinema::SEGMENTS` entries.
    for (int k = 0; k < cinema::SEGMENTS; ++k)
        (*segments[display])[k]->visible = cinema::segmentLit(digit, k);
}

void Level14::processEvent() {
    if (!inKidsMode()) {
        kameraSliderPuzzle();
        mondoPuzzle();
        starSliderPuzzle();
        postersPuzzle();
        roundSlidersPuzzle();
        starInteraction();
        starDoorInteraction();
        doorInteraction();
        swappersLikoviPuzzle();
        kuglaPuzzle();
        lightsPuzzle();
        // Runs after the puzzles, so for the areas it handles its `usable` flags replace those
        // that a puzzle set in the same frame.
        shutViews();
    }
    alwaysRules();
    tapToys();
}

// Views that lie in front of others, or inside them, shut while those are open.
void Level14::shutViews() {
    // Recomputed in each call from the view that is open, so an area opens again by itself when
    // the player leaves. With `cat5Zoom` open, for example, all three pickup areas below are shut.
    cat1Zoom->usable = !isZoomedTo({cat1Zoom, cameraHintZoom, postersZoom_3, postersZoom_2, postersZoom_1});
    // Opening one poster shuts all three areas, the open one included, so a tap on a poster can't
    // start another zoom.
    const bool atPosters = isZoomedTo(postersZoom_List);
    for (auto* area : postersZoom_List) area->usable = !atPosters;
    pickupTheStar3Zoom->usable = !isZoomedTo({pickupTheStar3Zoom, starMainZoom, cat5Zoom, cameraZoom});
    pickupTheStar2Zoom->usable = !isZoomedTo({pickupTheStar2Zoom, cat5Zoom});
    pickupTheStar1Zoom->usable = !isZoomedTo({pickupTheStar1Zoom, cat5Zoom});
}

void Level14::alwaysRules() {
    uncoverOnRelease(secretDoor, post_ny7);

    // One released lid pays out twice: the alien with its quest, and the postcard `post_ny9`,
    // which `initPuzzles` had locked.
    if (rotateAboveSnapToEnd(kontejnertop, BIN_LID_SPEED, BIN_LID_SNAP)) {
        alien_2->usable = true;
        finishQuest("openSmece");
        post_ny9->usable = true;
    }

    // A taken pickup's view has nothing more to show.
    hideOnceTaken(pickupTheStar2Zoom, starPickup2);
    // Hiding works on `visible`, which `shutViews` leaves alone while it keeps rewriting `usable`
    // for these same areas.
    hideOnceTaken(pickupTheStar1Zoom, starPickup1);
    hideOnceTaken(pickupTheStar3Zoom, rollPickup);
    closeOnceTaken(cat7Zoom, post_ny8);
}

void Level14::tapToys() {
    // The tap uses up the click area, so the water and the lid start only once.
    if (spendTap(vodoskoClick)) {
        waterSkok->play();
        play(poklopac, HYDRANT_LID_SPEED);
    }
    for (auto* plank : daskica_List) {
        // The tapped plank loses its `usable` flag below, so a second tap on it is skipped while
        // the others still wait for theirs.
        if (!isTapped(plank) || !plank->usable) continue;
        play(plank, PLANK_SPEED);
        plank->usable = false;
    }
    swingOnTap(clickRoof, {roofanim});
}

}  // namespace tambrel

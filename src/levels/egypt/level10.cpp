/*
 * Sets up the level and runs its puzzles once a frame from processEvent. A puzzle ends by making
 * its cat usable, and the same flag, tested at its top, keeps it from running again, so no
 * separate solved state is kept here. Visibility carries progress too: the placed lever's tells
 * that the crate can be worked. In kids mode the crate, the toys and the views still run, while
 * the other puzzles are skipped and setupKidsMode puts their parts in the finished pose.
 */
#include "levels/egypt/level10.h"

#include "engine/math/rotation.h"
#include "engine/render/line_renderer.h"

namespace tambrel {
namespace {

// From rest at 0, full pulls bring the lever to 0.178, 0.356, 0.534 and 0.712, and the last is the
// first past CRATE_OPEN. Changing either number can change how many pulls the crate needs.
constexpr float LEVER_PULL = 0.178f;
constexpr float CRATE_OPEN = 0.7f;

constexpr int COLUMN_DETENTS = 4;
// Entry k is the detent for ring k of columnRot_List, counted from 0, so it must stay below
// COLUMN_DETENTS.
constexpr std::array COLUMN_CODE{1, 0, 2, 3};

constexpr float OPENER_SPEED = 4;
constexpr float OPENER_SNAP = 0.4f;
// Below 1, so a leaf counts as open slightly before it reaches its end.
constexpr float OPENER_OPEN = 0.95f;
constexpr float TRIANGLE_LIGHT_SPEED = 2;
constexpr float TRIANGLE_SNAP = 0.9f;

constexpr Vec3 GUN_START_ANGLES{0, 30, -17};

constexpr float POSTCARD_DOOR_SNAP = 0.6f;

}  // namespace

void Level10::describe(Fields& fields) {
    Level::describe(fields);
    fields("njuskaHit", njuskaHit);
    fields("stoneHit", stoneHit);
    fields("fire1", fire1);
    fields("fire2", fire2);
}

void Level10::init() {
    // The two lists run in parallel, each pickup with the item at the same position, so they must
    // be reordered together.
    initItems({leverPickup, pyramid1, pyramid2, pyramid3, pyramid4},
              {itemLever, itemPyramid_1, itemPyramid_2, itemPyramid_3, itemPyramid_4});
    initQuests();
    registerZoomAreas({
        {cat1Zoom, camCat1},         {cat2Zoom, camCat2},
        {cat3Zoom, camCat3},         {cat4Zoom, camCat4},
        {cat5Zoom, camCat5},         {cat7Zoom, camCat7},
        {cat6Zoom, camCat6},         {cat8Zoom, camCat8},
        {cat9Zoom, camCat9},         {cat10Zoom, camCat10},
        {cat11Zoom, camCat11},       {leverZoom, camLever},
        {column1Zoom, camColumn1},   {hintColumnZoom, camHintColumn},
        {pyramid1Zoom, camPyramid1}, {pyramid2Zoom, camPyramid2},
        {pyramid3Zoom, camPyramid3}, {pyramid4Zoom, camPyramid4},
        {laserZoom, camLaser},       {laser2Zoom, camLaser2},
        {daVinciZoom, camDaVinci},
    });
    for (auto* tree : {treeGo, treeGo2}) playLoop(tree, 0.8f);

    initLaser();
    rotatorTri->area = rotoClicko;
    animateEmission(turnOnTri);
    for (auto* ring : columnRot_List) registerHotspots(ring, COLUMN_DETENTS, CIRCULAR);
    for (auto* roller : rotators_List) roller->circular = true;
    makeInvisible({rotoClicko, cat8Zoom, leverPlaced});
    // The cats must start unusable. leverInteraction, codePuzzle and pyramidOpenerPuzzle return at
    // once when theirs is usable, and would never run otherwise.
    makeUnusable({alien_6, alien_7, alien_8, alien_9, alien_10, post_egypt5});
}

// The puzzles finish quests by these names, so a name changed here must change in its finishQuest
// call as well, as with otvoriKutiju in leverInteraction.
void Level10::initQuests() {
    registerQuests({"camCat1", "alien_1", "camCat2", "alien_2", "camCat3", "alien_3"});
    registerQuests({"camCat4", "alien_4", "camCat5", "alien_5"});

    registerQuest("camColumn1");
    registerQuest("rotacijaKolumn", {camColumn1});
    registerQuest("alien_8");

    registerQuest("leverPickup", {camLever, prefCamNoItem(camCat7, itemLever)});
    registerQuest("camCat7");
    registerQuest("otvoriKutiju", {camCat7});
    registerQuest("alien_7");

    registerQuest("camCat6");
    registerQuest("otvoriPsa", {camCat6});
    registerQuest("alien_6");

    registerQuest("camDaVinci");
    registerQuest("rotatoriSnake", {camDaVinci});
    registerQuest("alien_10");

    registerQuest("pyramid1", {camPyramid1, prefCamNoItem(camLaser, itemPyramid_1)});
    registerQuest("pyramid2", {camPyramid2, prefCamNoItem(camLaser, itemPyramid_2)});
    registerQuest("pyramid3", {camPyramid3, prefCamNoItem(camLaser, itemPyramid_3)});
    registerQuest("pyramid4", {camPyramid4, prefCamNoItem(camLaser, itemPyramid_4)});
    registerQuest("camLaser");
    registerQuest("placePyramidAndOpen", {camLaser});
    registerQuest("openLaser", {camLaser2});
    registerQuest("alien_9");
}

void Level10::initLaser() {
    makeInvisible(placedPyramid_List);
    makeUnusable(moveThings_List);
    makeUnusable({laser2Zoom, laserGun, s1, s2});
    animateEmission(diamondColor);

    laser = laserGun->object()->getInChildren<LineRenderer>();
    particleSystem = laser ? laser->object()->getInChildren<ParticleSystem>() : nullptr;
    // One test covers both parts: without a beam the sparkle is left null as well.
    if (!particleSystem) throw std::runtime_error("laserGun needs a beam below it, and a sparkle below that");
    showBeam(false);
    laserGun->object()->setLocalRotation(euler(GUN_START_ANGLES));
}

void Level10::loadProgress(const LevelProgressNew& snapshot) {
    selectedRotator = snapshot.selectedRotator;
    const auto isPoint = [&](int index) {
        return isWithin(index, 0, static_cast<int>(empColors_List.size()) - 1);
    };
    // The two indexes are taken together or not at all. If either lies outside empColors_List,
    // currentLine keeps the value it had, which is {0, 1} in a fresh level, so a bad snapshot
    // cannot leave half a pair.
    if (isPoint(snapshot.currentLine1) && isPoint(snapshot.currentLine2)) {
        currentLine = {snapshot.currentLine1, snapshot.currentLine2};
    }
}

void Level10::saveProgress(LevelProgressNew& snapshot) {
    snapshot.selectedRotator = selectedRotator;
    snapshot.currentLine1 = currentLine.first;
    snapshot.currentLine2 = currentLine.second;
}

void Level10::processEvent() {
    leverInteraction();
    if (!inKidsMode()) {
        laserPuzzle();
        codePuzzle();
        pyramidOpenerPuzzle();
        labirint();
        // Written anew each frame outside kids mode, so a value set elsewhere lasts only until the
        // next call. The area is off while the camera is at it or at cat10Zoom.
        pyramid2Zoom->usable = !isZoomedTo({pyramid2Zoom, cat10Zoom});
    }
    tapToys();
    closeEmptyViews();
    uncoverOnSlide(doorPost, post_egypt5, POSTCARD_DOOR_SNAP);
}

// The lever goes into the crate, and the fourth pull on it throws the crate open.
void Level10::leverInteraction() {
    if (alien_7->usable) return;

    if (checkPlaceItem(itemLever, placeLeverHere)) leverPlaced->visible = true;
    // Visibility is the record that the lever is in place. Kids mode shows it from the start, and
    // so needs no lever item.
    if (!leverPlaced->visible) return;

    if (isReleased(placeLeverHere)) {
        // The target is counted from where the lever is now, not from the last target, so a pull
        // made while it still moves adds to a smaller value.
        play(leverPlaced, 1, leverPlaced->current + LEVER_PULL);
        play(empCrateBounce);
        // Back to the start, so that each pull shows the whole bounce even if the last one has not
        // ended.
        empCrateBounce->current = 0;
        focused = nullptr;
    }
    // Tested on the lever's actual position, so the crate opens when the lever passes 0.7 on its
    // way, some time after the tap that sent it there.
    if (leverPlaced->current <= CRATE_OPEN) return;

    play(leverPlaced);
    play(crateMain);
    focused = nullptr;
    alien_7->usable = true;
    makeUnusable({placeLeverHere, leverPlaced});
    finishQuest("otvoriKutiju");
}

// Four rings of a column; the lower two sink when all rest on the code.
void Level10::codePuzzle() {
    if (alien_8->usable) return;

    for (auto* ring : columnRot_List) rotateFacing(ring, UP);
    // A ring still held does not count, so turning one through its code position solves nothing
    // until it is let go.
    if (!isOneFocused(columnRot_List) && restOn(columnRot_List, COLUMN_CODE)) {
        play(dropperDown);
        alien_8->usable = true;
        finishQuest("rotacijaKolumn");
    }
    vibrateOnHotspotList(columnRot_List);
}

// Four leaves fold back from a triangle, and a full turn of that opens the statue's head.
void Level10::pyramidOpenerPuzzle() {
    if (alien_6->usable) return;

    // The axes form two opposed pairs: leaves 1 and 3 use their own right axis with opposite
    // signs, read afresh each frame, and leaves 2 and 4 use UP in the same way. Flipping a sign
    // reverses that leaf's turn.
    rotateFacingSnapToEnd(openerPyramid_1, -openerPyramid_1->object()->right(), OPENER_SPEED, OPENER_SNAP);
    rotateFacingSnapToEnd(openerPyramid_2, -UP, OPENER_SPEED, OPENER_SNAP);
    rotateFacingSnapToEnd(openerPyramid_3, openerPyramid_3->object()->right(), OPENER_SPEED, OPENER_SNAP);
    rotateFacingSnapToEnd(openerPyramid_4, UP, OPENER_SPEED, OPENER_SNAP);
    const bool unfolded =
        std::ranges::all_of(openerPyramid_List, [](auto* opener) { return opener->current >= OPENER_OPEN; });
    // From here on the code runs every frame until the triangle has been turned. The leaves are
    // made unusable below, so that they stay unfolded meanwhile.
    if (!unfolded || isOneFocused(openerPyramid_List)) return;

    play(turnOnTri, TRIANGLE_LIGHT_SPEED);
    rotoClicko->visible = true;
    makeUnusable(openerPyramid_List);
    if (rotateAboveSnapToEnd(rotatorTri, -1, TRIANGLE_SNAP)) {
        play(headDog);
        alien_6->usable = true;
        switchZoomCamera(camCat8);
        // The statue's view area is exchanged for the one on the opened head, which init had
        // hidden.
        cat6Zoom->usable = false;
        cat8Zoom->visible = true;
        finishQuest("otvoriPsa");
    }
    // The charger follows the triangle's turn. This also has to run on the frame that solves the
    // puzzle, since the guard at the top ends later calls before they get here.
    charger->current = rotatorTri->current;
}

void Level10::tapToys() {
    if (spendTap(njuskaClick)) {
        njuskaHit->play();
        play(njuska, 0.5f);
    }
    if (spendTap(clickStone)) {
        stoneHit->play();
        play(dropStone, 0.6f);
    }
    if (isTapped(dropStoneTop)) playOnce(dropStoneTop);
    lightTorchOnTap(fireOn1, fire1);
    lightTorchOnTap(fireOn2, fire2);
}

// Each area is paired with what is to be taken there. For cat9Zoom, cat10Zoom and cat11Zoom that
// is a post_egypt object and not a cat. cat6Zoom is missing because pyramidOpenerPuzzle turns it
// off itself.
void Level10::closeEmptyViews() {
    closeOnceTaken(cat1Zoom, alien_1);
    closeOnceTaken(cat2Zoom, alien_2);
    closeOnceTaken(cat3Zoom, alien_3);
    closeOnceTaken(cat4Zoom, alien_4);
    closeOnceTaken(cat5Zoom, alien_5);
    closeOnceTaken(pyramid1Zoom, pyramid1);
    closeOnceTaken(pyramid2Zoom, pyramid2);
    closeOnceTaken(pyramid3Zoom, pyramid3);
    closeOnceTaken(pyramid4Zoom, pyramid4);
    closeOnceTaken(cat10Zoom, post_egypt6);
    closeOnceTaken(cat9Zoom, post_egypt4);
    closeOnceTaken(cat11Zoom, post_egypt5);
    closeOnceTaken(leverZoom, leverPickup);
}

// The crate is left to the player, with its lever in place.
void Level10::setupKidsMode() {
    // The puzzles that would move these parts do not run in kids mode, so their end poses are set
    // directly.
    setCurrents({doorKockice, headDog, dropperDown, doors_1, doors_2, upperCat}, 1);
    columnRot_3->current = 0.5f;
    makeVisible({cat8Zoom, leverPlaced});
    // alien_7 has to stay unusable here, or leverInteraction would return at its guard and the
    // crate could not be opened.
    makeUnusable({cat6Zoom, laserZoom, hintColumnZoom, alien_7});
    makeUsable({laser2Zoom, cat7Zoom});
}

}  // namespace tambrel

/*
 * Sets up a castle level's items, quests, close-ups and starting poses, then runs its puzzles
 * frame by frame. init registers everything first and then sets the locked and hidden state that
 * the puzzles lift step by step. processEvent runs the puzzle methods in normal play only, while
 * the taken-item checks, the postcards and the tap toys run in kids mode too. Four values travel
 * through the progress snapshot: two swipe flags, the laser button states and the current element.
 * The button states are also copied into the live snapshot every frame of normal play.
 */
#include "levels/germany/level22.h"

namespace tambrel {
namespace {

constexpr int LASER_BUTTONS = 9;
constexpr int LEVER_POINTS = 6;

constexpr int WEAPON_DETENTS = 4;
// init loops over weaponsSlide_List and reads this table by the same index, so the list may hold
// at most four entries. LEVER_ROTOR_STARTS has the same tie to snakeRotos_List.
constexpr std::array WEAPON_STARTS{0.25f, 1.0f, 0.0f, 0.75f};
constexpr int ROTOR_DETENTS = 4;
constexpr std::array LEVER_ROTOR_STARTS{0.5f, 0.25f, 0.75f, 0.0f};
// Pairs of `trisSliders_List` that trade places, in order, so that every drum starts with the pieces of
// others.
constexpr std::array<std::pair<int, int>, 5> START_SWAPS{{{1, 4}, {7, 4}, {0, 3}, {6, 3}, {2, 5}}};

constexpr float IDLE_SPEED = 0.5f;
constexpr float SWING_SPEED = 1.5f;
constexpr float BARREL_DROP_SPEED = 1.4f;
constexpr float WHEEL_DROP_SPEED = 1.6f;

}  // namespace

void Level22::describe(Fields& fields) {
    Level::describe(fields);
    fields("chimneySmoke", chimneySmoke);
    fields("fireBig", fireBig);
    fields("swordSmoke", swordSmoke);
}

void Level22::init() {
    // The two lists match entry by entry: swordCreated is eighth in the first and itemSword eighth
    // in the second. A new pickup needs its item at the same position.
    initItems({keyPickup, shield1Pickup, shield2Pickup, antlerPickup, daggerPickup, torchPickup, pickupKey2,
               swordCreated, waterBucketPickup},
              {itemDoorKey, itemShield1, itemShield2, itemAntler, itemDagger, itemTorch, itemDoorKey2,
               itemSword, itemWaterBucket});
    initQuests();
    initViews();

    for (auto* lantern : lantern_List) playLoop(lantern, IDLE_SPEED);
    for (auto* sign : signPost_List) playLoop(sign, IDLE_SPEED);

    for (std::size_t k = 0; k < weaponsSlide_List.size(); ++k) {
        registerHotspots(weaponsSlide_List[k], WEAPON_DETENTS, !CIRCULAR, 1);
        weaponsSlide_List[k]->current = WEAPON_STARTS[k];
    }
    rotateShield->circular = true;
    controlTopSwordHere->circular = true;

    initStartFlags();

    for (auto* rotor : trisRots_List) registerHotspots(rotor, ROTOR_DETENTS, CIRCULAR, 1);
    // Nine buttons, all off. loadProgress accepts only a saved vector of this same length.
    laserButtonsState = std::vector<bool>(LASER_BUTTONS, false);
    swipeUsable = true;
    key2Placed->area = placeKey2Here;
    for (std::size_t k = 0; k < snakeRotos_List.size(); ++k) {
        registerHotspots(snakeRotos_List[k], ROTOR_DETENTS, CIRCULAR, 1);
        snakeRotos_List[k]->current = LEVER_ROTOR_STARTS[k];
    }
    // Indexes 4 and 3 each occur in two pairs, so the first four swaps make two cycles of three,
    // 1-4-7 and 0-3-6, and only 2 and 5 trade plainly. Reordering pairs that share an index gives
    // a different start.
    for (const auto& [index1, index2] : START_SWAPS) swapSliders(index1, index2);

    // Here 1 means at rest. tapToys accepts a tap on the lantern or the shield only at 1, so
    // starting them at 0 would leave them deaf to taps.
    setCurrents({roLantern, shieldRot, winwovko}, 1);
}

// Quests are keyed by string, so a misspelt or renamed key still compiles but no longer matches
// its other uses.
void Level22::initQuests() {
    registerQuests({"camCat1", "alien_1"});
    registerPuzzleQuests(camCat19, "barrelRotator", "alien_8");

    registerQuest("camCat7");
    registerQuest("solveSignPost", {camCat25, camCat26});
    registerQuest("alien_4");

    registerPuzzleQuests(camCat8, "weaponsSolve", "alien_5");

    registerQuest("keyPickup", {camCat5, prefCamNoItem(camCat3, itemDoorKey)});
    registerQuest("camCat2");
    registerQuest("openChest", {camCat2, camCat3, camCat4});
    registerQuest("alien_2");

    registerPuzzleQuests(camCat6, "singleLeverRotator", "alien_3");

    registerQuest("shield1Pickup", {prefCamNoItem(camCat12, itemShield1)});
    registerQuest("shield2Pickup", {prefCamNoItem(camCat13, itemShield2)});
    registerQuest("placeShields", {camCat12, camCat13});

    registerQuest("camCat15");
    registerQuest("antlerPickup", {camCat15, prefCamNoItem(camCat16, itemAntler)});
    registerPuzzleQuests(camCat16, "openJelen", "alien_6");
    registerQuest("daggerPickup", {camCat15, prefCamNoItem(camCat17, itemDagger)});
    registerQuest("camCat17");
    registerQuest("pickupKey2", {camCat17, prefCamNoItem(camCat18, itemDoorKey2)});
    registerPuzzleQuests(camCat18, "solveTopKey", "alien_7");

    registerQuest("torchPickup", {camCat21, prefCamNoItem(camCat20, itemTorch)});
    registerQuest("camCat20");
    registerQuest("useFire", {camCat20});
    registerQuest("waterBucketPickup", {prefCamNoItem(camCat22, itemWaterBucket)});
    registerQuest("swordCreated", {prefCamNoItem(camCat24, itemSword)});
    registerQuest("camCat24");
    registerQuest("useSword", {camCat24});
    registerQuests({"camCat23", "alien_9"});

    registerQuest("camCat27");
    registerQuest("solveLasers", {camCat27, camCat28});
    registerQuest("alien_10");
}

// Area N has the camera of its number. The tenth is listed twice: saved zoom indexes count on that.
void Level22::initViews() {
    const std::array areas{cat1Zoom,  cat2Zoom,  cat3Zoom,  cat4Zoom,  cat5Zoom,  cat6Zoom,  cat7Zoom,
                           cat8Zoom,  cat9Zoom,  cat10Zoom, cat11Zoom, cat12Zoom, cat13Zoom, cat14Zoom,
                           cat15Zoom, cat16Zoom, cat17Zoom, cat18Zoom, cat19Zoom, cat20Zoom, cat21Zoom,
                           cat22Zoom, cat23Zoom, cat24Zoom, cat25Zoom, cat26Zoom, cat27Zoom, cat28Zoom,
                           cat29Zoom, cat30Zoom, cat31Zoom};
    for (std::size_t i = 0; i < areas.size(); ++i) {
        registerZoomArea(areas[i], camCatList[i]);
        // Counting registrations from 0, cat10Zoom takes 9 and 10, cat11Zoom comes at 11 and
        // cat31Zoom at 31. Removing this call or reordering the array would make saved indexes
        // point to other areas.
        if (areas[i] == cat10Zoom) registerZoomArea(cat10Zoom, camCat10);
    }
}

void Level22::initStartFlags() {
    makeUnusable({alien_2, alien_3, alien_4, alien_5, alien_6, alien_7, alien_8, alien_9, alien_10});
    makeUnusable({post_germany11, placeKeyHere, topShrine, placeBucketHere, controlTopSwordHere, daggerPickup,
                  antlerPickup, pickupKey2});
    makeUnusable({cat9Zoom, cat15Zoom, cat16Zoom, cat17Zoom, cat18Zoom, cat23Zoom, cat25Zoom, cat26Zoom,
                  cat27Zoom, cat28Zoom});
    makeUnusable({cat3Zoom, cat4Zoom});
    // These two are switched off in both ways, so bringing one back takes makeVisible as well as
    // makeUsable, as setupKidsMode does for cat4Zoom.
    makeInvisible({cat3Zoom, cat4Zoom});
    makeInvisible({keyPlaced, shield1Placed, shield2Placed, antlerPlaced, daggerPlaced, key2Placed,
                   torchPlaced, swordCreated, bucketSplash, topSwordPlaced});
}

void Level22::saveProgress(LevelProgressNew& snapshot) {
    snapshot.swipeUsable22 = swipeUsable;
    snapshot.resetSwipe = resetSwipe;
    snapshot.laserButtonsState = laserButtonsState;
    snapshot.currentElement = currentElement;
}

void Level22::loadProgress(const LevelProgressNew& snapshot) {
    swipeUsable = snapshot.swipeUsable22;
    resetSwipe = snapshot.resetSwipe;
    // A snapshot with any other number of states is ignored and the present ones stay, so the
    // vector keeps its nine entries.
    if (snapshot.laserButtonsState.size() == LASER_BUTTONS) laserButtonsState = snapshot.laserButtonsState;
    if (isWithin(snapshot.currentElement, 0, LEVER_POINTS - 1)) currentElement = snapshot.currentElement;
    // Comes last, when the loaded values are already in place.
    restoreTiles();
}

// The snapshot and the level share the button states: a press after the last take still reaches the file.
void Level22::keepLaserStatesInSnapshot() {
    if (currentLevelState) currentLevelState->laserButtonsState = laserButtonsState;
}

void Level22::processEvent() {
    if (!inKidsMode()) {
        weaponsPuzzle();
        shieldPuzzle();
        roofOpen();
        firePlace();
        signPuzzle();
        rotorsPuzzle();
        lasersPuzzle();
        likoviSwipe();
        ormarInteraction();
        snakeRotosPuzzle();
        updateViews();
        // Runs after lasersPuzzle, so a button changed in this frame is in the snapshot by the end
        // of it.
        keepLaserStatesInSnapshot();
    }
    hideOnceTaken(cat21Zoom, torchPickup);
    hideOnceTaken(cat1Zoom, alien_1);
    secretStoneAndPostcards();
    tapToys();
}

// Each of these lies in front of a neighbouring close-up, and would catch the touches meant for it.
void Level22::updateViews() {
    cat31Zoom->usable = !isZoomedTo({cat31Zoom, cat10Zoom});
    cat22Zoom->usable = !isZoomedTo({cat22Zoom, cat20Zoom});
    cat14Zoom->usable = !isZoomedTo({cat14Zoom, cat20Zoom, cat8Zoom});
    cat21Zoom->usable = !isZoomedTo({cat21Zoom, cat24Zoom, cat2Zoom});
}

void Level22::secretStoneAndPostcards() {
    if (isReleased(secretStone) && secretStone->usable) {
        post_germany11->usable = true;
        // Makes this a one-time step: the condition above needs a usable stone. Until then the
        // postcard stays locked by initStartFlags.
        secretStone->usable = false;
        play(secretStone);
    }
    closeOnceTaken(cat30Zoom, post_germany11);
    closeOnceTaken(cat31Zoom, post_germany10);
    closeOnceTaken(cat29Zoom, post_germany12);
}

void Level22::tapToys() {
    if (isTapped(clickLantern) && roLantern->current == 1) {
        play(roLantern, SWING_SPEED);
        // Starts the swing over from 0. Until it is back at 1, the test above ignores further
        // taps, so a swing is not restarted halfway.
        roLantern->current = 0;
    }
    if (isTapped(clickoShildo) && shieldRot->current == 1) {
        play(shieldRot, SWING_SPEED);
        shieldRot->current = 0;
    }
    if (isTapped(barrelDrop) && barrelDrop->current == 0) {
        play(barrelDrop, BARREL_DROP_SPEED);
        // The barrel falls once: it is switched off here, and its current has to be 0 for a tap to
        // count. The wheel below works the same way.
        barrelDrop->usable = false;
    }
    if (spendTap(clickoSwordo)) play(swordPress, SWING_SPEED);
    if (isTapped(dropWheel) && dropWheel->current == 0) {
        play(dropWheel, WHEEL_DROP_SPEED);
        dropWheel->usable = false;
    }
    swingOnTap(windowClick, {winwovko});
    if (spendTap(chimneyClick)) play(chimneyKill);
    for (std::size_t i = 0; i < kokorsClick_List.size(); ++i) {
        // Click areas and figures are paired by index, so kokors_List must be at least as long as
        // kokorsClick_List.
        if (isTapped(kokorsClick_List[i])) play(kokors_List[i]);
    }
}

// Puts the mechanisms straight to their end position, because the puzzle methods that work them do
// not run in kids mode. It has to come after initStartFlags, which would otherwise lock cat9Zoom,
// cat16Zoom and the others again.
void Level22::setupKidsMode() {
    setCurrents({cat8Insider, cat8Lift, lasersDoor, chimneyRiser, empNosacOruzja, roofOpenBig, topDoor,
                 windowCat4, openDoorLever, cat3Lift, deerTrophy, sidingOpen, topShrine, mainKeyLock},
                1);
    makeUsable({cat9Zoom, cat16Zoom, cat18Zoom, cat23Zoom, cat27Zoom});
    makeUnusable({cat5Zoom, cat7Zoom, cat10Zoom, cat11Zoom, cat20Zoom, cat24Zoom});
    makeInvisible({cat2Zoom, cat12Zoom, cat13Zoom, cat22Zoom});
    makeVisible({cat4Zoom});
    makeUsable({cat4Zoom});
}

}  // namespace tambrel

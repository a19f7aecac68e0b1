#include "levels/atlantis/level29.h"

namespace tambrel {
namespace {

constexpr float PLANT_SWAY = 0.35f;
constexpr float PUSH_OUT = 5;
constexpr int LEVER_DETENTS = 4;
constexpr int KEY_SLIDER_DETENTS = 4;
constexpr int DIAL_DETENTS = 6;

}  // namespace

void Level29::init() {
    initItems({keyPickup, p2_Key, p6_key_finished, vasepickup, p4sawInLevel},
              {itemKey_S, itemLever, itemKey_F, itemVase, itemSwa});
    initQuests();
    for (auto* plant : level29_flora_List) playLoop(plant, PLANT_SWAY);
    initViews();

    p4sawInLevel->usable = false;
    // Made while the scene shows the tiles in order, which is the solution.
    likoviSwap = SwapPuzzle(tileP1_List);
    likoviSwap.pushOutMultiplier = PUSH_OUT;
    registerPuzzle(likoviSwap);
    initFlags();
}

// Hint order, from the free cat by the tower's foot to the roof.
void Level29::initQuests() {
    registerQuests({"camCat1", "alien_1", "camP5"});
    registerQuest("keyPickup", {camP5});
    registerQuest("camP1");
    registerQuest("openSymbolsSlider", {camP1});
    registerPuzzleQuests(camCat6, "openTowerDoor", "alien_6");
    registerQuest("camP6");
    registerQuest("p6_key_finished", {camP6, prefCamNoItem(camCat10, itemKey_F)});
    registerQuests({"camCat10", "alien_10", "camCat4", "destroyWall", "alien_4"});
    registerPuzzleQuests(camCat7, "belowStatuePuzzle", "alien_7");
    registerQuest("camCat12");
    registerQuest("simonButtonsFive", {camCat12});
    registerQuest("vasepickup", {camCat12, prefCamNoItem(camP3, itemVase)});
    registerQuest("camP3");
    registerQuest("placeVaseHereOpen", {camP3});
    registerQuest("p4sawInLevel", {camP3, prefCamNoItem(camCat2, itemSwa)});
    registerPuzzleQuests(camCat2, "useSaw", "alien_2");
    registerPuzzleQuests(camCat11, "openTopCat", "alien_5");
    registerPuzzleQuests(camCat8, "openStatueCat", "alien_8");
    registerQuest("camP2");
    registerQuest("p2_Key", {camP2, prefCamNoItem(camCat3, itemLever)});
    registerPuzzleQuests(camCat3, "placeLeverOpen", "alien_3");
    registerPuzzleQuests(camCat9, "topJumpPuzzle", "alien_9");
}

// The order is part of the save format.
void Level29::initViews() {
    registerZoomAreas({
        {cat1Zoom, camCat1},   {cat2Zoom, camCat2},   {cat3Zoom, camCat3},   {cat4Zoom, camCat4},
        {cat6Zoom, camCat6},   {cat7Zoom, camCat7},   {cat8Zoom, camCat8},   {cat9Zoom, camCat9},
        {cat10Zoom, camCat10}, {cat11Zoom, camCat11}, {cat12Zoom, camCat12}, {cat13Zoom, camCat13},
        {cat14Zoom, camCat14}, {p1Zoom, camP1},       {p2Zoom, camP2},       {p3_2Zoom, camP3_2},
        {p3Zoom, camP3},       {p5Zoom, camP5},       {p6Zoom, camP6},       {post1, camPost1},
        {post2, camPost2},     {post3, camPost3},
    });
}

void Level29::initFlags() {
    registerHotspots(p1mover1, LEVER_DETENTS);
    p1mover1->area = P1LeverClick;
    makeInvisible({p6_key_puzzle, p6_key_finished});
    for (std::size_t k = 0; k < p6_key_slider_List.size(); ++k) {
        auto* slider = p6_key_slider_List[k];
        slider->usable = false;
        registerHotspots(slider, KEY_SLIDER_DETENTS);
        slider->area = p6_slider_List[k];
    }
    makeUnusable({alien_6, p6_key_finished, p2_Key, alien_8, alien_10, alien_4, p8button, alien_9});
    bigter->circular = true;
    Cube->visible = false;
    roofUsable = true;
    makeInvisible({empEfect1, empEfect2});
    buttonsIndex.clear();
    for (std::size_t k = 0; k < p8diceList.size(); ++k) p8diceList[k]->area = p8diceClickList[k];
    p3key1->visible = false;
    for (auto* dial : rotator6_List) {
        dial->usable = true;
        registerHotspots(dial, DIAL_DETENTS, CIRCULAR);
    }
    p3itm->usable = false;
    for (auto* light : followLight_List) animateEmission(light);
    vasepickup->usable = false;
    vasepickup->area = VaseKolajder;
    keyPickup->usable = false;
    keyPickup->area = keyItemArea;
    alien_5->usable = false;
    for (std::size_t k = 0; k < p7leverList.size(); ++k) p7leverList[k]->area = p7LeverClick_List[k];
    lever2->visible = false;
    setPosition(p7mover2, p7empt_5->position());
    makeUnusable({alien_2, alien_7});
    makeInvisible(sawPlaced_List);
    alien_3->usable = false;
    p4sawInLevel->area = p3itm;
}

void Level29::setupKidsMode() {
    setCurrents({waller2, catRiser, Level29_076, r1, r2, Level29_020, SmalldoorL, wallcrack_1, wallcrack_2,
                 wallcrack_3, roofDoor, Level29_025, p4bar1, p4bar2},
                1);
    setCurrents(upokList, 1);
    makeUnusable({p1Zoom, p2Zoom, p3Zoom, p3_2Zoom, p5Zoom, p6Zoom, cat12Zoom, cat13Zoom});
    makeUnusable(sawPlace_List);
}

void Level29::saveProgress(LevelProgressNew& snapshot) {
    snapshot.roofUsable = roofUsable;
    snapshot.sliderGoal = sliderGoal;
    snapshot.sliderPoint = sliderPoint;
    snapshot.resetRoof = resetRoof;
    snapshot.showLightsIndex = showLightsIndex;
    snapshot.buttonIndexes = buttonsIndex;
    snapshot.memoryPuzzleIndex = memoryPuzzleIndex;
    snapshot.memoryWaitingFor = memoryWaitingFor;
}

// A value that no play could have left keeps what `init` gave it. The roof's four fields are one walk, whose
// points index the track only while it heads the way that play would take it; the entry's length indexes
// the progress lights. The entry is a copy, so that the presses after a snapshot do not creep into it. One
// that cannot be continued, or that an older record lacks, starts afresh with its lights off, as after a
// wrong answer.
void Level29::loadProgress(const LevelProgressNew& snapshot) {
    int pipsLeft = 0;
    for (std::size_t k = 0; k < p8diceList.size(); ++k) {
        if (p8diceList[k]->usable) pipsLeft += static_cast<int>(k) + 1;
    }
    const sunkentower::Walk walk{.point = snapshot.sliderPoint,
                                 .goal = snapshot.sliderGoal,
                                 .returning = snapshot.resetRoof,
                                 .usable = snapshot.roofUsable};
    if (sunkentower::isValidWalk(walk, pipsLeft)) {
        sliderPoint = walk.point;
        sliderGoal = walk.goal;
        resetRoof = walk.returning;
        roofUsable = walk.usable;
    }
    if (sunkentower::isValidShowStep(snapshot.showLightsIndex)) showLightsIndex = snapshot.showLightsIndex;
    if (snapshot.buttonIndexes.isPresent() && sunkentower::isValidEntry(snapshot.buttonIndexes)) {
        buttonsIndex = snapshot.buttonIndexes;
    } else if (!vasepickup->usable) {
        clearEntry();
    }
    memoryPuzzleIndex = snapshot.memoryPuzzleIndex;
    memoryWaitingFor = snapshot.memoryWaitingFor;
}

void Level29::processEvent() {
    if (!inKidsMode()) {
        likoviSwapPuzzle();
        keyPuzzle();
        statueInteractions();
        chest();
        crackWall();
        roofPuzzle();
        vasePuzzle();
        buttonsPuzzle();
        memoryClickPuzzle();
        slidersPuzzle();
        sawPuzzle();
        viewRules();
    }
    potRule();
    postcardRules();
    tapToys();
    if (!alien_3->usable) leverPuzzle();
}

// Views that would cover one another: the third postcard's from the pot's, and the trident's and the
// statue's base from each other.
void Level29::viewRules() {
    post3->usable = !isZoomedTo({post3, p5Zoom});
    p2Zoom->usable = !isZoomedTo({p2Zoom, cat8Zoom});
    cat8Zoom->usable = !isZoomedTo({cat8Zoom, p2Zoom});
}

// The key in the pot can be taken once the pot is touched, which breaks it.
void Level29::potRule() {
    if (focused == pot_09) keyPickup->usable = true;
}

void Level29::postcardRules() {
    closeOnceTaken(post1, post_atlantis7);
    closeOnceTaken(post2, post_atlantis8);
    closeOnceTaken(post3, post_atlantis9);
}

// The trident's tip and the column each break once.
void Level29::tapToys() {
    const auto breakOnTap = [&](Element* clickArea, AnimatedElement* toy, Element* effect) {
        if (!isTapped(clickArea) || toy->current != 0) return;
        play(toy);
        effect->visible = true;
        clickArea->usable = false;
    };
    breakOnTap(breakTrident, empttrident, empEfect1);
    breakOnTap(breakColumn, emptcolumn1, empEfect2);
}

}  // namespace tambrel

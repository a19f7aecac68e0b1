#include "levels/seasonal/level31.h"

namespace tambrel {
namespace {

using namespace winterCabin;

constexpr float DETENT_SNAP = 1;

}  // namespace

void Level31::init() {
    initItems({snowman2_1, snowman2_2, snowman2_3, p3carot, p7item, p9snowflake2, mop2_2},
              {itemBtn1, itemBtn2, itemBtn3, itemCarrot, itemLever, itemSnow, itemMop});
    initQuests();
    initViews();
    makeInvisible({itemCarrot, itemLever, itemSnow, itemMop, itemBtn1, itemBtn2, itemBtn3});
    initPuzzles();
    initBoards();
}

// Hint order: cat 2 in the open, then each puzzle's close-up, its solution there and its cat, and last the
// snowman's buttons and nose, which come from puzzles all over the yard.
void Level31::initQuests() {
    registerQuests({"camCat22", "alien_2"});
    registerPuzzleQuests(camCat8, "doorFront", "alien_1");
    registerPuzzleQuests(camCat4, "writeInMailBox", "alien_3");
    registerPuzzleQuests(camCat17, "interiorOpen", "alien_4");
    registerPuzzleQuests(camCat12, "sideChimney", "alien_8");
    registerPuzzleQuests(camCat15, "countersBack", "alien_7");
    registerQuest("camCat24");
    registerQuest("p9snowflake2", {camCat24, prefCamNoItem(camCat9, itemSnow)});
    registerPuzzleQuests(camCat9, "openFlaker", "alien_5");
    registerQuest("camCat18");
    registerQuest("p7item", {camCat18, prefCamNoItem(camCat14, itemLever)});
    registerPuzzleQuests(camCat14, "openLever", "alien_6");
    registerPuzzleQuests(camCat11, "solveTopChimney", "alien_9");
    registerQuest("snowman2_3", {camCat25, prefCamNoItem(camCat1, itemBtn3)});
    registerQuest("snowman2_2", {camCat2, prefCamNoItem(camCat1, itemBtn2)});
    registerQuest("snowman2_1", {camCat10, prefCamNoItem(camCat1, itemBtn1)});
    registerQuest("p3carot", {camCat16, prefCamNoItem(camCat1, itemCarrot)});
    registerQuest("camCat1");
    registerQuest("alien_10", {camCat1});
}

// The order is part of the save format. There is no third cat camera; the three `hal` views hold the
// postcards.
void Level31::initViews() {
    registerZoomAreas({
        {cat1Zoom, camCat1},   {cat2Zoom, camCat2},   {cat4Zoom, camCat4},   {cat5Zoom, camCat5},
        {cat6Zoom, camCat6},   {cat7Zoom, camCat7},   {cat8Zoom, camCat8},   {cat9Zoom, camCat9},
        {cat10Zoom, camCat10}, {cat12Zoom, camCat12}, {cat13Zoom, camCat13}, {cat14Zoom, camCat14},
        {cat15Zoom, camCat15}, {cat16Zoom, camCat16}, {cat17Zoom, camCat17}, {cat18Zoom, camCat18},
        {cat19Zoom, camCat19}, {cat20Zoom, camCat20}, {cat21Zoom, camCat21}, {cat22Zoom, camCat22},
        {cat23Zoom, camCat23}, {cat11Zoom, camCat11}, {cat24Zoom, camCat24}, {cat25Zoom, camCat25},
        {hal1Zoom, camHal1},   {hal2Zoom, camHal2},   {hal3Zoom, camHal3},
    });
}

// The dials, rings and rotors, and what waits behind the puzzles of the yard.
void Level31::initPuzzles() {
    for (auto* dial : graveCode_List) registerHotspots(dial, MAILBOX_DETENTS, CIRCULAR, DETENT_SNAP);
    makeUnusable({alien_3, alien_6, baza});
    makeInvisible({p6rotator, mop2});

    for (std::size_t i = 0; i < rokos_List.size(); ++i) {
        registerHotspots(rokos_List[i], RING_DETENTS, CIRCULAR, DETENT_SNAP);
        rokos_List[i]->current = RING_STARTS[i];
    }
    makeUnusable({icetop, snowman2_2, Cube1, Cube2, alien_4, alien_1});

    makeInvisible(btn1_List);
    makeInvisible(btn2_List);
    makeInvisible(btn3_List);
    snowman_nose->visible = false;
    makeUnusable({hat_1, alien_10});

    for (auto* rotor : p2roto_List) registerHotspots(rotor, ROTOR_DETENTS, CIRCULAR, DETENT_SNAP);
    makeUnusable({alien_7, alien_5});
    p9snowflake->visible = false;
}

// The sliding boards, the symbol ring and the mirror movers start where the scene placed their tokens.
void Level31::initBoards() {
    keysSwipe.customSolution = true;
    keysSwipe.sliders = p4tokenList;
    keysSwipe.points = emptp4__List;
    keysSwipe.width = KEY_WIDTH;
    keysSwipe.blockedPaths = keyStartPaths();
    keysSwipe.correctPositions = KEY_GOALS;
    registerPuzzle(keysSwipe);
    // The first door starts open, over the plate that the first token rests on.
    p4doors_1->current = 1;
    makeUnusable({p4main_2, alien_8});

    symbolsSwap = SwapPuzzle(p7token_List, true, SYMBOL_SWAP_ORDER);
    symbolsSwap.customSolution = true;
    registerPuzzle(symbolsSwap);

    snowman2_1->usable = false;
    tripleMoversUsable = true;
    for (int i = 0; i < MIRROR_TOKENS; ++i)
        sliderGoals[i] = Elements(empt11_List).indexOf(getClosestElement(p11token_List[i], empt11_List));
    makeUnusable({p7main, p7item});

    dimnjakSwipe.points = p5empt_List;
    dimnjakSwipe.sliders = {p5sliderr};
    dimnjakSwipe.blockedPaths = chimneyPaths();
    dimnjakSwipe.correctPositions = {CHIMNEY_GOAL};
    dimnjakSwipe.requiredSliders = {0};
    dimnjakSwipe.width = CHIMNEY_WIDTH;
    registerPuzzle(dimnjakSwipe);
    makeUnusable({alien_9, p11holder, alien_8, p3carot});
}

void Level31::saveProgress(LevelProgressNew& snapshot) {
    // A copy, so that the snapshot keeps the goals of its own moment beside its own token positions.
    snapshot.sliderGoals31 = OptionalList<int>(sliderGoals);
    snapshot.triangleIndex = triangleIndex;
}

void Level31::loadProgress(const LevelProgressNew& snapshot) {
    const bool goalsRestored = restoreExtras(snapshot);
    settleNestingTokens();
    settleMirrorMovers(goalsRestored);
}

void Level31::processEvent() {
    if (inKidsMode()) return;

    letterCodePuzzle();
    snowmanButtons();
    boxSurprise();
    metla();
    iglu();
    puzzle8();
    keysSwipePuzzle();
    swapPuzzleSymbols();
    tripleMirrorMovers();
    codePuzzle();
    triangles();
    dimnjak();
    postcardRule();
    presentLid();
    interior();
    if (!alien_5->usable) snowflake();
}

// A taken postcard's view is no longer shown at all.
void Level31::postcardRule() {
    hideOnceTaken(hal1Zoom, post_X1);
    hideOnceTaken(hal2Zoom, post_X2);
    hideOnceTaken(hal3Zoom, post_X3);
}

// However far the finger moved.
void Level31::presentLid() {
    if (focused == presentout_2 && eventUp) play(presentout_2);
}

void Level31::setupKidsMode() {
    setCurrents({emptp4_main1, emptp11, emptp7, Cube1, Cube2, interXmas2, downerDoorer, hat_2, empt10hat,
                 p8door, emptp2main, emptp3main, emptp5open, p5lift, emptcat6, p6top, emptp9, emptcat2},
                1);
    p4key->visible = false;
    makeUnusable({cat10Zoom, cat18Zoom, cat16Zoom, cat5Zoom, cat19Zoom, cat13Zoom, hal1Zoom, hal2Zoom,
                  hal3Zoom, cat1Zoom, cat7Zoom, cat21Zoom, cat2Zoom, cat20Zoom, cat23Zoom});
}

}  // namespace tambrel

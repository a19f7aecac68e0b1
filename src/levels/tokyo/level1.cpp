#include "levels/tokyo/level1.h"

#include "engine/math/random.h"
#include "engine/render/renderer.h"
#include "levels/tokyo/level1_rules.h"
#include "services/social_platform.h"

namespace tambrel {
namespace {

constexpr float PLANK_SPEED = 1.3f;
constexpr float BLOCK_SPEED = 1.2f;
constexpr float TAXI_SPEED = 0.3f;

constexpr float SHUTTER_PUSH_OUT = 7;
constexpr float TUBE_PUSH_OUT = 5;
/// The first tube's place holds the third, the second's the first and the third's the second.
constexpr std::array TUBE_START{2, 0, 1};

constexpr int PIPE_DETENTS = 10;
/// The pipes start on one of the tenths 0.3 to 0.9.
constexpr int PIPE_FIRST_START = 3;
constexpr int PIPE_LAST_START = 9;
constexpr int TRASH_DETENTS = 20;

/// The lit material of a button, which is dark until the button first moves.
constexpr std::size_t BUTTON_GLOW = 1;
constexpr Color NO_GLOW{0, 0, 0, 1};

}  // namespace

void Level1::init() {
    initItems({trashKeyPlckup, terasaKeyPickup}, {itemTrashKey, itemTerasaKey});
    initQuests();
    initZoomAreas();
    initLoops();
    initDoorButtons();
    // The swappers shuffle before the pipes draw their starts.
    initBoards();
    initFlags();
}

void Level1::initQuests() {
    registerQuests({"camFreeAlien", "alien_10", "camAlienDown", "alien_1"});
    registerPuzzleQuests(camPuzzle1, "farawayPuzzle", "alien_2");
    registerPuzzleQuests(camChimneyPuzzle, "swapperPuzzle", "alien_9");
    registerPuzzleQuests(camSafeKey, "justSlideDown", "alien_6");
    registerPuzzleQuests(camSwapperDown, "garageDoor", "alien_4");
    registerQuest("camTrashPuzzle");
    registerQuest("trashKeyPlckup", {camTrashPuzzle, prefCamNoItem(camKugla, itemTrashKey)});
    registerPuzzleQuests(camKugla, "useTrashKey", "alien_3");
    registerPuzzleQuests(camDoor2, "doorSimple", "alien_7");
    registerPuzzleQuests(camPipes, "pipesPuzzle", "alien_8");
    // The snake tubes have no quest of their own: the key that they uncover stands for them.
    registerQuest("camSnake1");
    registerQuest("terasaKeyPickup", {camSnake1, camSnake2, prefCamNoItem(camLock, itemTerasaKey)});
    registerQuest("camLock");
    registerQuest("useKey", {camWindowBig});
    registerQuest("alien_5");
}

// `camTubeLerp` is no view of its own: the flight between the two tube views passes through it.
void Level1::initZoomAreas() {
    registerZoomAreas({
        {puzzle1Zoom, camPuzzle1},
        {snake1Zoom, camSnake1},
        {snake2Zoom, camSnake2},
        {trashZoom, camTrashPuzzle},
        {kuglaZoom, camKugla},
        {chimneyZoom, camChimneyPuzzle},
        {windowZoom, camWindowBig},
        {swapperZoom, camSwapperDown},
        {door2Zoom, camDoor2},
        {safeKeyZoom, camSafeKey},
        {alienDownZoom, camAlienDown},
        {downAlienFreeZoom, camFreeAlien},
        {windowLockZoom, camLock},
        {pipes2Zoom, camPushPipes},
        {pipesZoom, camPipes},
        {cat1Zoom, camCat1},
        {cat2Zoom, camCat2},
        {cat3Zoom, camCat3},
    });
}

void Level1::initLoops() {
    const std::pair<AnimatedElement*, float> loops[] = {
        {rings_1, 0.5f}, {rings_2, 0.5f}, {neon, 0.5f},   {floater, 0.2f},
        {bottle, 0.5f},  {donut, 0.5f},   {fanTop, 1.0f}, {okretac, 0.5f},
    };
    for (const auto& [part, speed] : loops) playLoop(part, speed);
    for (auto* conditioner : klimaSmallList) playLoop(conditioner, 2);
    playLoop(rotator1, 1.3f);
    for (auto* lantern : lanternList) playLoop(lantern, 0.5f);
    playLoop(fanDown, 3);
}

// A button glows with its `current`, but its lit material is dark until the button first moves.
void Level1::initDoorButtons() {
    for (auto* button : doorBtn_List) {
        button->emission = 1;
        auto* renderer = button->object()->get<MeshRenderer>();
        if (renderer && renderer->sharedMaterials.size() > BUTTON_GLOW)
            renderer->material(BUTTON_GLOW).emission = NO_GLOW;
    }
}

void Level1::initFlags() {
    rotatorTrash->circular = true;
    makeInvisible({trashKeyPlaced, alien_3, terasaKeyPickup, balkonKeyPlaced, taxiCar});
    makeUnusable({trashKeyPlckup, doorDownClicker, snake2Zoom, balkonKeyPlaced, windowZoom});
    doorDownHolder->area = doorDownClicker;
    snakeSlider->area = snakeSliderClick;
    if (auto* mesh = snakeSlider->object()->get<MeshRenderer>()) mesh->enabled = false;

    // One start in 2401 puts all five on one detent, and the row is then solved on the first frame.
    for (auto* pipe : rotatorPipe_List) {
        pipe->current =
            static_cast<float>(Random::range(PIPE_FIRST_START, PIPE_LAST_START + 1)) / PIPE_DETENTS;
        registerHotspots(pipe, PIPE_DETENTS, CIRCULAR, 1);
    }
    registerHotspots(rotatorTrash, TRASH_DETENTS, CIRCULAR, 1);
    makeUnusable(trashDoorList);

    makeUnusable({doorSliderTerrace, alien_8, pipes2Zoom, snakeSlider, alien_2, alien_9, alien_6, alien_4,
                  alien_7, alien_5, post_tokyo1});
}

void Level1::initBoards() {
    doorSwapPuzzle = SwapPuzzle(storeSwapper_List);
    doorSwapPuzzle.pushOutMultiplier = SHUTTER_PUSH_OUT;
    registerPuzzle(doorSwapPuzzle);
    ajarDoorAnim = true;

    chimneySwapPuzzle = SwapPuzzle(puzzleSwapperChimney_List);
    registerPuzzle(chimneySwapPuzzle);

    snakeSwap1Puzzle = SwapPuzzle({snake1Clicker, snake2Clicker, snake3Clicker}, false, TUBE_START);
    snakeSwap1Puzzle.pushOutMultiplier = TUBE_PUSH_OUT;
    registerPuzzle(snakeSwap1Puzzle);

    // The first path winds through the three swapped tubes, 03 before 02, to the turntable; the second
    // leaves the turntable through the still tubes.
    snakePuzzle1 =
        SnakePuzzle(snakeSlider, {empSnake_01, empSnake_03, empSnake_02, empSnake_04, empSnake_05,
                                  empSnake_06, empSnake_07, empSnake_08, empSnake_09, empSnake_10,
                                  empSnake_11, empSnake_12, empSnake_13, empSnake_23, empSnake_24});
    snakePuzzle2 = SnakePuzzle(snakeSlider,
                               {empSnake_24, empSnake_23, empSnake_14, empSnake_15, empSnake_16, empSnake_17,
                                empSnake_18, empSnake_19, empSnake_20, empSnake_21, empSnake_22});

    doorPuzzle.buttons = doorBtn_List;
    doorPuzzle.solution.assign(cornershop::DOOR_PATTERN.begin(), cornershop::DOOR_PATTERN.end());
}

void Level1::processEvent() {
    if (!inKidsMode()) {
        zoomFlags();
        tapToys();
        taxi();
        uncoverOnRelease(secretDoor, post_tokyo1);
        doorsSlider();
        chimneyPuzzle();
        trashDial();
        shutterPuzzle();
        updateSnakePuzzles();
        updateRotatorPuzzle();
        balconyKeyInteraction();
        updateSphereInteraction();
        doorButtons();
        closeOnceTaken(downAlienFreeZoom, alien_10);
        closeOnceTaken(alienDownZoom, alien_1);
    }
    closeOnceTaken(cat1Zoom, post_tokyo2);
    closeOnceTaken(cat2Zoom, post_tokyo3);
}

// The pipes' view shows the postcard's and the free cat's areas, which would take its touches.
void Level1::zoomFlags() {
    cat2Zoom->usable = !isZoomedTo({cat2Zoom, pipesZoom});
    downAlienFreeZoom->usable = !isZoomedTo({downAlienFreeZoom, pipesZoom});
}

// Each plank and block plays once.
void Level1::tapToys() {
    playEachOnceOnTap(daskica_List, PLANK_SPEED);
    playEachOnceOnTap(pauza_List, BLOCK_SPEED);
}

// The three planks pressed call a taxi, which drives off once.
void Level1::taxi() {
    if (areCurrent(daskica_List, 1) && taxiCar->current == 0) {
        taxiCar->visible = true;
        play(taxiCar, TAXI_SPEED);
        SocialPlatform::saveAchievement(SocialPlatform::ACHIEVEMENT_CALL_THE_CAB);
    }
    if (taxiCar->current == 1) taxiCar->visible = false;
}

void Level1::setupKidsMode() {
    setCurrents({doorSlider, keySlider, smallDoor1, doorDownHolder, Sphere, empSwappersMover,
                 doorSliderTerrace, doorSliderBalcony, klimaDoor1},
                1);
    setCurrents(trashDoorList, 1);
    alien_3->visible = true;
    pipes2Zoom->usable = true;
    makeUnusable({snake1Zoom, trashZoom, pipesZoom, cat1Zoom, cat2Zoom});
}

void Level1::saveProgress(LevelProgressNew& snapshot) {
    snapshot.ajarDoorAnim = ajarDoorAnim;
}

// The restore has put the swappers' pieces on their slots. What the element records cannot hold is set
// here: the slider's mesh and place, and where the door buttons were heading.
void Level1::loadProgress(const LevelProgressNew& snapshot) {
    ajarDoorAnim = snapshot.ajarDoorAnim;
    restoreSnakeSlider();
    restoreDoorButtons();
}

}  // namespace tambrel

// The machine comes to life: once as a cut-scene in which the cats vanish, and at every later start at once.

#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "hub/level6.h"
#include "level/elements/element_flags.h"
#include "level/menus/game_ui.h"
#include "level/quests/professor.h"
#include "level/visibility.h"

namespace tambrel {
namespace {

using ZelmTween::tweenTime;

// In seconds, each from the start of its own shot.
constexpr float CUT_SCENE_DELAY = 2;
constexpr float FLIGHT_TIME = 2;
constexpr float POOF_TIME = 0.4f;
constexpr float VANISH_TIME = 0.5f;
constexpr float CAT_SHOT_LENGTH = 1;
constexpr float CATS_APPEAR_TIME = 3.5f;
constexpr float MACHINE_SHOT_LENGTH = 4.5f;
constexpr float PROFESSOR_RETURN_TIME = 11;

constexpr int CAT_SHOTS = 3;

/// Each of the first packs has a cat, which is back home once one of its levels has given this many.
constexpr std::size_t PACKS_WITH_A_CAT = 6;
constexpr std::size_t CATS_TO_COME_HOME = 6;

}  // namespace

void Level6::finishTutorial() {
    justFinishedTutorial = true;
    save->progress.finishedTutorial = true;
    dismissProfessor();
    clearCameraRestrictions();
    cameraRestrictions = {.move = MoveRestriction{}, .noZoom = true, .noBack = true};
    powerMachine();
    play(batteryPlaced);
    tweenTime(twPlayer, CUT_SCENE_DELAY, [this] { cutToVanishingCat(0); });
    PlayerSave::flush();
}

void Level6::powerMachine() {
    makeUnusable({sideZoom, placeBatteryZoom, playZoom});
    makeVisible({empDustLamp, lampOn, batteryPlaced, aliensInside});
    hide(gameUI->NormalMode_Back);
}

void Level6::cutToVanishingCat(int shot) {
    const bool isLast = shot == CAT_SHOTS - 1;
    // These three are in no shot.
    if (isLast) makeInvisible({alien_3, alien_4, alien_5});

    Element* cat = std::array{alien_6, alien_2, alien_1}[shot];
    switchZoomCamera(camCutList[shot], FLIGHT_TIME);
    tweenTime(twPlayer, POOF_TIME, [this, shot] { poofEffects.at(shot)->play(); });
    tweenTime(twPlayer, VANISH_TIME, [cat] { cat->visible = false; });
    tweenTime(twPlayer, CAT_SHOT_LENGTH,
              [this, shot, isLast] { isLast ? cutToMachine() : cutToVanishingCat(shot + 1); });
}

void Level6::cutToMachine() {
    noSmoothFollow = false;
    cameraCurrentVelocity = {};
    switchZoomCamera(camCut4, FLIGHT_TIME);

    tweenTime(twPlayer, CATS_APPEAR_TIME, [this] {
        poofEffects.at(CAT_SHOTS)->play();
        for (Element* cat : {alien_7, alien_8, alien_9}) {
            cat->visible = true;
            show(cat);
        }
        placeBatteryZoom->usable = false;
        restartCatIdles();
        Audio::playOneShot(shared->catsAppear);
    });
    tweenTime(twPlayer, MACHINE_SHOT_LENGTH, [this] { startMachine(); });
}

void Level6::startMachine() {
    for (ParticleSystem* effect : particles) effect->play();
    for (AnimatedElement* part : startedParts()) play(part);
    switchZoomCamera(camMenu, FLIGHT_TIME);

    tweenTime(twPlayer, PROFESSOR_RETURN_TIME, [this] {
        setTutorialState(TutorialState::ProfMsg2);
        ZelmTween::tweenAnchorPos(twPlayer, gameUI->Prof->rectTransform(), PROF_PRESENT, PROF_SLIDE_TIME,
                                  [this] { showTutorialTextBack(); });
    });
}

std::vector<AnimatedElement*> Level6::startedParts() const {
    std::vector<AnimatedElement*> parts(machineNumbers_List.begin(), machineNumbers_List.end());
    parts.insert(parts.end(), {headline, gearTop, gearTop2, machineDoor, playButton, centrifuga, aliensInside,
                               machineShake, machineParts_9});
    return parts;
}

void Level6::snapFinishTutorial() {
    makeUsable({secret1Zoom, secret2Zoom, secret3Zoom});
    showHomeCats();
    setCurrents(btnDoor_List, 0);
    for (auto* part : {gearTop, gearTop2, machineParts_9}) play(part);
    if (!levelParams.ending) turnOnArButtons();

    clearCameraRestrictions();
    cameraRestrictions = {.move = MoveRestriction{}, .noBack = true};
    insideLevelMenu = true;
    showTutorial = false;

    setCurrents(startedParts(), 1);
    batteryPlaced->current = 1;
    powerMachine();
    runMachineEffects();

    // The menu opens on a flight back from the cats in the machine.
    switchZoomCamera(camCut4, FLIGHT_TIME);
    sceneCamera->object()->setPose(camCut4->object()->pose());
    playZoom->visible = playZoom->usable = true;
    returnToMain();
    tutorialFinished();
}

void Level6::showHomeCats() {
    const auto hasGivenCats = [this](const LevelEntry& level) {
        const LevelProgress* progress = findLevel(save->progress.levels, level.id);
        return progress && progress->cats.size() >= CATS_TO_COME_HOME;
    };
    const auto& packs = levelOrder->packs;
    for (std::size_t i = 0; i < PACKS_WITH_A_CAT; ++i) {
        alien_List[i]->visible = i < packs.size() && std::ranges::any_of(packs[i].levels, hasGivenCats);
    }
    makeVisible({alien_7, alien_8, alien_9});
}

void Level6::tutorialFinished() {
    if (levelParams.levelSelectFromLevel || levelParams.ending) return;

    hide(menu->ExitGameButton);
    const ContentUpdate latest = PlayerSave::getContentUpdateLastEntry();
    if (std::exchange(save->settings.lastNewsDisplayed, latest) != latest) PlayerSave::flush();
}

void Level6::dismissProfessor() {
    hideTutorialTextBack();
    ZelmTween::tweenAnchorPos(twPlayer, gameUI->Prof->rectTransform(), PROF_AWAY, PROF_SLIDE_TIME);
}

void Level6::debugSkipTutorial() {
    if (save->progress.finishedTutorial) return;

    snapFinishTutorial();
    save->progress.finishedTutorial = true;
    dismissProfessor();
    hide(gameUI->TutorialDrag);
    hide(gameUI->TutorialClick_HandTouch_Holder_Hand);
}

}  // namespace tambrel

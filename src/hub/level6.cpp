/*
 * Runs the menu scene as a state machine. init() fills the group pointers and sets the scene up;
 * then processEvent() works frame by frame, taking the back key, the ending and the groups before
 * it hands over to the code for levelMenuState. The alphas of the CanvasGroups are state as well:
 * tweens move them, and visibility, input and some changes of levelMenuState depend on their being
 * exactly 0 or 1. For mainCanvasGroup, 0 means that the player is at the machine.
 */
#include "hub/level6.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/render/animator.h"
#include "engine/render/particles.h"
#include "level/elements/element_flags.h"
#include "level/menus/game_ui.h"
#include "level/visibility.h"
#include "services/social_platform.h"

namespace tambrel {
namespace {

using enum LevelMenuState;

constexpr float IDLE_LOOP_SPEED = 0.3f;
constexpr float AR_DIALOG_FADE_SPEED = 10;
constexpr float BUTTON_RETURN_DELAY = 0.3f;

// Exactly 1, not nearly: a group that is still fading takes no taps and lets them through to what
// lies behind.
void takeInputWhenOpaque(CanvasGroup* group) {
    group->interactable = group->blocksRaycasts = group->alpha == 1;
}

}  // namespace

void Level6::describe(Fields& fields) {
    LevelBase6::describe(fields);
    fields("menu", menu);
    fields("levelSelectGroups", levelSelectGroups);
    fields("levelButtons", levelButtons);
    fields("particles", particles);
    fields("orangeParticles", orangeParticles);
    fields("poofEffects", poofEffects);
}

void Level6::init() {
    hide(gameUI->BackgroundGroup);
    gameUI->BackgroundGroup->alpha = 0;
    ZelmUI::addButtonClickDelegate([this](Button* button) { buttonClick(button); });

    restartCatIdles();
    showFoundPostcards();
    scheduleSwipeHint();
    // Fills the group pointers that processEvent() and the button handlers work with, and puts
    // most groups at alpha 0, so it runs before the level select is set up or opened.
    takeMenuGroups();
    initItems({batteryPickup}, {itemBattery});
    registerViews();
    initSecretDials();
    prepareMachine();

    cameraRestrictions = {.move = MoveRestriction{}, .noZoom = true, .noBack = true};
    tutorialState = TutorialState::None;
    setTutorialState(TutorialState::ProfMsg1);
    showTutorial = true;
    if (save->progress.finishedTutorial) {
        snapFinishTutorial();
    } else {
        openTutorial();
    }

    writeSettingsLabels();
    setupLevelSelectScreen();
    if (levelParams.levelSelectFromLevel) openAtLevelSelect();
    showSignIn(SocialPlatform::isSignedIn());
}

void Level6::takeMenuGroups() {
    const auto groupOn = [](const Button* button) { return button->object()->get<CanvasGroup>(); };
    mainCanvasGroup = menu->MainGroup;
    levelSelectCanvasGroup = menu->MainGroup_S2_LevelSelectGroup;
    mainButtonsGroup = menu->MainGroup_S2_BackAndSettinsGroup;
    backButtonGroup = groupOn(menu->MainGroup_S2_BackAndSettinsGroup_BackButton);
    settingsButtonGroup = groupOn(menu->MainGroup_S2_BackAndSettinsGroup_SettingsButton);
    settingsGroup = menu->MainGroup_S2_SettingsGroup;
    startScreenGroup = menu->MainGroup_S2_StartScreen;
    arDialogGroupMenu = groupOn(menu->MainGroup_S2_ArDialogGroupMenu);
    statsGroup = menu->MainGroup_S2_LevelSelectGroup_ScrollParent_LevelSelect9_StatsGroup;
    steamStatsGroup = menu->MainGroup_S2_LevelSelectGroup_ScrollParent_LevelSelect9_SteamStatsGroup;
    creditsGroup = menu->MainGroup_S2_LevelSelectGroup_ScrollParent_LevelSelect9_CreditsGroup;
    controlsGroup = menu->MainGroup_S2_ControlsGroup;

    applySafeArea(rectTransformOf(*menu->MainGroup_S2->object()));
    menu->MainGroup_S2_SettingsGroup_SA2_Version->text =
        "v" + shared->gameVersion.getFormattedBundleVersion();
    statsGroup->alpha = 1;
    for (CanvasGroup* group : {steamStatsGroup, mainCanvasGroup, levelSelectCanvasGroup, settingsGroup,
                               startScreenGroup, mainButtonsGroup, arDialogGroupMenu, controlsGroup}) {
        group->alpha = 0;
    }

    // The first three are for the desktop edition, and the hub has no pause menu and no cats to count.
    hide(menu->MainGroup_S2_BackAndSettinsGroup_ControlsButton);
    hide(menu->MainGroup_S2_BackAndSettinsGroup_DiscordButton);
    hide(menu->ExitGameButton);
    hide(gameUI->ExitToMenuButton);
    hide(gameUI->CatCountBack);
    hide(gameUI->CatSlotHolder);
}

void Level6::registerViews() {
    registerZoomArea(placeBatteryZoom, camPlace);
    registerZoomArea(sideZoom, camSide);
    registerZoomArea(side2Zoom, camSide2);
    registerZoomArea(backZoom, camCut4);
    registerZoomArea(backZoom, camMenu);
    registerZoomArea(plocaZoom, camPloca);
    registerZoomArea(playZoom, camPlay);
    registerZoomArea(secret3Zoom, camSecret3);
    registerZoomArea(secret2Zoom, camSecret2);
    registerZoomArea(secret1Zoom, camSecret1);
    for (Element* camera : {camCut1, camCut2, camCut3}) registerZoomArea(nullptr, camera);
    makeUnusable({playZoom, plocaZoom, secret1Zoom, secret2Zoom, secret3Zoom});
}

void Level6::prepareMachine() {
    for (auto* part : {arrow1, arrow2, water_1}) playLoop(part, IDLE_LOOP_SPEED);
    makeInvisible({batteryPlaced, alien_7, alien_8, alien_9, empDustLamp, lampOn, playButtonOrange});
    makeUnusable({batteryPickup, alien_1, alien_2, alien_3, alien_4, alien_6, gearMove, batteryPutHere});
    for (auto* part : {gearTop, gearTop2, centrifuga, machineParts_9}) part->circular = true;
}

void Level6::restartCatIdles() {
    for (const Element* cat : cats) {
        if (auto* animator = cat->object()->getInChildren<Animator>()) {
            // A random starting point keeps the cats from moving in step.
            animator->play("Idle03", Random::range(0.0f, 1.0f));
        }
    }
}

void Level6::runMachineEffects() {
    for (ParticleSystem* effect : particles) {
        effect->prewarm = true;
        effect->play();
    }
}

void Level6::processEvent() {
    // The key is polled while it is held, so buttonClick() spends it once it has led somewhere;
    // otherwise the next frame would act on it again.
    if (Input::isKeyHeld(Key::Escape)) buttonClick(nullptr);
    // Follows the back key, which goBack() refuses during the ending, so that the same press can
    // advance the speech instead.
    processEnding();
    refreshSecretAreas();
    writeSettingsLabels();
    noSmoothFollow = Elements{camCut1, camCut2, camCut3}.contains(currentZoomCamera);
    // Changes are noted once a frame, before this frame's own. When processMain() moves from Main
    // to Collectables, prevMenuState becomes Main only in the next frame.
    if (levelMenuState != lastFrameMenuState) {
        prevMenuState = std::exchange(lastFrameMenuState, levelMenuState);
    }
    refreshGroups();
    followGroups();

    if (insideLevelMenu && levelMenuState == Main) {
        if (isReleased(playZoom) && mainCanvasGroup->alpha == 0) playButtonAction();
        // Not into the flight to the level select, whose backgrounds the popup would hide.
        if (levelMenuState == Main) offerNewContent();
    }
    if (levelMenuState == LevelSelect) processTimeline();
    if (currentZoomElement == playZoom) hide(gameUI->NormalMode_Back);
    if (mainCanvasGroup->alpha == 0) processTutorialText();

    // Reads the state after the steps above may have changed it, so a fall back to Main runs
    // processMain() in the same frame.
    switch (levelMenuState) {
        case Tutorial: processTutorial(); break;
        case Main: processMain(); break;
        case Collectables: processCollectables(); break;
        case LevelSelect:
        case Settings: break;
    }
    if (levelMenuState != Tutorial) releaseMachineButton();
}

void Level6::refreshGroups() {
    for (CanvasGroup* page : levelSelectGroups) takeInputWhenOpaque(page);
    // These are also hidden at alpha 0. The groups in the next loop only lose their input, and
    // other code decides whether they show.
    for (CanvasGroup* group : {mainCanvasGroup, levelSelectCanvasGroup, settingsGroup, statsGroup,
                               steamStatsGroup, creditsGroup, controlsGroup}) {
        show(group, group->alpha > 0);
        takeInputWhenOpaque(group);
    }
    for (CanvasGroup* group : {backButtonGroup, settingsButtonGroup, startScreenGroup, arDialogGroupMenu}) {
        takeInputWhenOpaque(group);
    }
    // Must come after the loops, which have just set the flag from the alpha. A swipe past the
    // dead zone, a running timeline animation or a visible fade thus blocks the menu's buttons
    // even when it is opaque.
    if (timelineStartAnim || timelineChange >= SWIPE_DEAD_ZONE || menu->Fade->color.a != 0) {
        mainCanvasGroup->interactable = false;
    }
}

void Level6::followGroups() {
    arDialogGroupMenu->alpha = moveTowards(arDialogGroupMenu->alpha, levelMenuState == LevelSelect ? 1 : 0,
                                           AR_DIALOG_FADE_SPEED * Time::deltaTime());
    // The old screen is dropped only once the new one is fully opaque, so the change between them
    // leaves no gap.
    if (levelMenuState == Settings && settingsGroup->alpha == 1) levelSelectCanvasGroup->alpha = 0;
    if (levelMenuState == LevelSelect && levelSelectCanvasGroup->alpha == 1) settingsGroup->alpha = 0;
    // Whatever fades the main group to 0 need not set the state as well. In return, the group must
    // be above 0 when the state becomes LevelSelect or Settings, or this puts it back to Main.
    if (mainCanvasGroup->alpha == 0 && (levelMenuState == LevelSelect || levelMenuState == Settings)) {
        levelMenuState = Main;
    }
}

void Level6::processMain() {
    plocaZoom->usable = true;
    const std::pair<Element*, Element*> views[]{{plocaZoom, camPloca},
                                                {secret1Zoom, camSecret1},
                                                {secret2Zoom, camSecret2},
                                                {secret3Zoom, camSecret3}};
    for (const auto& [area, camera] : views) {
        // The state changes here, but processCollectables() first runs in the next frame, where it
        // shows the back button that is hidden below.
        if (focused != area) continue;
        switchZoomCamera(camera);
        levelMenuState = Collectables;
    }
    hide(gameUI->NormalMode_Back);
    batteryPlaced->visible = true;
}

void Level6::processCollectables() {
    const bool released = currentEvent == InteractionEvent::Up;
    if (isPostOpen()) {
        // Only a postcard at full scale closes, so a release while its size is still changing is
        // ignored.
        if (released && menu->PostcardBack_Postcard->object()->localScale().x == 1) closePost();
    } else if (const int theme = Elements(postClickList).indexOf(focused); released && theme >= 0) {
        openPost(theme);
    } else if (eventPinchOut || eventBack) {
        returnToMain();
    }
    show(gameUI->NormalMode_Back);
    processSecretDials();
}

void Level6::returnToMain() {
    switchZoomCamera(camMenu);
    levelMenuState = Main;
}

void Level6::releaseMachineButton() {
    // Called in every frame outside the tutorial, but acts only when a usable button stands at
    // exactly 1, so one that is still on its way is left alone.
    if (!machineButton->usable || machineButton->current != 1) return;

    for (auto* door : btnDoor_List) play(door, -1);
    play(machineButton, -1, 0, BUTTON_RETURN_DELAY);
}

void Level6::processLateUpdate() {
    // Clears the request as it reads it, so one request hides the lock pictures once. The levels'
    // own state is not touched.
    if (!std::exchange(debugRemoveAllLocks, false)) return;
    for (const LevelButton* button : levelButtons) hide(button->lockImage);
}

void Level6::changeLanguageOnLevel() {
    writeSettingsLabels();
    // Buttons and entries are paired by position; at() throws if there are more buttons than
    // entries.
    for (std::size_t i = 0; i < levelButtons.size(); ++i) {
        levelButtons[i]->levelName->text = Localization::getEntry(levelEntries.at(i).name);
    }
}

void Level6::changeScreenSize() {
    setupLevelSelectScreen();
}

}  // namespace tambrel

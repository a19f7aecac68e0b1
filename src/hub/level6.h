#pragma once

#include "bindings/LevelBase6.h"
#include "hub/menu_ui.h"
#include "hub/timeline.h"
#include "level/level_button.h"
#include "level/visibility.h"

namespace tambrel {

class ParticleSystem;

/// The hub: the professor's machine. It is the first-run tutorial and from then on the main menu, which leads
/// to the level select, the postcard board and the secret level. `levelMenuState` is the screen that is open.
///
/// Each concern has its code in the file named in its heading.
class Level6 : public LevelBase6, public TimelineState {
public:
    void init() override;
    void processEvent() override;
    void processLateUpdate() override;
    void changeLanguageOnLevel() override;
    void changeScreenSize() override;
    void describe(Fields& fields) override;

    // ---- The scene

    MenuUI* menu = nullptr;
    /// The face of each era's page.
    std::vector<CanvasGroup*> levelSelectGroups;
    /// Paired by index with `levelEntries`.
    std::vector<LevelButton*> levelButtons;
    /// Of the running machine. The first three give way to `orangeParticles` in the secret state.
    std::vector<ParticleSystem*> particles;
    std::vector<ParticleSystem*> orangeParticles;
    /// One for each of the cut-scene's four cameras.
    std::vector<ParticleSystem*> poofEffects;

    /// The detents, out of eight, on which the two arrows complete `SECRET_CODE`.
    static constexpr std::array ARROW_TARGETS{1, 6};
    /// The play button starts the secret level.
    bool inSecretState = false;

    static inline bool newContentBannerShown = false;

    /// For development: puts the machine into its end pose, without saving.
    void debugSkipTutorial();

private:
    // ---- The start and the frame (level6.cpp)

    void takeMenuGroups();
    void registerViews();
    void prepareMachine();
    void restartCatIdles();
    void runMachineEffects();
    void refreshGroups();
    void followGroups();
    void processMain();
    void processCollectables();
    void returnToMain();
    void releaseMachineButton();
    bool isReleased(const Element* element) const {
        return currentEvent == InteractionEvent::Up && focused == element;
    }

    // A group is shown and takes input according to its alpha, so fading it is all that opens or closes it.
    // Three of these hide the pause layer's groups of the same names.
    CanvasGroup* mainCanvasGroup = nullptr;
    CanvasGroup* levelSelectCanvasGroup = nullptr;
    CanvasGroup* mainButtonsGroup = nullptr;
    CanvasGroup* backButtonGroup = nullptr;
    CanvasGroup* settingsButtonGroup = nullptr;
    CanvasGroup* settingsGroup = nullptr;
    CanvasGroup* startScreenGroup = nullptr;
    CanvasGroup* arDialogGroupMenu = nullptr;
    CanvasGroup* statsGroup = nullptr;
    CanvasGroup* steamStatsGroup = nullptr;
    CanvasGroup* creditsGroup = nullptr;
    CanvasGroup* controlsGroup = nullptr;

    // ---- The tutorial's steps (tutorial.cpp)

    void openTutorial();
    void processTutorial();
    void moveGhostHand();
    void circleGhostHand();
    void followProfessor();
    void followOrbit();
    void followLever();
    void followClosedView();
    void followOpenedView();
    void followGear();
    void followMachineButton();
    void promptTap(TutorialState state, Element* goal);
    void promptLeaving();
    void leaveTutorial();

    float tutorialDragAngle = 0;
    /// The press under way began on the quit question, so its release answers that and not the professor.
    bool pressOnPopup = false;

    // ---- The machine's start, as a cut-scene or at once (machine_start.cpp)

    void finishTutorial();
    void powerMachine();
    void cutToVanishingCat(int shot);
    void cutToMachine();
    void startMachine();
    std::vector<AnimatedElement*> startedParts() const;
    void snapFinishTutorial();
    void showHomeCats();
    void tutorialFinished();
    void dismissProfessor();

    bool justFinishedTutorial = false;

    // ---- The secret code (secret_dials.cpp)

    void initSecretDials();
    void refreshSecretAreas();
    void processSecretDials();
    bool isCodeSet() const;
    void toggleSecretState();

    // ---- The endings (ending.cpp)

    void startEnding();
    void processEnding();
    void closeEnding();

    bool collectedAllEnding = false;
    int currentEndingText = 0;
    /// Frames since the text changed, counted only as far as it matters.
    int skipNextWait = 0;

    // ---- The postcard board (postcard_board.cpp)

    void showFoundPostcards();
    bool isPostOpen() const { return isShown(menu->PostcardBack); }
    void openPost(int index);
    void photograph(Object* group, float tilt);
    void closePost();

    // ---- The level select (level_select.cpp)

    void setupLevelSelectScreen();
    void setupLevelProgress();
    void setupLocks();
    void showKidsModeIcons();
    int countSavedCats() const;
    void playButtonAction();
    void coverMachine();
    void openAtLevelSelect();
    void levelSelectAnimation();
    void leaveLevelSelect();

    bool levelSelectOpened = false;

    // ---- Starting a level (level_start.cpp)

    void pressLevelButton(int index);
    void processLevelButtonPress(const LevelEntry& entry);
    void restartDialogLevel();
    void startLevel(int id);

    int lastSelectedLevel = -1;
    int continueDialogLevelId = 0;

    // ---- The strip of pages (timeline.cpp)

    void scheduleSwipeHint();
    void placeTimeline();
    void jumpToPage(int page);
    void playTimelineIntro();
    void processTimeline();
    void pageByKeys();
    void moveSwipeHint();
    void scrollStrip();
    void dragStrip();
    void flingStrip();
    void easeStrip();
    void decorateTimeline();
    void playScrollSound();
    void steamSelectTheme(int nextIndex);

    // ---- Buttons and popups (buttons.cpp)

    /// Runs after `Level::buttonClick`. `button` is none for the back key.
    void buttonClick(Button* button);
    bool goBack();
    void clickContinueDialog(const Button* button);
    void clickPopups(const Button* button);
    void offerNewContent();
    void closeClickablePopupAtMainScreen();
    void showPopup(RectTransform* popup, bool shown);
    void turnOnArButtons();
    void showArMode();

    // ---- The last page's links and credits (statistics_page.cpp)

    void setupStatistics();
    void clickStatistics(const Button* button);

    // ---- The settings (settings_panel.cpp)

    void settingsAnimation();
    void closeSettings();
    void clickSettings(const Button* button);
    void stepLanguage(int step);
    void toggleSignIn();
    void showSignIn(bool signedIn);
    void setKidsMode(bool on);
    void writeSettingsLabels();
};

}  // namespace tambrel

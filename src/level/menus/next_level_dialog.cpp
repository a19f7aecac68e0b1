/*
 * Opens and closes the dialog that reports the cats found in a level and offers the next one.
 * Opening derives everything from one count, the size of collectedCats: the marks, the texts, the
 * confetti and whether the buttons are up. The dialog has no flag of its own; its scale is its
 * state, and isNextLevelDialogShown() reads the x of that scale.
 */
#include "level/menus/next_level_dialog.h"
#include "level/menus/pause_layer.h"
#include "level/visibility.h"

namespace tambrel {

using namespace ZelmTween;

namespace {

// Z stays 1, while x must be 0, because isNextLevelDialogShown() takes any other x as shown.
constexpr Vec3 FOLDED{0, 0, 1};
constexpr float UNFOLD_TIME = 0.3f;
constexpr float KIDS_MODE_WAIT = 4;

// By the number of cats beyond enough, which is also what the marks count.
constexpr std::array OFFERS{
    "Do you want to leave 4 cats and skip to the next level?",
    "Do you want to leave 3 cats and skip to the next level?",
    "Do you want to leave 2 cats and skip to the next level?",
    "Do you want to leave 1 cat and skip to the next level?",
};

void showMarks(const GameUI& ui, int cats) {
    for (int i = 0; i < std::ssize(ui.NextLevelDialogue_Cats_Missing_List); ++i) {
        // The first ENOUGH_CATS cats earn no mark: 8 cats give 8 - 6 = 2, so marks 0 and 1 are
        // won. A complete level wins the whole list, however long it is.
        const bool won = i < cats - ENOUGH_CATS || cats >= Level::CAT_FINISH_COUNT;
        show(ui.NextLevelDialogue_Cats_Missing_List[i], !won);
        show(ui.NextLevelDialogue_Cats_Win_List.at(i), won);
    }
}

void writeTexts(const GameUI& ui, int cats) {
    std::string& title = ui.NextLevelDialogue_ConragulationsText->text;
    std::string& message = ui.NextLevelDialogue_CollectedCatsText->text;
    if (cats >= Level::CAT_FINISH_COUNT) {
        title = Localization::getEntry("Conratulations");
        message = Localization::getEntry("You've collected all the cats in this area");
        return;
    }
    title = Localization::getEntry("Great job! You found") + " " + std::to_string(cats) + " " +
            Localization::getEntry("out of 10 cats.");
    // The return above keeps out complete levels, so the index runs from 0 up to CAT_FINISH_COUNT
    // - ENOUGH_CATS - 1, and OFFERS needs an entry for each. With 8 cats it is OFFERS[2], which
    // speaks of leaving 2 cats. Below ENOUGH_CATS the message keeps the text it had.
    if (cats >= ENOUGH_CATS) message = Localization::getEntry(OFFERS[cats - ENOUGH_CATS]);
}

}  // namespace

void Level::openNextLevelDialog() {
    const int found = static_cast<int>(collectedCats.size());
    const bool complete = found >= CAT_FINISH_COUNT;
    // In kids mode a complete level hides both buttons, and the timer below leaves for the next
    // level after KIDS_MODE_WAIT seconds instead.
    const bool movesOnAlone = complete && inKidsMode();

    tweenScale(twPlayer, gameUI->NextLevelDialogue->object(), FOLDED, Vec3{1}, UNFOLD_TIME);
    gameUI->ExitToMenuButton->interactable = false;
    tweenCanvasGroupAlpha(twPlayer, inGameButtonsGroup, 0, PauseLayer::LAYER_FADE);

    showMarks(*gameUI, found);
    writeTexts(*gameUI, found);
    show(gameUI->NextLevelDialogue_Cats_WinConfeti, complete);
    show(gameUI->NextLevelDialogue_NextLevelButton, !movesOnAlone);
    show(gameUI->NextLevelDialogue_StayButton, !movesOnAlone);
    if (movesOnAlone)
        tweenTime(twPlayer, KIDS_MODE_WAIT, [this] { fadeScreen(OnFadeComplete::LoadNextLevel); });
    blurCameraView(true);
}

void Level::closeNextLevelDialog() {
    returnToGame();
    // The exit button comes back only when the fold has ended, so it cannot be pressed while the
    // dialog is still in view.
    tweenScale(twPlayer, gameUI->NextLevelDialogue->object(), FOLDED, UNFOLD_TIME,
               [this] { gameUI->ExitToMenuButton->interactable = true; });

    // Shows where the dialog has gone.
    Object* reopener = gameUI->NextLevelButton->object();
    reopener->setActive(true);
    tweenScale(twPlayer, reopener, Vec3{1.2f}, UNFOLD_TIME,
               [this, reopener] { tweenScale(twPlayer, reopener, Vec3{1}, 0.15f); });
}

}  // namespace tambrel

// The professor's speech after the last level, over the level select that it keeps hidden.

#include "engine/input/input.h"
#include "hub/level6.h"
#include "level/menus/game_ui.h"
#include "level/quests/professor.h"
#include "level/visibility.h"

namespace tambrel {
namespace {

constexpr std::array endingTexts1{"ProfEnd1a", "ProfEnd1b", "ProfEnd1c"};
constexpr std::array endingTexts2{"ProfEnd2a", "ProfEnd2b", "ProfEnd2c", "ProfEnd2d", "ProfEnd2e"};
constexpr int FRAMES_BETWEEN_TAPS = 4;

std::span<const char* const> speech(bool collectedAll) {
    if (collectedAll) return endingTexts1;
    return endingTexts2;
}

/// A place of the professor's, moved down to half the height of the screen.
Vec2 halfwayDown(const GameUI& ui, Vec2 place) {
    return {place.x, -ui.root->size().y / 2};
}

// Only the first touch counts, in the frame in which it lifts.
bool touchEnded() {
    return !Input::touches().empty() && Input::touches().front().phase == TouchPhase::Ended;
}

}  // namespace

void Level6::startEnding() {
    showTutorialTextBack();
    gameUI->TutorialTextBack->rectTransform()->setAnchoredPosition(halfwayDown(*gameUI, SPEECH_BOX_PLACE));
    gameUI->Prof->rectTransform()->setAnchoredPosition(halfwayDown(*gameUI, PROF_PRESENT));
    show(menu->MainGroup_S2_Homecoming);
    hide(arDialogGroupMenu);

    // Decided once for the whole speech, because processEnding() indexes the chosen one by page
    // and the two differ in length, three texts against five.
    collectedAllEnding = countSavedCats() >= totalCatCount;
    Label* label = gameUI->TutorialTextBack_TutorialText;
    label->color.a = 1;
    label->text = Localization::getEntry(speech(collectedAllEnding).front());
    menu->MainGroup_Backgrounds_BlurBack8->color = WHITE;
}

void Level6::processEnding() {
    // After a text changes, taps in the next three frames are ignored and one in the fourth
    // counts. Without a tap the counter is held at 3, so after any longer wait the next tap brings
    // it to exactly 4.
    ++skipNextWait;
    if (!levelParams.ending || !(touchEnded() || Input::anyKeyWentDown())) {
        skipNextWait = std::min(skipNextWait, FRAMES_BETWEEN_TAPS - 1);
        return;
    }
    if (skipNextWait < FRAMES_BETWEEN_TAPS) return;

    skipNextWait = 0;
    const auto texts = speech(collectedAllEnding);
    // startEnding() has already shown the first text, so the index moves on before it is read.
    if (++currentEndingText < std::ssize(texts)) {
        gameUI->TutorialTextBack_TutorialText->text = Localization::getEntry(texts[currentEndingText]);
    } else {
        closeEnding();
    }
}

void Level6::closeEnding() {
    levelSelectCanvasGroup->alpha = mainButtonsGroup->alpha = 1;
    hide(menu->MainGroup_S2_Homecoming);
    hideTutorialTextBack();
    RectTransform* prof = gameUI->Prof->rectTransform();
    prof->setAnchors(PROF_ANCHOR, PROF_ANCHOR);
    ZelmTween::tweenAnchorPos(twPlayer, prof, halfwayDown(*gameUI, PROF_AWAY), PROF_SLIDE_TIME);
    turnOnArButtons();
    levelParams.ending = false;
    // Escape also advances the speech, and processEvent() looks at the held key in each frame. Now
    // that `ending` is false, goBack() no longer refuses it, so an unspent press would go on to
    // leave the level select.
    Input::spend(Key::Escape);
}

}  // namespace tambrel

/*
 * Brings a scene in from black. In the hub the fader clears at once; elsewhere a chain of tweens
 * shows the title, holds it, and then clears fader and title together. The title's last callback
 * prepares the speech box's answers and, when the rating question is due, slides the professor in
 * to ask it. Each stage starts from the callback of the one before.
 */
#include "engine/ui/canvas.h"
#include "level/lifecycle/steps.h"
#include "level/menus/game_ui.h"
#include "level/menus/top_ui.h"
#include "level/quests/professor.h"
#include "level/visibility.h"

namespace tambrel {
namespace {

using ZelmTween::tweenCol;
using ZelmTween::tweenTMPColor;

constexpr float FADE_TIME = 1;
constexpr float TITLE_LINGER = 1;
constexpr float TITLE_FADE_OUT_TIME = 0.6f;

bool ratingIsDue(const Level& level) {
    const std::vector<LevelPack>& packs = level.levelOrder->packs;
    const bool isSecondLevel =
        !packs.empty() && packs[0].levels.size() > 1 && packs[0].levels[1].id == level.levelId;
    return isSecondLevel && !level.save->settings.askedForRating && !level.inArMode() && !Level::steamVersion;
}

void showRatingQuestion(Level& level) {
    const GameUI& ui = *level.gameUI;
    level.blurCameraView(true);
    level.showTutorialTextBack();
    // Half the canvas height below the anchor: a canvas 1080 high gives y = -540.
    ui.TutorialTextBack->rectTransform()->setAnchoredPosition({SPEECH_BOX_PLACE.x, -ui.root->size().y / 2});
}

void askForRating(Level& level) {
    // Set before the slide begins, so that the question is no longer due even if it goes
    // unanswered.
    level.save->settings.askedForRating = true;
    ZelmTween::tweenAnchorPos(level.twPlayer, level.gameUI->Prof->rectTransform(), Vec2{PROF_PRESENT.x, 0},
                              PROF_SLIDE_TIME, [&level] { showRatingQuestion(level); });
}

void afterTitle(Level& level) {
    if (ratingIsDue(level)) askForRating(level);
    // There the speech box belongs to the tutorial, which takes no answers.
    if (level.levelId == Level::TUTORIAL_LEVEL_ID) return;

    const GameUI& ui = *level.gameUI;
    for (const Button* answer :
         {ui.TutorialTextBack_YesButton, ui.TutorialTextBack_NoButton, ui.TutorialTextBack_ExitRate}) {
        show(answer);
    }
}

void reveal(Level& level) {
    tweenCol(level.twPlayer, level.topUI->Fader, CLEAR, FADE_TIME);
}

std::string titleOf(const Level& level) {
    const LevelEntry* entry = level.getLevelEntryWithId(level.levelId);
    // An id without an entry falls back to the text for "Level". Index 0 is shown as 1.
    return std::to_string(level.getLevelIndex(level.levelId) + 1) + " - " +
           Localization::getEntry(entry ? entry->name : "Level");
}

}  // namespace

void Steps::fadeIn(Level& level) {
    if (level.inHub()) return reveal(level);

    Label* title = level.topUI->Fader_LevelName;
    title->text = titleOf(level);
    tweenTMPColor(level.twPlayer, title, WHITE, FADE_TIME, [&level, title] {
        // Done while the fader still covers the buttons, so they are not seen vanishing;
        // `returnToGame` fades them in again.
        if (ratingIsDue(level)) level.inGameButtonsGroup->alpha = 0;
        ZelmTween::tweenTime(level.twPlayer, TITLE_LINGER, [&level, title] {
            reveal(level);
            // The title is gone 0.6 s into the fader's 1 s, so `afterTitle` runs while the scene
            // is still brightening.
            tweenTMPColor(level.twPlayer, title, CLEAR, TITLE_FADE_OUT_TIME, [&level] { afterTitle(level); });
        });
    });
}

}  // namespace tambrel

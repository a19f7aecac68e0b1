/*
 * Keeps the ordered steps of a level's solution and picks the one to hint next. Quests are
 * registered first and then finished by name, or through the zoom camera that shares their name;
 * `findNextQuest` skips the finished ones and favours those that suit the present view.
 */
#include "level/level.h"

namespace tambrel {
namespace {

bool matchesView(const Level& level, const Element* preference) {
    const auto* conditional = dynamic_cast<const QuestPreference*>(preference);
    if (!conditional) return preference == level.currentZoomCamera;

    return conditional->cam && conditional->cam == level.currentZoomCamera &&
           !(conditional->noItem && level.hasItem(conditional->noItem));
}

}  // namespace

void Level::registerQuest(std::string questName, Elements preferences) {
    quests.push_back({.name = std::move(questName), .preferences = preferences.toVector()});
}

QuestPreference* Level::prefCamNoItem(Element* cam, Element* item) {
    // The deque keeps earlier elements in place as it grows, so the returned pointers stay valid
    // in the quests' preferences.
    QuestPreference& preference = questPreferences.emplace_back();
    preference.cam = cam;
    preference.noItem = item;
    return &preference;
}

void Level::finishQuest(std::string_view questName) {
    tryFinishQuest(getQuestWithName(questName));
}

LevelQuest* Level::getQuestWithName(std::string_view questName) {
    LevelQuest* quest = findQuest(questName);
    if (!quest) Log::error("Non existing '" + std::string(questName) + "' quest");
    return quest;
}

// The first quest of that name wins. The pointer lasts only until another quest is registered,
// since the vector may then move.
LevelQuest* Level::findQuest(std::string_view questName) {
    const auto found = std::ranges::find(quests, questName, &LevelQuest::name);
    return found == quests.end() ? nullptr : &*found;
}

void Level::tryFinishQuest(LevelQuest* quest) {
    if (!quest || quest->finished) return;

    quest->finished = true;
    Log::info("Finished quest '" + quest->name + "'");
}

void Level::finishCurrentZoomQuest() {
    // Uses the silent lookup, so a camera without a quest logs no error.
    if (currentZoomCamera) tryFinishQuest(findQuest(currentZoomCamera->name()));
}

// If A is finished, B is open and C is open and suits the view, C is returned; without a match it
// is B. Null means that all are finished.
LevelQuest* Level::findNextQuest() {
    const auto matches = [this](const Element* preference) { return matchesView(*this, preference); };
    LevelQuest* firstOpen = nullptr;
    for (LevelQuest& quest : quests) {
        if (quest.finished) continue;
        if (std::ranges::any_of(quest.preferences, matches)) return &quest;
        if (!firstOpen) firstOpen = &quest;
    }
    return firstOpen;
}

}  // namespace tambrel

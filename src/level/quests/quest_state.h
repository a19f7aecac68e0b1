#pragma once

#include <deque>

#include "level/element.h"

namespace tambrel {

/// Ties a quest to a view only while an item is not held. It belongs to no object.
class QuestPreference : public Element {
public:
    Element* cam = nullptr;
    Element* noItem = nullptr;
};

/// A step of a level's solution. Its name is also the name of its hint.
struct LevelQuest {
    std::string name;
    bool finished = false;
    /// Zoom cameras and `QuestPreference`s: the views from which this quest is hinted first.
    std::vector<Element*> preferences;
};

struct QuestState {
    /// In the order of their hints.
    std::vector<LevelQuest> quests;
    std::deque<QuestPreference> questPreferences;
};

}  // namespace tambrel

#pragma once

#include "state/record.h"

namespace tambrel {

/// What the player has achieved in one level.
struct LevelProgress {
    int id = 0;
    /// The ids of the cats saved and the postcards found.
    std::vector<int> cats;
    std::vector<int> secrets;
    /// In whole seconds.
    int playTime = 0;
    /// The level's save version at the time of saving.
    int version = 0;
    /// How often the level has been saved.
    int playCount = 1;
    /// Drawn at random once for the level, for analytics.
    int playId = 0;

    void savedFields(auto visit) {
        visit(id, cats, secrets, playTime,  //
              NEXT_VERSION, version,        //
              NEXT_VERSION, playCount,      //
              NEXT_VERSION, playId);
    }
};

/// What the player has achieved in one level in kids mode.
struct KidsModeProgress {
    int id = 0;
    std::vector<int> kidsModeCats;
    /// For each zoom area, in registration order: usable and visible.
    std::vector<bool> zoomStates;
    int playId = 0;
    /// Saved outside AR mode.
    bool valid = false;

    void savedFields(auto visit) {
        visit(id, kidsModeCats,          //
              NEXT_VERSION, zoomStates,  //
              NEXT_VERSION, playId,      //
              NEXT_VERSION, valid);
    }
};

/// Whether levels are locked until enough cats are saved; `Try` is not decided yet.
enum class ProgressSystemCheck { Try, Use, UnlockAll };

struct GameProgress {
    bool finishedTutorial = false;
    std::vector<LevelProgress> levels;
    bool levelSelectIntro = false;
    /// The last level started other than the hub; -1 before any.
    int lastPlayedLevel = -1;
    bool secredLevelUnlocked = false;
    std::vector<KidsModeProgress> kidsModeLevels;
    ProgressSystemCheck useProgressSystem = ProgressSystemCheck::Try;
    bool shownSwipeTutorial = false;

    void savedFields(auto visit) {
        visit(finishedTutorial, levels,           //
              NEXT_VERSION, levelSelectIntro,     //
              NEXT_VERSION, lastPlayedLevel,      //
              NEXT_VERSION, secredLevelUnlocked,  //
              NEXT_VERSION, kidsModeLevels,       //
              NEXT_VERSION, useProgressSystem,    //
              NEXT_VERSION, shownSwipeTutorial);
    }
};

/// The record of a level in a list of progress records or snapshots, or none. Good until the list changes.
auto* findLevel(auto& records, int levelId) {
    const auto found = std::ranges::find(records, levelId, [](const auto& record) { return record.id; });
    return found == records.end() ? nullptr : &*found;
}

using SerializedLevelProgress = Serialized<LevelProgress>;
using SerializedKidsModeProgress = Serialized<KidsModeProgress>;
using SerializedGameProgress = Serialized<GameProgress>;

}  // namespace tambrel

/*
 * Reads a level and its saved records, and turns them into achievements and analytics events. The
 * entry points share lookups by level id, and a missing record means that nothing has been saved
 * for that level yet. Analytics for ordinary play pass through one helper, which drops out in kids
 * mode and sends the numbers as the record holds them at that moment, so it matters whether a save
 * comes before or after the call. Two of the entry points also write: one restarts the record's
 * play time, the other keeps the idle monitor up to date from frame to frame.
 */
#include "level/progress/reports.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "services/analytics.h"
#include "services/social_platform.h"

namespace tambrel::Reports {
namespace {

using namespace SocialPlatform;
using Analytics::LevelStatus;

// By pack.
constexpr std::array EXPLORER_ACHIEVEMENTS{
    ACHIEVEMENT_EGYPT_EXPLORER,    ACHIEVEMENT_GREECE_EXPLORER,   ACHIEVEMENT_GERMANY_EXPLORER,
    ACHIEVEMENT_TEXAS_EXPLORER,    ACHIEVEMENT_NEW_YORK_EXPLORER, ACHIEVEMENT_TOKYO_EXPLORER,
    ACHIEVEMENT_ATLANTIS_EXPLORER,
};
constexpr int LEVELS_TO_EXPLORE = 4;

struct PickupAchievement {
    int levelId;
    std::string_view pickupName;
    Achievement achievement;
};

constexpr std::array PICKUP_ACHIEVEMENTS{
    PickupAchievement{15, "fishCaught", ACHIEVEMENT_FISHERMAN},
    PickupAchievement{22, "swordCreated", ACHIEVEMENT_BLACKSMITH},
};

constexpr float RELAXING_TIME = 10;
// For unit quaternions the dot is the cosine of half the angle between them, so this lets through
// a turn of about 0.16 degrees.
constexpr float SAME_ROTATION_DOT = 0.999999f;
constexpr int SPEEDY_SECONDS = 299;

const LevelProgress* recordOf(const Level& level, int id) {
    return findLevel(level.save->progress.levels, id);
}

// A level without a record has no cats. The test reads the saved record, not the cats collected in
// the running scene.
bool hasAllCats(const Level& level, const LevelEntry& entry) {
    const LevelProgress* record = recordOf(level, entry.id);
    return record && std::ssize(record->cats) >= Level::CAT_FINISH_COUNT;
}

// Stops at the first entry that fails. A pack without levels does not stand in the way.
bool everyListedLevel(const Level& level, auto holds) {
    return std::ranges::all_of(level.levelOrder->packs, [&](const LevelPack& pack) {
        return std::ranges::all_of(pack.levels, holds);
    });
}

void reportRecord(const Level& level, LevelStatus status) {
    const LevelEntry* entry = level.getLevelEntryWithId(level.levelId);
    const LevelProgress* record = recordOf(level, level.levelId);
    // Both pointers are used below, so this check has to come first. The kids mode test here
    // spares the callers one of their own.
    if (!entry || !record || level.inKidsMode()) return;

    Analytics::reportLevelComplete(level.shared->gameVersion.buildNumber, *entry, status, record->playTime,
                                   record->playCount, record->playId, record->cats, level.watchedHints,
                                   record->secrets);
}

}  // namespace

void exploration(const Level& level) {
    // The level being entered counts although it may have no record until its first save.
    const auto isVisited = [&](const LevelEntry& entry) {
        return entry.id == level.levelId || recordOf(level, entry.id);
    };
    const std::vector<LevelPack>& packs = level.levelOrder->packs;
    const int pack = level.getPackIndexFromLevelId(level.levelId);

    // The index is tested before it reaches either list, since a level may belong to no pack and
    // the achievements are listed for a fixed number of packs. The count has to be exact: three
    // recorded levels and a new one make 4, a fifth makes 5 and no longer matches.
    if (pack >= 0 && pack < std::ssize(EXPLORER_ACHIEVEMENTS) &&
        std::ranges::count_if(packs[pack].levels, isVisited) == LEVELS_TO_EXPLORE) {
        saveAchievement(EXPLORER_ACHIEVEMENTS[pack]);
    }
    // One visited level in each pack is enough here.
    if (std::ranges::all_of(
            packs, [&](const LevelPack& each) { return std::ranges::any_of(each.levels, isVisited); })) {
        if (pack >= 0) saveAchievement(ACHIEVEMENT_TIME_TRAVELER);
        saveAchievement(ACHIEVEMENT_TOURIST);
    }
    if (level.levelId == LevelOrder::SECRET_LEVEL_ID) saveAchievement(ACHIEVEMENT_CONUNDRUM_SOLVER);
}

void catCollector(const Level& level) {
    const auto isDone = [&](const LevelEntry& entry) {
        return entry.isPlaceholder() || hasAllCats(level, entry);
    };
    if (everyListedLevel(level, isDone)) saveAchievement(ACHIEVEMENT_CAT_COLLECTOR);
}

// Each save adds to the play time in the record, so zeroing it here makes the sum cover the
// current visit only. The event goes out first and still carries the time of the visit before.
// Nothing is flushed; the zero reaches the file with a later save.
void levelStart(Level& level) {
    LevelProgress* record = findLevel(level.save->progress.levels, level.levelId);
    if (level.inHub() || level.inKidsMode() || !record) return;

    reportRecord(level, LevelStatus::LevelStart);
    record->playTime = 0;
}

void idling(Level& level) {
    IdleMonitor& monitor = level.monitor;
    if (level.inHub() || monitor.achieved) return;

    const Pose eye = level.sceneCamera->object()->pose();
    const bool cameraRests = isZero(eye.position - monitor.lastCameraPos) &&
                             glm::dot(eye.rotation, monitor.lastCameraRot) > SAME_ROTATION_DOT;
    const bool touched = level.eventDown || level.eventUp || level.eventPressed || level.wasMultiTouched;
    // Movement or touch starts the wait again. The pose is stored on every frame, so the
    // comparison is with the previous frame, not with the pose at which the rest began.
    if (!cameraRests || touched) monitor.startTime = Time::now();
    monitor.lastCameraPos = eye.position;
    monitor.lastCameraRot = eye.rotation;

    // Once set, the flag ends the function at its first check, so the achievement is saved once
    // per monitor.
    monitor.achieved = Time::now() - monitor.startTime > RELAXING_TIME;
    if (monitor.achieved) saveAchievement(ACHIEVEMENT_RELAXED);
}

void allCatsOfLevel(const Level& level) {
    saveAchievement(ACHIEVEMENT_CAT_FINDER);
    if (everyListedLevel(level, [&](const LevelEntry& entry) { return hasAllCats(level, entry); })) {
        saveAchievement(ACHIEVEMENT_CAT_COLLECTOR);
    }
}

// Kids mode keeps its records in a list of its own and has an event of its own, hence the two
// separate paths.
void catTaken(const Level& level) {
    if (!level.inKidsMode()) return reportRecord(level, LevelStatus::CatCollected);

    const LevelEntry* entry = level.getLevelEntryWithId(level.levelId);
    const KidsModeProgress* record = findLevel(level.save->progress.kidsModeLevels, level.levelId);
    if (!entry || !record) return;
    Analytics::reportLevelCompleteKidsMode(level.shared->gameVersion.buildNumber, *entry, record->playId,
                                           record->kidsModeCats);
}

void itemTaken(const Level& level, std::string_view pickupName) {
    for (const PickupAchievement& pickup : PICKUP_ACHIEVEMENTS) {
        // Name and level must both match: "fishCaught" counts in level 15 and nowhere else.
        if (pickup.levelId == level.levelId && pickup.pickupName == pickupName)
            saveAchievement(pickup.achievement);
    }
}

void leaving(const Level& level, OnFadeComplete destination) {
    if (destination == OnFadeComplete::LoadMenu) return reportRecord(level, LevelStatus::Quit);

    const LevelProgress* record = recordOf(level, level.levelId);
    // Destinations other than the menu and the next level report nothing.
    if (destination != OnFadeComplete::LoadNextLevel || !record) return;
    // Fewer cats in the record than in the scene means that the player moved on early. With 9
    // saved of 10 this is a skip, and the achievements below are not reached.
    if (record->cats.size() < level.cats.size()) return reportRecord(level, LevelStatus::Skip);

    reportRecord(level, LevelStatus::Complete);
    // The limit is inclusive: 299 seconds still count, 300 do not.
    if (record->playTime <= SPEEDY_SECONDS) saveAchievement(ACHIEVEMENT_SPEEDY);
    if (level.watchedHints.empty()) saveAchievement(ACHIEVEMENT_PUZZLE_VETERAN);
}

}  // namespace tambrel::Reports

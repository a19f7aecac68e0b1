/*
 * Gathers the running level into two kinds of saved data: a lasting record of what was taken and
 * how long was played, and a snapshot of the scene with its camera, items and elements. Building a
 * snapshot does not store it; the save takes whatever `currentLevelState` holds at that time. A
 * save replaces the older data of the same level, so anything carried over from it has to be read
 * before it is erased. Both kinds carry the level's save version, which is compared later to
 * decide whether they can still be restored.
 */
#include <climits>

#include "engine/core/time.h"
#include "engine/math/random.h"
#include "level/level.h"
#include "state/player_save_temp.h"

namespace tambrel {
namespace {

constexpr int NO_PLAY_ID = -1;

// A level without an entry has version 0.
int saveVersionOf(const Level& level, int id) {
    const LevelEntry* entry = level.getLevelEntryWithId(id);
    return entry ? entry->saveVersion : 0;
}

ElementData recordElement(Element* element) {
    const Object* object = element->object();
    ElementData data{.visible = element->visible, .usable = element->usable};
    // Only a direct parent that is itself an element can be named by index. For any other parent
    // the field keeps its default.
    if (const Element* parent = object->parent() ? object->parent()->get<Element>() : nullptr) {
        data.parentIndex = parent->id;
    }

    if (const AnimatedElement* animated = element->animated()) {
        data.current = Level::currentToByte(animated->current);
        data.emission = Level::animateToToShort(animated->emission);
        data.playing = animated->playing;
        data.playSpeed = animated->playSpeed;
    } else if (!object->get<CatId>()) {
        // These are local values, so they hold only together with the parent recorded above. A cat
        // that is not animated gets no transform, and the restore sets none for it.
        data.position = object->localPosition();
        data.rotation = object->localRotation();
        data.scale = object->localScale();
    }
    return data;
}

template <class Id>
std::vector<int> savedIds(Elements collected) {
    std::vector<int> ids;
    for (const Element* element : collected) {
        // An element without this kind of id is left out, so the result may be shorter than the
        // input.
        if (const Id* saved = element->object()->get<Id>()) ids.push_back(saved->id);
    }
    return ids;
}

// The id stays the same over repeated saves of a level. New ids are drawn from zero upwards and
// cannot be mistaken for `NO_PLAY_ID`.
int playIdAfter(const auto* previous) {
    return previous && previous->playId != NO_PLAY_ID ? previous->playId : Random::range(0, INT_MAX);
}

// The counts come from a file, and may be anything.
int saturatingSum(int a, int b) {
    // The sum is made in 64 bits and then clamped: INT_MAX plus 1 stays INT_MAX, where adding in
    // int would overflow, which is undefined.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, INT_MIN, INT_MAX));
}

void eraseLevel(auto& records, int id) {
    std::erase_if(records, [id](const auto& record) { return record.id == id; });
}

// Has to run while the previous record is still in the list, because play time, play count and
// play id continue from it. With 120 seconds saved and 45.8 since the last start, the new play
// time is 165, as the fraction is cut off.
LevelProgress progressRecord(const Level& level) {
    const LevelProgress* previous = findLevel(level.save->progress.levels, level.levelId);
    const int secondsPlayed = static_cast<int>(Time::now() - level.analyticsStartTime);
    return {.id = level.levelId,
            .cats = savedIds<CatId>(level.collectedCats),
            .secrets = savedIds<PostId>(level.collectedCollectables),
            .playTime = saturatingSum(previous ? previous->playTime : 0, secondsPlayed),
            .version = saveVersionOf(level, level.levelId),
            .playCount = saturatingSum(previous ? previous->playCount : 0, 1),
            .playId = playIdAfter(previous)};
}

// The area that the camera is in is unusable only for the moment, unless it has given up its cat.
bool isOpen(const Level& level, const Element* area) {
    if (!area || !area->visible) return false;
    return area->usable || (area == level.currentZoomElement && area != level.areaOfLastCat);
}

void saveKidsRecord(Level& level) {
    std::vector<KidsModeProgress>& records = level.save->progress.kidsModeLevels;
    KidsModeProgress record{.id = level.levelId,
                            .kidsModeCats = savedIds<CatId>(level.collectedCats),
                            .playId = playIdAfter(findLevel(records, level.levelId)),
                            .valid = !level.inArMode()};
    // A null area gets an entry too. The restore matches the states to the areas by index, so none
    // may be left out.
    for (const Element* area : level.zoomAreas) record.zoomStates.push_back(isOpen(level, area));

    eraseLevel(records, level.levelId);
    records.push_back(std::move(record));
    PlayerSave::flush();
}

void forgetLevel(int id) {
    eraseLevel(PlayerSave::current->progress.levels, id);
    eraseLevel(PlayerSaveTemp::current->extended, id);
}

}  // namespace

LevelProgressNew Level::storePlayerSaveTemp() {
    LevelProgressNew snapshot;
    snapshot.id = levelId;
    snapshot.version = saveVersionOf(*this, levelId);
    snapshot.cameraAngle = normalCameraAngleTarget;
    snapshot.cameraHeight = normalCameraHeightTarget;
    // The restore uses this index on `zoomCameras`, so that list and `zoomAreas` must keep the
    // same order. -1 stands for no zoom.
    snapshot.cameraZoom = currentZoomElement ? Elements(zoomAreas).indexOf(currentZoomElement) : -1;
    snapshot.takenItems = takenItems;

    snapshot.inventory = snapshot.inventory.present();
    // The id is stored in one byte, so item ids have to stay within 0 to 255.
    for (const Element* item : inventory)
        snapshot.inventory.push_back(static_cast<std::uint8_t>(item->itemId));
    snapshot.finishedQuests = snapshot.finishedQuests.present();
    for (const LevelQuest& quest : quests) {
        if (quest.finished) snapshot.finishedQuests.push_back(quest.name);
    }
    snapshot.elements = snapshot.elements.present();
    // Written in list order but read back by `element->id`, so an element's id must be its
    // position in `elements`.
    for (Element* element : elements) snapshot.elements.push_back(recordElement(element));

    // Runs last, when the shared part of the snapshot is already filled in.
    saveProgress(snapshot);
    return snapshot;
}

void Level::saveProgressBase() {
    if (inHub()) return PlayerSave::flush();
    // A level that has not been restored would be saved as if it had never been played.
    if (!hasStarted) return;
    if (inKidsMode()) return saveKidsRecord(*this);

    Log::info("saveProgressBase()");
    LevelProgress record = progressRecord(*this);
    // Restarted once the record has taken the elapsed seconds; otherwise the next save would count
    // them again.
    analyticsStartTime = Time::now();

    forgetLevel(levelId);
    save->progress.levels.push_back(std::move(record));
    // The old snapshot is gone by now, so a save in AR mode leaves the level with its record
    // alone.
    if (currentLevelState && !inArMode()) PlayerSaveTemp::current->extended.push_back(*currentLevelState);
    PlayerSave::flushBoth();
}

// A record's cats and postcards stand without the snapshot, which may be lost or damaged, or never written as
// after a visit in AR mode.
Level::LevelProgressResult Level::checkIfPrevLevelProgressExists(int id) const {
    const LevelProgress* record = findLevel(save->progress.levels, id);
    if (!record) return LevelProgressResult::None;

    // Stays 0 when there is no snapshot. A record of version 3 then counts as existing only if it
    // holds a cat or a postcard.
    int snapshotVersion = 0;
    for (const LevelProgressNew& snapshot : PlayerSaveTemp::current->extended) {
        if (snapshot.id == id) snapshotVersion = snapshot.version;
    }
    const bool isCurrent = record->version == saveVersionOf(*this, id);
    const bool holdsTakes = !record->cats.empty() || !record->secrets.empty();
    return isCurrent && (record->version == snapshotVersion || holdsTakes)
               ? LevelProgressResult::Exists
               : LevelProgressResult::NonCompatible;
}

void Level::removeOldLevelProgress(int id) {
    forgetLevel(id);
    PlayerSave::flushBoth();
}

}  // namespace tambrel

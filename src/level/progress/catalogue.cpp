/*
 * Finds levels and packs by id in the level lists; a miss is null or, as an index, -1.
 */
#include "level/level.h"
#include "state/game_progress.h"

namespace tambrel {

int Level::getLevelIndex(int id) const {
    const LevelEntry* entry = getLevelEntryWithId(id);
    // The subtraction is valid only because the entry points into levelEntries itself, not to a
    // copy.
    return entry ? static_cast<int>(entry - levelEntries.data()) : -1;
}

const LevelEntry* Level::getLevelEntryWithId(int id) const {
    return findLevel(levelEntries, id);
}

int Level::getPackIndexFromLevelId(int id) const {
    const LevelPack* pack = getPackFromLevelId(id);
    return pack ? static_cast<int>(pack - levelOrder->packs.data()) : -1;
}

const LevelPack* Level::getPackFromLevelId(int id) const {
    for (const LevelPack& pack : levelOrder->packs) {
        if (findLevel(pack.levels, id)) return &pack;
    }
    return nullptr;
}

int Level::getNextLevelId(int id) const {
    // An unknown id has index -1, so the search starts at the first entry. After the last entry
    // the span is empty and the missing id is returned.
    for (const LevelEntry& entry : std::span(levelEntries).subspan(getLevelIndex(id) + 1)) {
        if (entry.id != LevelOrder::MISSING_LEVEL_ID) return entry.id;
    }
    return LevelOrder::MISSING_LEVEL_ID;
}

}  // namespace tambrel

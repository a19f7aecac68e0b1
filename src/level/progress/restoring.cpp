#include "engine/render/camera.h"
#include "level/menus/game_ui.h"
#include "level/progress/snapshot_fit.h"
#include "state/player_save_temp.h"

namespace tambrel {
namespace {

void logMisfit(const Level& level, std::string_view misfit) {
    Log::error("The saved state of level " + std::to_string(level.levelId) +
               " does not fit its scene: " + std::string(misfit));
}

bool fits(const auto& saved, const Level& level) {
    const std::optional<std::string_view> misfit = findMisfit(saved, level);
    if (misfit) logMisfit(level, *misfit);
    return !misfit;
}

template <class Id>
bool isListed(const Element* element, const std::vector<int>& ids) {
    const Id* saved = element->object()->get<Id>();
    return saved && std::ranges::find(ids, saved->id) != ids.end();
}

void restoreCats(Level& level, const std::vector<int>& ids) {
    for (Element* cat : level.cats) {
        if (!isListed<CatId>(cat, ids)) continue;
        cat->visible = false;
        cat->usable = true;
        level.collectedCats.push_back(cat);
    }
    for (const auto* fill : level.shared->catSlotsFill | std::views::take(level.collectedCats.size())) {
        fill->object()->setActive(true);
    }
}

void finishQuestsOfCats(Level& level) {
    for (const Element* cat : level.collectedCats) level.tryFinishQuest(level.findQuest(cat->untaggedName()));
}

// A kids record carries no save version, so its zoom states may be of an older scene. The cats, found by
// their ids, stand without them.
void restoreKidsRecord(Level& level) {
    const KidsModeProgress* record = findLevel(level.save->progress.kidsModeLevels, level.levelId);
    if (!record || !record->valid) return;

    restoreCats(level, record->kidsModeCats);
    finishQuestsOfCats(level);
    if (!fits(*record, level)) return;
    for (std::size_t i = 0; i < level.zoomAreas.size(); ++i) {
        if (level.zoomAreas[i]) level.zoomAreas[i]->usable = record->zoomStates[i];
    }
}

void restorePostcards(Level& level, const std::vector<int>& ids) {
    for (Element* postcard : level.collectables) {
        if (!isListed<PostId>(postcard, ids)) continue;
        postcard->visible = false;
        level.collectedCollectables.push_back(postcard);
    }
    const auto& icons = level.gameUI->CollectablesHolder_SecretFull_List;
    for (const auto* icon : icons | std::views::take(level.collectedCollectables.size())) {
        icon->object()->setLocalScale(Vec3{1});
    }
}

void offerNextLevel(Level& level) {
    Object* button = level.gameUI->NextLevelButton->object();
    button->setActive(true);
    button->setLocalScale(Vec3{1});
    level.shared->confetti->setActive(true);
}

// What the record holds stands on its own, with or without a snapshot of the scene.
void restoreTaken(Level& level, const LevelProgress& record) {
    restorePostcards(level, record.secrets);
    restoreCats(level, record.cats);
    if (std::ssize(level.collectedCats) == Level::CAT_FINISH_COUNT) offerNextLevel(level);
}

// The scene as it starts, less what the record holds, as though each had been taken just now.
void startWithTaken(Level& level, const LevelProgress& record) {
    restoreTaken(level, record);
    finishQuestsOfCats(level);
}

bool fitsRecord(const LevelProgressNew& snapshot, const LevelProgress& record, const Level& level) {
    if (snapshot.version == record.version) return fits(snapshot, level);
    logMisfit(level, "another save version");
    return false;
}

void restoreCamera(Level& level, const LevelProgressNew& snapshot) {
    level.normalCameraAngleTarget = snapshot.cameraAngle;
    level.normalCameraHeightTarget = snapshot.cameraHeight;
    if (snapshot.cameraZoom == -1) return;

    Element* zoomCamera = level.zoomCameras[snapshot.cameraZoom];
    level.switchZoomCamera(zoomCamera);
    level.sceneCamera->object()->setPose(zoomCamera->object()->pose());
    level.gameUI->NormalMode_Back->object()->setActive(true);
}

void restoreItems(Level& level, const LevelProgressNew& snapshot) {
    for (const int id : snapshot.takenItems) level.worldItems[id]->visible = false;
    for (const int id : snapshot.inventory) {
        level.worldItems[id]->visible = level.worldItems[id]->usable = false;
        level.inventory.push_back(level.inventoryItems[id]);
        level.enableItemSlot(level.inventoryItems[id], true);
    }
}

// How `init` left an element's play, before the restore replaces it.
struct FreshPlay {
    bool playing;
    float playSpeed;
    float stopTarget;
};

// The stop target is not saved. A play that `init` started the same way, toward a target not yet passed, is
// taken for the one that was saved; any other runs to the end that it heads for. A fresh element's target
// would leave a play forward never ending.
float restoredStopTarget(const FreshPlay& fresh, const AnimatedElement& restored) {
    const bool forward = restored.playSpeed >= 0;
    const bool sameWay = fresh.playing && (fresh.playSpeed >= 0) == forward;
    const float ahead = forward ? fresh.stopTarget - restored.current : restored.current - fresh.stopTarget;
    if (sameWay && fresh.stopTarget >= 0 && ahead >= 0) return fresh.stopTarget;
    return forward ? 1 : 0;
}

void restorePlayback(const Level& level, AnimatedElement* element, const ElementData& data) {
    const FreshPlay fresh{element->playing, element->playSpeed, element->stopTarget};
    element->current = Level::currentFromByte(data.current);
    element->emission = Level::animateToFromShort(data.emission);
    element->playing = data.playing;
    element->playSpeed = data.playSpeed;
    if (data.playing && !element->circular) element->stopTarget = restoredStopTarget(fresh, *element);
    level.updateAnimation(element);
}

void restoreElement(const Level& level, Element* element, const ElementData& data) {
    Object* object = element->object();
    element->visible = data.visible;
    element->usable = data.usable;
    if (data.parentIndex != -1) {
        // An object that stays keeps its place among its siblings. A cat that was skipped may have left a
        // cycle.
        Object* parent = level.elements[data.parentIndex]->object();
        if (parent != object->parent() && !parent->isWithin(object)) object->setParent(parent);
    }

    if (AnimatedElement* animated = element->animated()) {
        restorePlayback(level, animated, data);
    } else if (!object->get<CatId>()) {
        AnimationSystem::animateTransform(object, {data.position, data.rotation, data.scale});
    }
}

}  // namespace

void Level::loadProgressBase() {
    if (inKidsMode()) return restoreKidsRecord(*this);
    if (inArMode() || inHub() || checkIfPrevLevelProgressExists(levelId) != LevelProgressResult::Exists)
        return;

    const LevelProgress& record = *findLevel(save->progress.levels, levelId);
    const LevelProgressNew* stored = findLevel(PlayerSaveTemp::current->extended, levelId);
    if (!stored || !fitsRecord(*stored, record, *this)) return startWithTaken(*this, record);

    Log::info("loadProgressBase()");
    const LevelProgressNew snapshot = *stored;
    currentLevelState = snapshot;
    restoreTaken(*this, record);
    restoreCamera(*this, snapshot);
    restoreItems(*this, snapshot);
    for (const std::string& name : snapshot.finishedQuests) tryFinishQuest(findQuest(name));
    for (Element* element : elements) {
        if (!isListed<CatId>(element, record.cats))
            restoreElement(*this, element, *snapshot.elements[element->id]);
    }
    bringPuzzlesToRest();
    loadProgress(snapshot);
}

}  // namespace tambrel

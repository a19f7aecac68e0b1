/*
 * Sets a level up from its scene and the save, and opens it to the frame loop. Level::start()
 * wraps setUpScene(), which runs the steps in an order where later ones read what earlier ones
 * stored: shared parts before the interface, scenery before quality, and saved progress near the
 * end. If a step throws, the buttons are detached and hasStarted stays false, so update() and
 * lateUpdate() do nothing. The first save follows only after a complete setup.
 */
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "level/lifecycle/steps.h"
#include "level/menus/game_ui.h"
#include "level/menus/top_ui.h"
#include "level/progress/reports.h"
#include "services/analytics.h"
#include "services/trello.h"
#include "zelm/zelm_ui.h"

namespace tambrel {
namespace {

// An index into a cat's catHats.
constexpr std::size_t UNDERWATER_HAT = 6;

void startServices(Level& level) {
    Localization::init(Level::supportedLanguages, static_cast<SystemLanguage>(level.save->settings.language));
    Localization::translateCurrentScene(level.localizationTexts);
    Analytics::init();
    Trello::init();
    // The time scale is global, so it is set here whatever value it had before.
    Time::setTimeScale(1);
    Application::setNeverSleep(true);
}

// Keeps the order of the packs and of the levels in each, with the menu and the secret level as
// the last two entries.
void listLevels(Level& level) {
    for (const LevelPack& pack : level.levelOrder->packs) {
        level.levelEntries.insert(level.levelEntries.end(), pack.levels.begin(), pack.levels.end());
    }
    level.levelEntries.push_back(level.levelOrder->menu);
    level.levelEntries.push_back(level.levelOrder->secret);
}

void adoptSharedParts(Level& level) {
    level.sceneCamera = level.shared->sceneCamera;
    // The field of view that the scene gave the camera is noted before any step moves or zooms it.
    level.cameraFOV = level.sceneCamera->fieldOfView;
    level.gameUI = level.shared->gameUI;
    level.topUI = level.shared->topUI;
    // Everything after this uses the two interfaces without checking them.
    if (!level.gameUI->isInitialized || !level.topUI->isInitialized) {
        throw std::runtime_error("The level cannot start without its interface");
    }
    level.svnRevision = level.shared->gameVersion.buildNumber;
    level.analyticsStartTime = level.monitor.startTime = Time::now();
    // Until there is a real pointer position, the middle of the screen stands in for the last one.
    level.pointerPositionLast = Vec2{Screen::size()} / 2.0f;
    level.isFocus = Application::hasFocus();
    Level::levelScale = 1;
}

void listenToButtons(Level& level) {
    ZelmUI::init();
    // The three delegates hold a plain pointer to the level, which is why onDestroy() and a failed
    // start() both call ZelmUI::reset().
    ZelmUI::addButtonDownDelegate(std::bind_front(&Level::buttonDown, &level));
    ZelmUI::addButtonClickDelegate(std::bind_front(&Level::buttonClick, &level));
    ZelmUI::addButtonInteractionDelegate(std::bind_front(&Level::buttonInteraction, &level));
}

void loadAnimation(Level& level) {
    // No name means a level without an animation, which is allowed. A name whose file cannot be
    // loaded is an error.
    if (level.animationAsset.empty()) return;

    const std::optional<Bytes> bytes = Resources::loadBytes(level.animationAsset);
    if (!bytes) throw AnimationReadError(level.animationAsset + ": the animation file is missing");
    try {
        level.levelAnimation = AnimationSystem::loadAnimationFromBytes(*bytes);
    } catch (const AnimationReadError& error) {
        // Thrown anew with the asset's name in front, since the reader is given just the bytes and
        // cannot say which file they came from.
        throw AnimationReadError(level.animationAsset + ": " + error.what());
    }
}

// Whoever played before levels were locked keeps them all.
void decideProgressSystem(Level& level) {
    GameProgress& progress = level.save->progress;
    // The decision is made once per save: from here on the value is Use or UnlockAll, and later
    // scenes return at this line.
    if (progress.useProgressSystem != ProgressSystemCheck::Try) return;

    progress.useProgressSystem = ProgressSystemCheck::Use;
    for (const LevelPack& pack : level.levelOrder->packs) {
        for (const LevelEntry& entry : pack.levels) {
            const LevelProgress* record =
                entry.isPlaceholder() ? nullptr : findLevel(progress.levels, entry.id);
            // One level with at least one cat is enough for UnlockAll. Placeholders, levels
            // without a record and records without cats leave it at Use.
            if (record && !record->cats.empty()) progress.useProgressSystem = ProgressSystemCheck::UnlockAll;
        }
    }
}

void dressCats(const Level& level) {
    if (level.getPackIndexFromLevelId(level.levelId) != Level::UNDERWATER_PACK) return;

    for (const CatController* cat : level.catControllers) {
        // Index 6 needs at least seven hats; a cat with fewer, or with an empty place there, goes
        // without.
        if (cat && cat->catHats.size() > UNDERWATER_HAT && cat->catHats[UNDERWATER_HAT]) {
            cat->catHats[UNDERWATER_HAT]->setActive(true);
        }
    }
}

// Sets the volumes at once. The fade in update() then finds them at their targets, so muted music
// is not heard fading out at the start of each scene.
void setBusVolumes(Level& level) {
    level.musicBus = Bus(std::string(Level::MUSIC_BUS_ID));
    level.soundsBus = Bus(std::string(Level::SOUNDS_BUS_ID));
    level.musicBus.setVolume(level.save->settings.musicEnabled ? 1 : 0);
    level.soundsBus.setVolume(level.save->settings.soundEnabled ? 1 : 0);
}

void leaveOnlyCats(Level& level) {
    for (Element* item : level.worldItems) item->visible = false;
    for (Element* postcard : level.collectables) postcard->visible = false;
    for (Element* cat : level.cats) cat->usable = true;
    Steps::greyOutHintButton(level);
}

// leaveOnlyCats comes after init(), so its visible and usable flags replace those that init() may
// have set. In the hub, kids mode gets setupKidsMode() without it, and the hub is not recorded as
// the last played level.
void setUpScript(Level& level) {
    level.registerElements();
    dressCats(level);
    setBusVolumes(level);
    if (!level.inHub()) level.save->progress.lastPlayedLevel = level.levelId;
    level.init();
    if (level.inKidsMode() && !level.inHub()) leaveOnlyCats(level);
    if (level.inKidsMode()) level.setupKidsMode();
}

void chooseGameMode(Level& level) {
    // Comes before the AR check, so the secret level is never set up in AR mode. The change is
    // made in the save's settings and therefore lasts beyond this level.
    if (level.levelId == LevelOrder::SECRET_LEVEL_ID) level.save->settings.gameMode = GameMode::Normal;
    if (!level.inArMode()) return;

    // There are no close-ups to go to.
    for (const Element* camera : level.zoomCameras) {
        // Finishing the quest named after each zoom camera keeps the level from waiting for a
        // close-up that cannot happen.
        if (camera) Level::tryFinishQuest(level.findQuest(camera->name()));
    }
}

void playMusic(const Level& level) {
    if (level.backgroundMusic.empty()) return;

    level.shared->audioSource->event = level.backgroundMusic;
    level.shared->audioSource->play();
}

// Has to run before Steps::applyQuality, which switches these objects on or off. A renderer whose
// name is not in the scene keeps the value it had.
void findScenery(Level& level) {
    const Scene& scene = level.scene();
    level.postHigh = scene.find("PostHigh");
    level.postMedium = scene.find("PostMedium");
    level.postSteam = scene.find("PostSteam");
    level.rotatorBottom = scene.find("rotatorBottom");

    const auto findRenderer = [&](std::string_view name, MeshRenderer*& renderer) {
        if (const Object* found = scene.find(name)) renderer = found->get<MeshRenderer>();
    };
    findRenderer("rotator#toggleGI", level.rotator);
    findRenderer("rotator2#toggleGI", level.rotator2);
    findRenderer("beamsRoto#toggleGI", level.beamsRoto);
}

// A snapshot that is not restored here is dropped by the next save, along with the cats that it goes with.
void continueWhereLeft(Level& level) {
    // Reading the flag also clears it, so a restart counts for one scene start.
    const bool restarts = std::exchange(Level::levelParams.restartLevel, false);
    // Progress is loaded for a level opened from the menu that is not being restarted; in the
    // other cases the level starts afresh.
    if (Level::levelParams.runFromMenu && !restarts) level.loadProgressBase();

    level.checkPostcardsAchievement();
    // Written after loading, so that three restored cats show as "3/10".
    level.gameUI->CatCountBack_CollectedCatsCount->text = std::to_string(level.collectedCats.size()) + "/10";
}

}  // namespace

void Level::start() {
    try {
        setUpScene();
    } catch (...) {
        // No button may reach a level that is only half set up.
        ZelmUI::reset();
        // A failed level returns to the level select. The hub stays where it is, as leaving for
        // the level select would lead back to it.
        if (!inHub()) leaveForLevelSelect();
        throw;
    }
    // Set last, since it lets update() and lateUpdate() run.
    hasStarted = true;
    saveProgressBase();
    Reports::levelStart(*this);
}

void Level::setUpScene() {
    startServices(*this);
    listLevels(*this);
    // Fills in gameUI, topUI and sceneCamera, which nearly all of the steps below rely on.
    adoptSharedParts(*this);
    listenToButtons(*this);
    Steps::prepareInterface(*this);
    loadAnimation(*this);
    Reports::catCollector(*this);
    decideProgressSystem(*this);

    setUpScript(*this);

    Steps::prepareIdLookup(*this);
    Steps::buildInventoryBar(*this);
    Steps::placeCameraAtStart(*this);
    debugPlaneContainer = scene().create("Debug Plane Container", object());
    levelExtras = scene().find("LevelExtraStaticNOGI");
    initWalkthrough();
    chooseGameMode(*this);
    startArMode();
    playMusic(*this);
    Steps::preparePanels(*this);
    findScenery(*this);
    Steps::applyQuality(*this);

    // Follows the setup of the elements and the inventory bar, so the loaded progress is applied
    // to a level that is already built.
    continueWhereLeft(*this);
    Steps::fadeIn(*this);
}

}  // namespace tambrel

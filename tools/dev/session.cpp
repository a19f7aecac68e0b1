/*
 * Runs the game one frame at a time on behalf of the tools. `start` and `startFrom` set up fresh
 * folders and `reopen` keeps the present ones; all three end in `launch`, which builds a new
 * runtime and steps until the hub or level is there. Everything that waits goes through `step`,
 * which runs a frame, throws what the game logged and updates the timers of how long the camera
 * and the scene have been still. `settle` and the questions about rest rely on those timers, so
 * they mean something only if frames are run by `step`.
 */
#include "dev/session.h"

#include <thread>
#include <utility>

#include "app/game.h"
#include "engine/core/files.h"
#include "engine/math/random.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "hub/load_screen.h"

namespace tambrel::dev {
namespace {

// In seconds of game time. `settle` returns without an error once they have passed.
constexpr float LONGEST_SETTLING = 10;
// A camera is at rest once it has been slower than this, in units or radians a second, for `REST_TIME`.
constexpr float RESTING_SPEED_IN_ORBIT = 0.06f;
constexpr float RESTING_SPEED_IN_CLOSE_UP = 0.012f;
// It has to be exceeded: with frames of 1/60 s, eight still ones make 0.133 s and the ninth brings
// rest.
constexpr float REST_TIME = 0.14f;
// The session gives the game no feedback service, so a card sent from the form cannot go, and the game
// rightly says so on the screen and in the log.
constexpr std::string_view UNSENT_FEEDBACK = "request failed with '400' error code";

// Matches from the last name upwards: "left/dial" needs an object "dial" whose direct parent is
// "left". Each name may be given with or without its tag. Running out of parents before the path
// ends is a mismatch.
bool answersTo(const Object* object, std::string_view path) {
    if (!object) return false;
    const std::size_t slash = path.rfind('/');
    if (slash == path.npos) return untaggedName(*object) == path || object->name == path;
    return answersTo(object, path.substr(slash + 1)) && answersTo(object->parent(), path.substr(0, slash));
}

std::string namesLike(const Level& level, std::string_view name) {
    constexpr std::size_t SHARED_START = 4;
    std::string names;
    for (const Element* element : level.elements) {
        // Suggests elements that begin with the same four characters, so a mistaken "dial_9" lists
        // those that start with "dial". Nothing more is added once the list has reached 200
        // characters.
        if (element->name().starts_with(name.substr(0, SHARED_START)) && names.size() < 200)
            names += (names.empty() ? "; there are " : ", ") + std::string(element->untaggedName());
    }
    return names;
}

}  // namespace

Session::Session(SessionOptions options)
    : options_(std::move(options)), listener_([this](const LogMessage& message) {
          // Anything above a plain log message is collected here and thrown later by
          // `throwProblems`, outside the game's own call. The feedback message must match exactly,
          // while the tolerated error may be any part of the text.
          const bool isTolerated =
              message.text == UNSENT_FEEDBACK ||
              (options_.toleratedError && message.text.find(*options_.toleratedError) != std::string::npos);
          if (message.type != LogType::Log && !isTolerated)
              problems_ += "\n  " + std::string(nameOf(message.type)) + ": " + message.text;
      }) {
    Application::setEditor(true);
}

// The runtime ends first, while the folders it may still write to exist, since members are
// destroyed only after this body.
Session::~Session() {
    runtime_.reset();
    resetGame();
}

void Session::start(const std::function<void(PlayerSave&)>& prepare, LevelParams arrival) {
    moveToNewFolders();
    const bool isLevel = options_.levelId != LevelOrder::MENU_LEVEL_ID;
    // A hub without `prepare` begins with no save at all, as for a new player. A level gets a save
    // with the tutorial behind it.
    if (isLevel || prepare) {
        resetGame();
        PlayerSave::init();
        PlayerSave& save = *PlayerSave::current;
        save.settings.kidsMode = options_.kids;
        save.settings.qualityLevel = options_.quality;
        save.settings.askedForRating = isLevel;
        save.progress.finishedTutorial = isLevel;
        // Comes after the defaults so that it can override them, and before the flush so that its
        // changes reach the file.
        if (prepare) prepare(save);
        PlayerSave::flush();
    }
    launch(arrival);
}

// Keeps the folders, so the game finds what it saved itself before it quit.
void Session::reopen() {
    runtime_->quit();
    launch();
}

void Session::startFrom(const SavedFiles& files) {
    moveToNewFolders();
    for (const auto& [name, bytes] : files)
        Files::replace(Folders::current().data / name, bytes, Files::Sync::No);
    launch();
}

void Session::moveToNewFolders() {
    // The runtime goes before the folders it uses. Seeding anew gives runs with the same options
    // the same random numbers.
    runtime_.reset();
    folders_.reset();
    folders_.emplace();
    problems_.clear();
    Random::seed(options_.seed);
}

void Session::launch(LevelParams arrival) {
    runtime_.reset();
    resetGame();
    if (options_.window) {
        runtime_.emplace(*options_.window);
    } else {
        runtime_.emplace(options_.size);
    }
    Application::setSystemLanguage(options_.language);
    prepareGame();

    if (options_.levelId == LevelOrder::MENU_LEVEL_ID) {
        Level::levelParams = arrival;
        Scenes::load(FIRST_SCENE);
    } else {
        // `arrival` matters only for the hub; a level is entered as if chosen from the menu.
        Level::levelParams.runFromMenu = true;
        Level::loadLevel(options_.levelId);
    }
    Scenes::endFrame();
    throwProblems();
    step();
    if (options_.staysInBoot) {
        holdBoot();
    } else {
        awaitHub();
    }
}

// The boot scene loads the hub in the background, which takes real time however fast the frames run.
void Session::awaitHub() {
    while (Scenes::current()->name() == FIRST_SCENE) {
        std::this_thread::sleep_for(std::chrono::duration<float>(frameTime()));
        step();
    }
    // The new scene's level may not have started yet, in which case one more frame starts it.
    if (!findLevel()) step();
}

// A hub that is read shows as ready for a frame before it takes over, and the boot asks for it in its first.
void Session::holdBoot() {
    const LoadScreen* boot = Scenes::current()->firstLive<LoadScreen>();
    if (!boot || !boot->load()) throw std::runtime_error("the game did not begin with the boot");
    // Has to be set before the load is ready, or the hub would replace the boot scene.
    boot->load()->allowSceneActivation = false;
    while (boot->load()->progress < SceneLoad::READY) {
        std::this_thread::sleep_for(std::chrono::duration<float>(frameTime()));
        step();
    }
}

// Homes are noted before the frame, because that frame may start the level and move things.
// Problems are thrown before the timers and `afterFrame`, which thus never see a frame that
// failed.
void Session::step() {
    noteHomes();
    runtime_->step(frameTime());
    throwProblems();
    watchCamera();
    watchMotion();
    if (afterFrame) afterFrame();
}

void Session::wait(float seconds) {
    // Rounds up to whole frames: 0.04 s at 1/60 s a frame takes three.
    for (float waited = 0; waited < seconds; waited += frameTime()) step();
}

void Session::settle() {
    if (options_.staysInBoot) return;
    for (float waited = 0; waited < LONGEST_SETTLING; waited += frameTime()) {
        step();
        // The camera may still count as resting from before a touch that was just made, so at
        // least `REST_TIME` must pass here as well.
        if (waited > REST_TIME && findLevel() && level().acceptsInput() && isCameraAtRest()) return;
    }
}

Level* Session::findLevel() const {
    Level* level = Scenes::current() ? Scenes::current()->firstLive<Level>() : nullptr;
    return level && level->hasStarted ? level : nullptr;
}

Level& Session::level() const {
    if (Level* level = findLevel()) return *level;
    throw std::runtime_error("no level is running");
}

// Repeats before each frame until the level has started, so the last layout before the start is
// what stays.
void Session::noteHomes() {
    const Level* level = Scenes::current()->firstLive<Level>();
    if (!level || level->hasStarted) return;
    homes_.clear();
    level->levelGO->walk([&](const Object& object) {
        homes_[&object] = {object.parent(), object.localPosition()};
    });
}

Vec3 Session::homeOf(const Element& element) const {
    // Uses the parent of that time but its present transform, so the home moves along with the
    // parent. An object that did not exist before the start makes `at` throw.
    const auto& [parent, position] = homes_.at(element.object());
    return parent->transformPoint(position);
}

void Session::watchCamera() {
    const Level* level = findLevel();
    if (!level) return;

    const Pose pose = level->sceneCamera->object()->pose();
    const float moved = glm::distance(pose.position, cameraPose_.position);
    // The distance between the two forward directions nearly equals the angle in radians when it
    // is small. In orbit at 1/60 s a frame, the limit is 0.06 / 60 = 0.001 for each frame.
    const float turned = glm::distance(pose.rotation * FORWARD, cameraPose_.rotation * FORWARD);
    const float limit = level->cameraZoomed ? RESTING_SPEED_IN_CLOSE_UP : RESTING_SPEED_IN_ORBIT;
    cameraRest_ = std::max(moved, turned) < limit * frameTime() ? cameraRest_ + frameTime() : 0;
    cameraPose_ = pose;
}

bool Session::isCameraAtRest() const {
    return cameraRest_ > REST_TIME;
}

void Session::watchMotion() {
    const Level* level = findLevel();
    if (!level) return;
    // Poses are matched to elements by index, so they are useless for another level or a list of
    // another length.
    if (level != watchedLevel_ || poses_.size() != level->elements.size()) {
        watchedLevel_ = level;
        poses_.assign(level->elements.size(), {-1, 0.0f});
    }

    bool isStill = true;
    for (std::size_t i = 0; i < poses_.size(); ++i) {
        AnimatedElement* animated = level->elements[i]->animated();
        if (!animated) continue;
        const std::pair pose{animated->split, animated->current};
        // Plays with no frame to stop at, and would keep the scene from ever resting if it
        // counted.
        const bool isEndless = animated->playing && animated->stopTarget < 0;
        // What plays but stays put, such as an element that a script sets playing every frame at its end or
        // past it, is at rest unless it waits for its delay.
        const bool isBusy =
            !isEndless && (pose != poses_[i] || (animated->playing && animated->playDelay > 0));
        isStill = isStill && !isBusy;
        poses_[i] = pose;
    }
    // A bare timer moves nothing.
    for (const ZelmTween::SharedTween& shared : level->twPlayer.tweens) {
        // Repeating tweens are passed over too, since they never finish. `typeid` of the
        // dereferenced tween gives its actual type, so only the base class itself counts as a bare
        // timer.
        const ZelmTween::Tween& tween = *shared;
        isStill = isStill && (tween.repeats() || typeid(tween) == typeid(ZelmTween::Tween));
    }
    sceneRest_ = isStill ? sceneRest_ + frameTime() : 0;

    // A close-up's camera may ride on something that turns for ever. The scene camera chases it a little way
    // behind, and the picture holds still once that lag does.
    const Element* view = level->currentZoomCamera;
    const Pose pose = level->sceneCamera->object()->pose();
    const Pose lag = view ? Pose{pose.position - view->position(),
                                 pose.rotation * glm::inverse(view->object()->rotation())}
                          : Pose{};
    // Measures the change of the lag since the last frame, not its size: a camera that trails by a
    // steady 0.2 units has no drift.
    const float drift = std::max(glm::distance(lag.position, followingLag_.position),
                                 glm::distance(lag.rotation * FORWARD, followingLag_.rotation * FORWARD));
    followingRest_ =
        view && drift < RESTING_SPEED_IN_CLOSE_UP * frameTime() ? followingRest_ + frameTime() : 0;
    followingLag_ = lag;
}

bool Session::isSceneAtRest() const {
    return (isCameraAtRest() || followingRest_ > REST_TIME) && sceneRest_ > REST_TIME;
}

Bitmap Session::photograph() const {
    Camera& camera = *level().sceneCamera;
    // Renders anew, so the picture shows the present state even if the game has not drawn since.
    camera.render();
    return camera.targetTexture->read();
}

void Session::throwProblems() {
    // Empties the list while throwing, so a caller that catches this does not get the same
    // messages again at the next step.
    if (!problems_.empty()) throw std::runtime_error("the game logged" + std::exchange(problems_, {}));
}

SavedFiles savedFiles(const std::filesystem::path& folder) {
    SavedFiles files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Keyed by the bare file name, which `startFrom` joins to the new data folder. Subfolders
        // are left out, and a file that cannot be read throws.
        if (entry.is_regular_file()) files[entry.path().filename()] = Files::read(entry).value();
    }
    return files;
}

std::size_t takesIn(const Level& level) {
    return level.collectedCats.size() + level.collectedCollectables.size() + level.takenItems.size();
}

Element& elementNamed(const Level& level, std::string_view name) {
    Element* found = nullptr;
    for (Element* element : level.elements) {
        if (!answersTo(element->object(), name)) continue;
        // The search does not stop at the first match, because a second one makes the name
        // ambiguous and must be reported.
        if (found) {
            throw std::runtime_error("'" + std::string(name) + "' may be " + found->object()->path() +
                                     " or " + element->object()->path() + "; name it as 'parent/name'");
        }
        found = element;
    }
    if (!found)
        throw std::runtime_error("no element is named '" + std::string(name) + "'" + namesLike(level, name));
    return *found;
}

// Yaw is in degrees and half a turn away from the orbit's angle: an orbit angle of pi is yaw 0.
// `orbitOfYaw` is the way back.
float yawOfOrbit(float angle) {
    return deltaAngle(180, angle * RAD_TO_DEG);
}

float orbitOfYaw(float yaw) {
    return deltaAngle(180, yaw) * DEG_TO_RAD;
}

}  // namespace tambrel::dev

/*
 * Runs a level's Lua play-through against a session, and finds starting points for other tools
 * along it. `play` chooses the script, packs the options into a value and gives `runLua` the
 * functions of a `Driver`, through which the script starts, steps, touches and reads the game.
 * When pictures are wanted, the `Driver` takes them from `session.afterFrame`, once the scene has
 * come to rest. `playUntil` needs that same hook to stop a run, so it plays without pictures, and
 * `findCheckpoints` builds on it to collect saves.
 */
#include "dev/play.h"

#include <charconv>
#include <cstring>
#include <numeric>

#include "dev/lua_bridge.h"
#include "dev/readers.h"
#include "engine/core/files.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "level/hints/recording.h"

namespace tambrel::dev {
namespace {

namespace fs = std::filesystem;

// In seconds. Some scenes never rest, such as one with a hint's hand pointing the way.
constexpr float LONGEST_WAIT_FOR_REST = 6;

std::map<int, fs::path> findScripts() {
    constexpr std::string_view PREFIX = "level";
    std::map<int, fs::path> scripts;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(PLAYTHROUGH_DIR)) {
        const fs::path& path = entry.path();
        const std::string stem = path.stem();
        if (path.extension() != ".lua" || !stem.starts_with(PREFIX)) continue;
        int id = 0;
        const char* end = stem.data() + stem.size();
        // The rest of the name must be a number to its end: "level12" gives 12, while "level12b"
        // is passed over. Should two folders hold the same id, the one found later takes its
        // place.
        if (std::from_chars(stem.data() + PREFIX.size(), end, id).ptr == end) scripts[id] = path;
    }
    return scripts;
}

fs::path scriptOf(int levelId) {
    const auto scripts = findScripts();
    if (scripts.contains(levelId)) return scripts.at(levelId);
    throw std::runtime_error("there is no play-through " PLAYTHROUGH_DIR "/<theme>/level" +
                             std::to_string(levelId) + ".lua");
}

Vec2 pointOf(const Value& point) {
    return {point.at("x").get<float>(), point.at("y").get<float>()};
}

// A list of ids, or how many from 1 up.
std::vector<int> idsOf(const Value& ids) {
    if (ids.is_array()) return ids;
    // The number 3 gives 1, 2 and 3. Whatever is neither list nor number, a null for instance,
    // gives no ids.
    std::vector<int> counted(ids.is_number() ? ids.get<std::size_t>() : 0);
    std::iota(counted.begin(), counted.end(), 1);
    return counted;
}

// Carries the fields of a script's save over into `save`. A field that it does not know throws, so
// a misspelt one stops the run instead of quietly having no effect.
void fillSave(PlayerSave& save, const Value& wanted) {
    const std::map<std::string, bool*> flags{{"kidsMode", &save.settings.kidsMode},
                                             {"askedForRating", &save.settings.askedForRating},
                                             {"finishedTutorial", &save.progress.finishedTutorial},
                                             {"levelSelectIntro", &save.progress.levelSelectIntro},
                                             {"shownSwipeTutorial", &save.progress.shownSwipeTutorial},
                                             {"secredLevelUnlocked", &save.progress.secredLevelUnlocked}};
    for (const auto& [field, value] : wanted.items()) {
        if (flags.contains(field)) {
            *flags.at(field) = value;
        } else if (field == "lastPlayedLevel") {
            save.progress.lastPlayedLevel = value;
        } else if (field == "unlockAll") {
            save.progress.useProgressSystem =
                value ? ProgressSystemCheck::UnlockAll : ProgressSystemCheck::Use;
        } else if (field == "levels") {
            // Each level is copied because `[]` adds a null for a field that is absent, which a
            // constant value does not allow. `idsOf` then reads that null as none, so "cats" and
            // "postcards" may be left out, while "id" may not.
            for (Value level : value) {
                save.progress.levels.push_back({.id = level.at("id"),
                                                .cats = idsOf(level["cats"]),
                                                .secrets = idsOf(level["postcards"]),
                                                .version = level.value("version", 1)});
            }
        } else if (field == "newContent") {
            const fs::path picture = Folders::current().content / (value.get<std::string>() + ".png");
            // `value()` throws if the picture could not be read.
            save.settings.newContentBanner = {std::numeric_limits<int>::max(), Files::read(picture).value()};
        } else if (field != "ending") {
            throw std::runtime_error("a save has no '" + field + "'");
        }
    }
}

// The driver's hands and eyes. The verbs, in content/playthroughs/lib, are made of these and the readers.
class Driver {
public:
    Driver(Session& session, const PlayOptions& options) : session_(session), options_(options) {
        // Without `onShot` the hook stays as the caller set it, which `playUntil` depends on.
        if (options.onShot) {
            session.afterFrame = [this] {
                shootViews();
                shootWhenAtRest();
            };
        }
    }
    // The hook must not outlive what it captures: this driver, or the local variables of
    // `playUntil`.
    ~Driver() { session_.afterFrame = {}; }

    // Adds the driver's functions to those of `readers`. Many capture `this`, so the module must
    // not be called once the driver is gone.
    NativeModule module() {
        NativeModule native = readers(session_);
        // Wraps a function that has nothing to tell, so that the script gets a null. `act` is
        // captured by copy, since the wrapper is called long after this method has returned.
        const auto action = [&](const char* name, auto act) {
            native[name] = [act](Value& in) { return act(in), Value(); };
        };
        action("start", [this](Value& in) { start(in[0]); });
        action("reopen", [this](Value&) {
            // Pictures still waiting belong to the game as it is before it reopens.
            flushShots();
            session_.reopen();
        });
        action("frame", [this](Value&) { session_.step(); });

        action("down", [this](Value& in) { touch<InputEvents::FingerDown>(in); });
        action("move", [this](Value& in) { touch<InputEvents::FingerMove>(in); });
        action("up", [this](Value& in) { touch<InputEvents::FingerUp>(in); });
        action("type", [](Value& in) { Input::queue(InputEvents::Text{in[0]}); });
        action("backKeyDown", [](Value&) { Input::queue(InputEvents::KeyDown{Key::Escape}); });
        action("backKeyUp", [](Value&) { Input::queue(InputEvents::KeyUp{Key::Escape}); });

        action("startRecording", [this](Value& in) { session_.level().startRecording(in[0]); });
        action("endRecording", [this](Value&) { session_.level().endRecording(Folders::current().content); });
        action("copyHint", [this](Value& in) {
            fs::copy(hintFile(in[0]), hintFile(in[1]), fs::copy_options::overwrite_existing);
        });
        // Any picture taken since the last touch, of a view for instance, makes this one needless.
        action("shotIfTouched", [this](Value& in) {
            if (isTouchedSinceShot_) shootAtRest(in[0]);
        });
        action("shotAtRest", [this](Value& in) { shootAtRest(in[0]); });

        // Waiting comes before aiming, since it steps the game, and a point found earlier might no
        // longer fit what is on the screen.
        native["aim"] = [this](Value& in) {
            awaitShots();
            return aimAtElement(in[0], in[1]);
        };
        native["aimAtControl"] = [this](Value& in) {
            awaitShots();
            return remember(aimAt(controlNamed(in[0], in[1].is_null() ? "" : in[1])));
        };
        native["scriptOf"] = [](Value& in) { return scriptOf(in[0]).string(); };
        // Taken at once, at rest or not. The script gets a path only when the run is verbose and
        // has a folder for pictures.
        native["shot"] = [this](Value& in) {
            shoot(in[0]);
            return options_.verbose ? writePicture(in[0], session_.runtime().screenshot()) : Value();
        };
        native["failurePicture"] = [this](Value& in) { return writeFailurePicture(in[0]); };
        return native;
    }

    /// Takes the pictures that still wait for the scene to come to rest.
    void finish() { awaitShots(); }

private:
    void start(const Value& save) {
        // What waits is pictured while the old game is still there. The aim and the finger are
        // then forgotten, or a failure picture could mark them on the new game.
        flushShots();
        lastAim_ = {};
        finger_.reset();
        isFingerDown_ = false;
        if (save.is_null()) return session_.start();

        // The ending concerns how the session starts and not what the save holds, so it is read
        // here and `fillSave` lets it pass.
        const bool ending = save.is_object() && save.value("ending", false);
        session_.start([&](PlayerSave& fresh) { fillSave(fresh, save); },
                       {.levelSelectFromLevel = ending, .ending = ending});
    }

    fs::path hintFile(const std::string& quest) const {
        return getWalkthroughAssetPath(session_.level().levelId, quest, Folders::current().content);
    }

    // Queues one event of a finger, 0 unless the script names another. Pictures that still wait
    // are taken first, so that they show the scene before the touch.
    template <class Event>
    void touch(Value& in) {
        // Only a new touch waits for rest; a move or a lift would otherwise get extra frames in
        // the middle of its gesture. It has to come before `isFingerDown_` is set, because
        // `awaitShots` returns at once while a finger is down.
        if constexpr (std::is_same_v<Event, InputEvents::FingerDown>) awaitShots();
        flushShots();
        finger_ = pointOf(in[0]);
        isFingerDown_ = !std::is_same_v<Event, InputEvents::FingerUp>;
        isTouchedSinceShot_ = true;
        Input::queue(Event{*finger_, in[1].is_null() ? 0 : in[1].get<int>()});
    }

    // Looks for a point at which to touch an element, from the current view or, with "camera" or
    // "yaw", from another standpoint. A "yaw" needs a "height" beside it, or `at` throws.
    Value aimAtElement(const std::string& name, const Value& how) {
        Level& level = session_.level();
        std::optional<Standpoint> elsewhere;
        if (how.contains("camera"))
            elsewhere.emplace(level, elementNamed(level, how["camera"].get<std::string>()));
        if (how.contains("yaw"))
            elsewhere.emplace(level, orbitOfYaw(how["yaw"]), how.at("height").get<float>());

        // Keeping clear of the interface is asked for only in a close-up that is seen from the
        // game's own view.
        AimWish wish{.isClearOfInterface = !elsewhere && level.currentZoomCamera};
        if (how.contains("near")) wish.near = pointOf(how["near"]);
        if (how.contains("farFrom")) wish.farFrom = pointOf(how["farFrom"]);
        Aim aim = aimAt(level, elementNamed(level, name), wish);
        // A point found from elsewhere does not belong to the picture on the screen, so it goes to
        // the script but not into `lastAim_` and `finger_`, which the failure picture draws.
        return elsewhere ? valueOf(aim) : remember(std::move(aim));
    }

    static Value valueOf(const Aim& aim) {
        return {{"point", aim.point ? Value{{"x", aim.point->x}, {"y", aim.point->y}} : Value()},
                {"refusal", aim.refusal},
                {"pickable", aim.isPickable},
                {"seen", aim.isSeen}};
    }

    Value remember(Aim aim) {
        lastAim_ = std::move(aim);
        // An aim without a point clears the finger too, so a failure picture then shows the probes
        // without a ring.
        finger_ = lastAim_.point;
        return valueOf(lastAim_);
    }

    Value writePicture(const std::string& name, Bitmap picture) const {
        if (options_.pictureFolder.empty()) return {};
        const fs::path path = options_.pictureFolder / (name + ".png");
        writePng(path, std::move(picture));
        return path.string();
    }

    Value writeFailurePicture(const std::string& name) {
        if (options_.pictureFolder.empty() || !session_.findLevel()) return {};
        Bitmap picture = session_.runtime().screenshot();
        // The probes are drawn only if the last aim found no point, which is when they explain
        // something.
        markAim(picture, lastAim_.point ? std::span<Probe>{} : lastAim_.probes, finger_);
        return writePicture(name, std::move(picture));
    }

    void shoot(std::string label) {
        // Lowered even when no one takes pictures, since `shotIfTouched` asks only about touches
        // after the latest shot.
        isTouchedSinceShot_ = false;
        if (options_.onShot) options_.onShot({std::move(label), session_.runtime().screenshot()});
    }

    // A view is left in the frame in which another becomes current, before the camera has got anywhere. It is
    // reached once the camera has arrived and what the last step set moving has stopped, or when a touch
    // comes first.
    void shootViews() {
        const Level* level = session_.findLevel();
        const Element* camera = level ? level->currentZoomCamera : nullptr;
        const std::string view{camera ? camera->untaggedName() : ""};
        if (view != view_) {
            // A view whose camera had come to rest, but not the scene, gets its picture late, in
            // the frame of the change. One that never got that far gives no picture, and neither
            // does the empty name before the first close-up, for which both flags are false.
            if (!isViewShot_ && hasViewRested_) shoot(view_ + " reached (still moving)");
            if (isViewShot_ || hasViewRested_) shoot(view_ + " left");
            view_ = view;
            // Both flags speak of the current view alone and start anew with each.
            isViewShot_ = hasViewRested_ = false;
        } else if (isViewAwaited() && level->acceptsInput() && level->hasArrivedAtZoom()) {
            // A view that is left before the scene rests, such as a cut-scene, is still pictured as it was.
            hasViewRested_ = hasViewRested_ || session_.isCameraAtRest();
            // A touch that comes before the scene is still also settles the picture. `level`
            // cannot be null here: the view has a name and is unchanged, so its camera was found
            // through a level just now.
            if (session_.isSceneAtRest() || level->eventDown) {
                shoot(view_ + " reached");
                isViewShot_ = true;
            }
        }
    }

    bool isViewAwaited() const { return !view_.empty() && !isViewShot_; }

    void shootAtRest(std::string label) {
        if (options_.onShot) awaitedShots_.push_back(std::move(label));
    }

    // Runs after each frame, and takes all the waiting pictures in the first one in which the
    // level accepts input and nothing moves.
    void shootWhenAtRest() {
        const Level* level = session_.findLevel();
        if (awaitedShots_.empty() || !level || !level->acceptsInput() || !session_.isSceneAtRest()) return;
        flushShots();
    }

    void flushShots() {
        // The list is emptied before the first picture is taken, so no label is used twice, even
        // if `onShot` throws halfway.
        for (std::string& label : std::exchange(awaitedShots_, {})) shoot(std::move(label));
    }

    // The pictures that wait for the scene to come to rest are taken before the next touch begins, which
    // waits for them as a player would look before touching. A gesture under way is not held up, and a
    // scene that a dialog or the fader covers is taken as it is.
    void awaitShots() {
        if (!options_.onShot || isFingerDown_) return;
        const auto isAwaited = [this] {
            const Level* level = session_.findLevel();
            return level && level->acceptsInput() && (!awaitedShots_.empty() || isViewAwaited());
        };
        // Each step runs the hook, which takes the pictures as soon as the scene allows; that is
        // what ends the wait early. The time is the game's and not the clock's, so the limit comes
        // after the same number of frames on a slow machine.
        for (float waited = 0; isAwaited(); waited += session_.frameTime()) {
            if (waited >= LONGEST_WAIT_FOR_REST) {
                for (std::string& label : awaitedShots_) label += " (still moving)";
                // If the camera has not arrived yet, the view stays awaited, and `shootViews` can
                // still picture it later.
                if (isViewAwaited() && session_.level().hasArrivedAtZoom()) {
                    shoot(view_ + " reached (still moving)");
                    isViewShot_ = true;
                }
                break;
            }
            session_.step();
        }
        // Takes what the loop has left: labels marked as still moving, or those of a scene that
        // accepts no input.
        flushShots();
    }

    Session& session_;
    // Held by reference, so the options must outlive the driver.
    const PlayOptions& options_;
    Aim lastAim_;
    // Where the last touch event went or the last remembered aim pointed, whichever came later.
    std::optional<Vec2> finger_;
    bool isFingerDown_ = false;
    std::string view_;
    std::vector<std::string> awaitedShots_;
    bool isViewShot_ = false;
    // Whether the camera has been at rest in this view, though other things may still have been
    // moving.
    bool hasViewRested_ = false;
    bool isTouchedSinceShot_ = false;
};

// Gives the hub's starting points, made from saves written out here, because `findCheckpoints`
// collects none from its play-through. The session is started once for each, and its files are
// then read.
std::vector<SavedFiles> hubSaves(Session& session) {
    constexpr std::array SAVES{
        R"({})",
        R"({"finishedTutorial": true, "lastPlayedLevel": 8, "levels": [{"id": 8, "cats": 10, "postcards": 3}]})",
        R"({"finishedTutorial": true, "levelSelectIntro": true, "unlockAll": true, "secredLevelUnlocked": true})",
        R"({"finishedTutorial": true, "levelSelectIntro": true, "kidsMode": true})",
    };
    std::vector<SavedFiles> saves;
    for (const char* wanted : SAVES) {
        session.start([&](PlayerSave& save) { fillSave(save, Value::parse(wanted)); });
        saves.push_back(savedFiles());
    }
    return saves;
}

}  // namespace

std::string play(Session& session, const PlayOptions& options) {
    const SessionOptions& game = session.options();
    const fs::path script = options.script.empty() ? scriptOf(game.levelId) : options.script;
    const Value run{{"script", script.string()},
                    {"name", script.stem().string()},
                    {"levelId", game.levelId},
                    {"kids", game.kids},
                    {"seed", game.seed},
                    {"fps", game.fps},
                    {"resume", options.resume},
                    {"hints", options.hints},
                    {"record", options.record},
                    {"cases", options.cases ? Value(*options.cases) : Value()},
                    {"continues", options.continues},
                    {"levels", options.levels ? Value(*options.levels) : Value()},
                    {"verbose", options.verbose}};
    Driver driver(session, options);
    std::string outcome = runLua(PLAYTHROUGH_DIR, "lib.run", driver.module(), run);
    // The last pictures may still wait for rest when the script ends. After an error this is not
    // reached, and only the destructor runs.
    driver.finish();
    return outcome;
}

fs::path journeyScript(bool skipping) {
    return skipping ? PLAYTHROUGH_DIR "/journey_skipping.lua" : PLAYTHROUGH_DIR "/journey.lua";
}

// Plays the level's own script until `isFarEnough` says yes after some frame, and leaves the
// session at that frame for the caller to go on from. If it never does, the whole script is
// played.
void playUntil(Session& session, const std::function<bool()>& isFarEnough) {
    bool isStopped = false;
    session.afterFrame = [&] {
        // After the first yes the question is not asked again, and every further frame throws once
        // more, so a script that catches the error cannot play on.
        isStopped = isStopped || isFarEnough();
        if (isStopped) throw std::runtime_error("far enough");
    };
    try {
        play(session, {});
    } catch (const std::runtime_error&) {
        // The flag tells the wanted stop from a real failure, whatever the text has become on its
        // way through Lua.
        if (!isStopped) throw;
    }
}

// Plays the script to its end, since the condition is never true, counting frames and saving
// whenever the number of takes changes.
Checkpoints findCheckpoints(Session& session) {
    const bool isHub = session.options().levelId == LevelOrder::MENU_LEVEL_ID;
    Checkpoints checkpoints;
    std::optional<std::size_t> savedTakes;
    playUntil(session, [&] {
        ++checkpoints.frameCount;
        // `savedTakes` starts out empty, which differs from any number, so the first frame with a
        // level is saved even at 0 takes. Frames with 0, 0, 1, 1 and 2 takes give three saves.
        if (Level* level = session.findLevel(); level && !isHub && savedTakes != takesIn(*level)) {
            savedTakes = takesIn(*level);
            // The progress has to be saved before `savedFiles` is called, so that the checkpoint
            // includes it.
            level->saveProgressBase();
            checkpoints.saves.push_back(savedFiles());
        }
        return false;
    });
    if (isHub) checkpoints.saves = hubSaves(session);
    return checkpoints;
}

std::vector<int> playableLevels() {
    std::vector<int> ids;
    // The map is ordered by id, so the levels come out ascending.
    for (const auto& [id, script] : findScripts()) ids.push_back(id);
    return ids;
}

// Every scene carries the catalogue in its shared references. The hub's is read from the file as it lies, in
// the way that `SceneFile` documents, since building the scene would take a running engine.
std::vector<int> catalogueScenes() {
    const fs::path path = Scenes::fileOf("Level" + std::to_string(LevelOrder::MENU_LEVEL_ID));
    const std::optional<Bytes> read = Files::read(path);
    if (!read) throw std::runtime_error("there is no " + path.string() + ": bake the content first");
    const Bytes& glb = *read;
    constexpr std::size_t JSON_CHUNK = 20;
    std::uint32_t length = 0;
    // A GLB file has a header of 12 bytes, then the length and the type of its first chunk, 4
    // bytes each, and the JSON from byte 20 on. In a file shorter than that nothing is read, the
    // length stays 0 and the next check throws.
    if (glb.size() > JSON_CHUNK) std::memcpy(&length, glb.data() + JSON_CHUNK - 8, sizeof length);
    if (glb.size() < JSON_CHUNK + length) throw std::runtime_error("the hub's scene is cut short");
    const Value file = Value::parse(asText(glb).substr(JSON_CHUNK, length));

    for (const Value& node : file.at("nodes")) {
        // A node without extras or components yields an empty list and is passed over.
        for (const Value& component :
             node.value("extras", Value::object()).value("components", Value::array())) {
            if (component.value("type", "") != "LevelShared") continue;
            const Value& order = component.at("levelOrder");
            // The order is the menu, the packs as they are listed, and the secret level last. The
            // first `LevelShared` that is found settles the result.
            std::vector<int> ids{order.at("menu").at("id").get<int>()};
            for (const Value& pack : order.at("packs")) {
                for (const Value& entry : pack.at("levels")) {
                    // Places in a pack that have no level carry this id and are left out.
                    if (entry.at("id") != LevelOrder::MISSING_LEVEL_ID) ids.push_back(entry.at("id"));
                }
            }
            ids.push_back(order.at("secret").at("id"));
            return ids;
        }
    }
    throw std::runtime_error("the hub's scene holds no catalogue");
}

}  // namespace tambrel::dev

/*
 * Keeps the running scene and swaps it for another at the end of a frame. A load has two halves: a
 * future yields a Build, perhaps read on another thread, and calling that Build fills a new scene
 * inside endFrame(). load() and loadInBackground() only leave a request, and endFrame() carries it
 * out. No lock guards the state below, so these functions belong to one thread.
 */
#include "engine/scene/scenes.h"

#include <malloc.h>

#include <future>

#include "engine/core/files.h"
#include "engine/core/folders.h"
#include "engine/core/log.h"
#include "engine/scene/scene_file.h"

namespace tambrel::Scenes {
namespace {

using Build = std::function<void(Scene&)>;

struct Request {
    std::string name;
    std::future<Build> build;
    /// At the end of the frame it was asked in, rather than in the background.
    bool atOnce = false;
    std::function<void()> onFailure;
    std::shared_ptr<SceneLoad> load = std::make_shared<SceneLoad>();
};

struct Reading {
    std::string name;
    std::future<Build> build;
};

std::unique_ptr<Scene> running;
// At most one load is pending, and a new request takes the place of the old.
std::optional<Request> request;
std::optional<Reading> ahead;
std::map<std::string, Build, std::less<>> definitions;

Build read(const std::filesystem::path& path) {
    auto bytes = Files::read(path);
    if (!bytes) throw std::runtime_error("there is no file " + path.string());
    // The file is held by a shared_ptr because a std::function must be copyable and a SceneFile
    // can only be moved.
    return [file = std::make_shared<SceneFile>(std::move(*bytes))](Scene& scene) {
        file->build(scene, componentTypes());
    };
}

std::future<Build> buildOf(const std::string& name, std::launch when) {
    // What was read ahead serves one load and is then forgotten. If the reading is still going on,
    // the future simply becomes ready later.
    if (ahead && ahead->name == name) {
        std::future<Build> build = std::move(ahead->build);
        ahead.reset();
        return build;
    }
    const auto defined = definitions.find(name);
    // The path is worked out here, on the calling thread; only the reading may happen elsewhere. A
    // definition goes before a file of the same name.
    return defined == definitions.end() ? std::async(when, read, fileOf(name))
                                        : std::async(when, [build = defined->second] { return build; });
}

std::shared_ptr<SceneLoad> ask(std::string name, std::launch when, std::function<void()> onFailure = {}) {
    std::future<Build> build = buildOf(name, when);
    // Replacing a request whose reading still runs in the background waits for it, since a future
    // from std::async blocks when destroyed.
    return request
        .emplace(
            Request{std::move(name), std::move(build), when == std::launch::deferred, std::move(onFailure)})
        .load;
}

// The next scene is built whole before the current one ends, so that a failure costs nothing.
void replaceScene(Request due) {
    auto next = std::make_unique<Scene>(due.name);
    due.load->isDone = true;
    try {
        // A deferred reading runs inside get(), which also rethrows whatever the reading threw.
        due.build.get()(*next);
    } catch (const std::exception& failure) {
        due.load->failed = true;
        Log::error("Cannot load the scene '" + due.name + "': " + failure.what());
        // The request was taken out before this call, so onFailure may ask for another scene.
        if (due.onFailure) due.onFailure();
        return;
    }
    // While the old scene says its farewells, current() is already null.
    running.reset();
    running = std::move(next);
    // The old scene's blocks would stay with the heap, under the next load's peak.
    malloc_trim(0);
    // Beginning comes last, so that behaviours waking up find their own scene in current().
    running->begin();
}

}  // namespace

Scene* current() {
    return running.get();
}

std::filesystem::path fileOf(std::string_view name) {
    return Folders::current().content / "scenes" / (std::string(name) + ".glb");
}

bool exists(std::string_view name) {
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code ignored;
    return definitions.contains(name) || std::filesystem::exists(fileOf(name), ignored);
}

void load(std::string name, std::function<void()> onFailure) {
    ask(std::move(name), std::launch::deferred, std::move(onFailure));
}

std::shared_ptr<SceneLoad> loadInBackground(std::string name) {
    return ask(std::move(name), std::launch::async);
}

void readAhead(std::string name) {
    if (definitions.contains(name)) return;
    std::future<Build> build = std::async(std::launch::async, read, fileOf(name));
    ahead = Reading{std::move(name), std::move(build)};
}

ComponentTypes& componentTypes() {
    static ComponentTypes types;
    return types;
}

void define(std::string name, Build build) {
    definitions[std::move(name)] = std::move(build);
}

void endFrame() {
    if (!request) return;
    if (request->atOnce) return replaceScene(*std::exchange(request, std::nullopt));
    SceneLoad& load = *request->load;
    // Waiting for no time only asks whether the reading is done, so the frame is not held up.
    if (request->build.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) {
        // Reading cannot tell how far it has come, so the figure creeps toward its end.
        load.progress = lerp(load.progress, SceneLoad::READY - 0.05f, 0.15f);
        return;
    }

    // A background load shows as ready for one frame.
    const bool isDue = load.takesOverThisFrame();
    load.progress = SceneLoad::READY;
    if (isDue) replaceScene(*std::exchange(request, std::nullopt));
}

void unload() {
    // Ends the scene, and then waits if a requested background reading is still running.
    // Definitions and what was read ahead are kept.
    running.reset();
    request.reset();
}

}  // namespace tambrel::Scenes

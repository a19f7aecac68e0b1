/*
 * Holds the display for one run of the engine and drives the subsystems frame by frame. Both
 * public constructors end in the private one, which resets the engine's static state, makes the
 * display current and registers the component classes. A real window feeds its events back through
 * setFocus and setPaused while step polls it. A quit request is only noticed at the end of step,
 * where it takes the place of the scene change.
 */
#include "engine/platform/runtime.h"

#include <malloc.h>

#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/physics/collider.h"
#include "engine/platform/display.h"
#include "engine/platform/haptics.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_components.h"

namespace tambrel {
namespace {

// With a heap for each thread, the tens of megabytes that reading a scene in the background frees would be of
// no use to the rest. This has to come before the first thread.
[[maybe_unused]] const int ONE_HEAP = mallopt(M_ARENA_MAX, 1);

void addEngineComponents(ComponentTypes& types) {
    types.add<BoxCollider>("BoxCollider");
    types.add<SphereCollider>("SphereCollider");
    types.add<MeshCollider>("MeshCollider");
    types.add<AudioEmitter>("AudioEmitter");
    types.add<AudioSource>("AudioSource");
    addRenderComponents(types);
    addUiComponents(types);
}

// Runs at both ends of a Runtime's life, because this state is static and outlives the object. The
// scene goes first, while the subsystems it used still have their state.
void resetEngine() {
    Scenes::unload();
    Time::reset();
    Input::reset();
    Audio::reset();
    Application::reset();
    Haptics::reset();
    EventSystem::reset();
    Graphics::reset();
}

// Without a scene or a main camera the listener has the default pose.
Pose listenerOf(Scene* scene) {
    const Camera* camera = scene ? Camera::main(*scene) : nullptr;
    return camera ? camera->object()->pose() : Pose{};
}

void paintScreen() {
    Graphics::beginFrame(Screen::size());
    if (Scene* scene = Scenes::current()) {
        Graphics::renderCameras(*scene);
        drawCanvases(*scene);
    }
}

}  // namespace

Runtime::Runtime(Vec2i screenSize) : Runtime(std::make_unique<Display>(screenSize)) {}

Runtime::Runtime(const WindowOptions& options) : Runtime(openWindow(options)) {
    // Has to follow the delegated constructor, whose resetEngine also resets the audio.
    Audio::openDevice();
}

Runtime::Runtime(std::unique_ptr<Display> display) : display_(std::move(display)) {
    resetEngine();
    Display::setCurrent(display_.get());
    Graphics::beginFrame(Screen::size());
    addEngineComponents(Scenes::componentTypes());
}

Runtime::~Runtime() {
    resetEngine();
    // The member display_ is destroyed only after this body, so the pointer is withdrawn while the
    // display still exists.
    Display::setCurrent(nullptr);
}

void Runtime::step(float seconds) {
    Time::advance(seconds);
    // A window measures itself in here, so the size passed to beginFrame below is already this
    // frame's.
    display_->pollEvents(*this);
    Graphics::beginFrame(Screen::size());
    Input::beginFrame();
    HttpRequest::advanceAll();

    Scene* scene = Scenes::current();
    if (scene) {
        EventSystem::update(*scene);
        scene->update();
        scene->gui();
    }
    Audio::update(seconds, listenerOf(scene));
    // A hidden window still updates its scene and its audio; only the drawing is left out.
    if (display_->isVisible()) draw();

    if (Application::isQuitting()) {
        quit();
    } else {
        // The addresses are compared to learn whether endFrame put another scene in place.
        const Scene* before = Scenes::current();
        Scenes::endFrame();
        // The sounds of a theme's music alone fill megabytes, and the game visits every theme in turn.
        if (Scenes::current() != before) Audio::forgetUnplayed();
    }
}

void Runtime::run() {
    while (runFrame()) {
    }
}

bool Runtime::runFrame() {
    // The time that awaitFrame reports becomes the length of the step. After the quit it neither
    // waits nor steps.
    if (!hasQuit_) step(display_->awaitFrame(Application::targetFrameRate()));
    return !hasQuit_;
}

void Runtime::draw() {
    paintScreen();
    // Graphics receives the swap as a callback and so decides when it happens. The callback holds
    // a bare pointer, so the display must outlive it.
    Graphics::endFrame([display = display_.get()] { display->present(); });
}

Bitmap Runtime::screenshot() {
    paintScreen();
    return Graphics::readScreen();
}

void Runtime::resize(Vec2i screenSize) {
    display_->setResolution(screenSize, display_->mode());
    Graphics::beginFrame(Screen::size());
}

void Runtime::setFocus(bool focused) {
    // exchange returns the old value, so a repeated report of the same focus ends here and
    // behaviours hear of changes only.
    if (std::exchange(display_->focused, focused) == focused) return;
    // The releases would go to another window.
    if (!focused) Input::queue(InputEvents::Cancel{});
    if (Scene* scene = Scenes::current()) scene->applicationFocus(focused);
}

void Runtime::setPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) return;
    if (Scene* scene = Scenes::current()) scene->applicationPause(paused);
}

void Runtime::quit() {
    // The flag is set before the behaviours are told, so a behaviour that calls quit again returns
    // at once.
    if (std::exchange(hasQuit_, true)) return;
    Application::quit();
    if (Scene* scene = Scenes::current()) scene->applicationQuit();
}

}  // namespace tambrel

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/bitmap.h"
#include "engine/platform/screen.h"

namespace tambrel {

class Display;

struct WindowOptions {
    std::string title;
    /// Without one: portrait 9:16, fitted to the display.
    std::optional<Vec2i> size;
    /// Ignores the target frame rate and the display's refresh, for measuring.
    bool uncapped = false;
};

/// One run of the engine, of which there is one at a time. It begins with the clock, input, audio and
/// application state fresh and the engine's component classes registered, and at its end unloads the scene.
///
///     Runtime runtime;
///     Scenes::define("Test", [](Scene& scene) { ... });
///     Scenes::load("Test");
///     runtime.step();  // The scene arrives at the end of this frame,
///     runtime.step();  // and this is its first.
class Runtime {
public:
    static constexpr float FRAME_TIME = 1.0f / 60;

    /// Headless: silent, and needing no GL until something is drawn.
    explicit Runtime(Vec2i screenSize = Screen::DEFAULT_SIZE);
    /// In a real window. Throws `std::runtime_error` with a plain message when there is no display or no GL.
    explicit Runtime(const WindowOptions& options);
    Runtime(const Runtime&) = delete;
    ~Runtime();

    /// One frame of this length: clock, input, network, interface events, the scene's update, its
    /// immediate-mode pass, audio and scene loads. Only a window is drawn.
    void step(float seconds = FRAME_TIME);
    /// Frames in real time until the application quits.
    void run();
    /// One frame of `run`; false once the application has quit.
    bool runFrame();

    /// Draws cameras and canvases as they stand.
    void draw();
    /// Draws, and reads the picture back.
    Bitmap screenshot();

    // What a window system does, for tests to do as well

    void resize(Vec2i screenSize);
    /// These tell the scene's behaviours.
    void setFocus(bool focused);
    void setPaused(bool paused);
    /// Tells the behaviours, once, that the application quits. `Application::quit` leads here after its
    /// frame.
    void quit();
    bool hasQuit() const { return hasQuit_; }

private:
    explicit Runtime(std::unique_ptr<Display> display);

    std::unique_ptr<Display> display_;
    bool paused_ = false;
    bool hasQuit_ = false;
};

}  // namespace tambrel

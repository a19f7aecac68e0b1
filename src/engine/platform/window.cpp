/*
 * Implements Display with an SDL window and an OpenGL ES 3.0 context. Each frame, awaitFrame paces
 * the loop and returns the time passed, pollEvents turns SDL's events into Input's queue or calls
 * on the Runtime, and present swaps the buffers. SDL reports window and mouse positions in points
 * from the top left, while the engine counts pixels from the bottom left, so measure keeps the
 * scale between them and the handlers convert. The SDL objects are owned by members whose order
 * decides how they are torn down.
 */
#include <SDL.h>

#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/owned.h"
#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "engine/platform/runtime.h"
#include "engine/platform/x_errors.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"

namespace tambrel {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

// Quotes SDL's last error, so it belongs directly after the call that failed, before another SDL
// call can replace the text.
[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

/// SDL also turns SIGINT and SIGTERM into its quit event.
struct VideoSystem {
    // The hints have to be set before SDL_Init, which reads the choice of driver.
    VideoSystem() {
        // With this and the next hint SDL makes no mouse events out of touches, nor touches out of
        // the mouse. Otherwise one tap would reach the input queue twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // The click that gives the window focus also counts as a click in the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Left to itself, SDL falls back on drivers that show nothing.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland,kmsdrm");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("There is no display to open a window on");
    }
    VideoSystem(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_Quit(); }
};

// Works in whole units of 9 by 16 pixels, so the ratio stays exact. With 1920 by 1040 usable, the
// units that fit are 213 across and 65 down; nine tenths of 65 is cut to 58, which gives 522 by
// 928. At least one unit is kept, so the size is never 0.
Vec2i fittedPortraitSize() {
    constexpr float SHARE_OF_DISPLAY = 0.9f;
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return Screen::DEFAULT_SIZE;
    const int unit =
        static_cast<int>(SHARE_OF_DISPLAY * static_cast<float>(std::min(room.w / 9, room.h / 16)));
    return Vec2i{9, 16} * std::max(unit, 1);
}

Key translate(const SDL_Keysym& symbol) {
    // These keycodes lie outside the character range, so they need a table. Keypad enter and the
    // main one become the same key.
    constexpr std::pair<SDL_Keycode, Key> KEYS[] = {
        {SDLK_AC_BACK, Key::Escape},    {SDLK_KP_ENTER, Key::Return},   {SDLK_UP, Key::UpArrow},
        {SDLK_DOWN, Key::DownArrow},    {SDLK_RIGHT, Key::RightArrow},  {SDLK_LEFT, Key::LeftArrow},
        {SDLK_HOME, Key::Home},         {SDLK_END, Key::End},           {SDLK_LSHIFT, Key::LeftShift},
        {SDLK_RSHIFT, Key::RightShift}, {SDLK_LCTRL, Key::LeftControl}, {SDLK_RCTRL, Key::RightControl},
        {SDLK_LALT, Key::LeftAlt},      {SDLK_RALT, Key::RightAlt},     {SDLK_F13, Key::F13},
        {SDLK_F14, Key::F14},           {SDLK_F15, Key::F15},
    };
    const SDL_Keycode code = symbol.sym;
    // Codes up to delete are ASCII characters, and the cast relies on Key using the same numbers.
    if (code <= SDLK_DELETE) return static_cast<Key>(code);
    // F1 to F12 are consecutive in SDL, and Key must keep them so: F3 becomes Key::F1 plus 2. F13
    // onwards lie elsewhere in SDL's numbering and are in the table.
    if (code >= SDLK_F1 && code <= SDLK_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + code - SDLK_F1);
    for (const auto& [known, key] : KEYS) {
        if (known == code) return key;
    }
    return Key::None;
}

class Window : public Display {
public:
    explicit Window(const WindowOptions& options)
        : Display(Screen::DEFAULT_SIZE), uncapped_(options.uncapped) {
        // On X11 this gives GLX, through which a software rasteriser shares its pictures with the server; EGL
        // would send each down the socket. GLX cannot take over from a headless context that is still
        // current.
        Graphics::releaseContext();
        // SDL picks the window's pixel format when it creates the window, so the attributes come
        // first.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

        const Vec2i size = options.size.value_or(fittedPortraitSize());
        ignoringXErrors([&] {
            window_.reset(SDL_CreateWindow(
                options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
            // A missing window leaves the context null as well, so the single test below catches
            // both failures.
            if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
        });
        if (!context_) fail("OpenGL ES 3.0 is not available");

        SDL_GL_SetSwapInterval(uncapped_ ? 0 : 1);
        // SDL can start with text input on. It stays off until pollEvents sees that Input wants
        // it.
        SDL_StopTextInput();
        // The base class began with DEFAULT_SIZE; from here on the size is the window's real one.
        measure();
        Graphics::adoptCurrentContext();
    }

    // Runs before the members are destroyed, so Graphics lets go while the context still exists.
    ~Window() override { Graphics::releaseContext(); }

    bool isVisible() const override {
        return !(SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
    }

    float dpi() const override {
        float diagonal = 0;
        return SDL_GetDisplayDPI(displayIndex(), &diagonal, nullptr, nullptr) == 0 ? diagonal
                                                                                   : Display::dpi();
    }

    // SDL lists the largest mode first, so counting down gives smallest first. Modes that differ
    // only in pixel format would appear twice and are dropped. With nothing usable the base
    // class's list stands in.
    std::vector<Resolution> resolutions() const override {
        std::vector<Resolution> all;
        for (int i = SDL_GetNumDisplayModes(displayIndex()) - 1; i >= 0; --i) {
            SDL_DisplayMode mode{};
            if (SDL_GetDisplayMode(displayIndex(), i, &mode) != 0) continue;
            const Resolution resolution{mode.w, mode.h, mode.refresh_rate};
            if (!std::ranges::count(all, resolution)) all.push_back(resolution);
        }
        return all.empty() ? Display::resolutions() : all;
    }

    void setResolution(Vec2i size, FullScreenMode mode) override {
        SDL_Window* window = window_.get();
        // Full screen and maximising are undone first, because the new size is meant for the plain
        // window.
        SDL_SetWindowFullscreen(window, 0);
        SDL_RestoreWindow(window);
        // The size comes in pixels but SDL takes points: at 2 pixels to a point, 1440 by 2560 asks
        // for 720 by 1280. The lower bound of 1 keeps a tiny request from becoming 0.
        const Vec2i points = glm::max(Vec2(size) / pixelsPerPoint_, 1.0f);
        SDL_SetWindowSize(window, points.x, points.y);
        // Exclusive mode looks for a display mode near the window's size, so it has to follow
        // SDL_SetWindowSize. The desktop variant keeps the desktop's resolution instead.
        if (mode == FullScreenMode::ExclusiveFullScreen)
            SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN);
        if (mode == FullScreenMode::FullScreenWindow)
            SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        if (mode == FullScreenMode::MaximizedWindow) SDL_MaximizeWindow(window);
        mode_ = mode;
    }

    void pollEvents(Runtime& runtime) override {
        // Only a difference between what Input wants and what SDL has leads to a call.
        if (Input::isTextInputOn() != (SDL_IsTextInputActive() == SDL_TRUE))
            Input::isTextInputOn() ? SDL_StartTextInput() : SDL_StopTextInput();

        SDL_PumpEvents();
        // Measured after the pump and before the events are handled, so that pointer positions are
        // converted with the newest size and scale.
        measure();
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event, runtime);
    }

    void present() override { SDL_GL_SwapWindow(window_.get()); }

    // Waits for the next frame's turn and returns the seconds since the previous call, the first
    // time since the window was built. At 60 frames a second the period is 0.99 / 60, or 16.5 ms,
    // against the display's 16.7 ms. A rate of 0 or less does not wait here while the window is
    // visible.
    float awaitFrame(int framesPerSecond) override {
        // Nothing else holds back a window that is not drawn.
        constexpr int HIDDEN_RATE = 20;
        // A shade early, so that a display of the same rate sets the pace.
        constexpr float EARLY = 0.99f;
        if (!isVisible()) framesPerSecond = HIDDEN_RATE;
        if (!uncapped_ && framesPerSecond > 0) {
            const Seconds period(EARLY / static_cast<float>(framesPerSecond));
            // The next turn counts from the last one, not from now, so small delays in waking do
            // not add up. After a long frame the turn moves to now, so no burst of short frames
            // follows: due at 100 ms with a period of 16.5, but reached at 130, the new turn is
            // 130 and not 116.5.
            due_ = std::max(due_ + std::chrono::duration_cast<Clock::duration>(period), Clock::now());
            // With time to spare, the last frame is shown at once rather than while the next one is drawn.
            if (due_ > Clock::now()) Graphics::showDrawnFrame();
            std::this_thread::sleep_until(due_);
        }
        const auto now = Clock::now();
        return Seconds(now - std::exchange(lastFrame_, now)).count();
    }

    void openUrl(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) != 0) Log::warning("Cannot open " + url + ": " + SDL_GetError());
    }

    void setClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

    std::string clipboard() const override {
        const Owned<char, SDL_free> text(SDL_GetClipboardText());
        // SDL may return null, which becomes an empty string.
        return text ? text.get() : "";
    }

    void setNeverSleep(bool never) override { never ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

    // Null, or a texture that reads back empty, brings back the default cursor.
    void setCursor(const Texture* image) override {
        Owned<SDL_Cursor, SDL_FreeCursor> cursor;
        if (Bitmap bitmap = image ? image->read() : Bitmap{}; !bitmap.pixels.empty()) {
            // The rows are turned upside down, since SDL expects the top row first. Each row in
            // the lower half of the indices trades places with its mirror: of 5 rows, 0 and 4
            // swap, 1 and 3 swap, and 2 stays.
            for (int y = 0; y < bitmap.height / 2; ++y)
                std::swap_ranges(&bitmap.at(0, y), &bitmap.at(0, y + 1),
                                 &bitmap.at(0, bitmap.height - 1 - y));
            // The surface borrows the bitmap's pixels without copying them, so the bitmap has to
            // live as long as the surface does.
            const Owned<SDL_Surface, SDL_FreeSurface> surface(
                SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                   bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
            cursor.reset(SDL_CreateColorCursor(surface.get(), 0, 0));
        }
        // The new cursor is in use before the assignment below frees the old one.
        SDL_SetCursor(cursor ? cursor.get() : SDL_GetDefaultCursor());
        cursor_ = std::move(cursor);
    }

    SystemLanguage language() const override {
        const Owned<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
        // The list is in the user's order of preference and ends with an entry whose language is
        // null. Languages the table lacks are passed over, so Dutch followed by German gives
        // German.
        for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale) {
            const auto language = languageOfLocale(locale->language, locale->country ? locale->country : "");
            if (language != SystemLanguage::Unknown) return language;
        }
        return SystemLanguage::Unknown;
    }

    bool canVibrate() const override { return motor() != nullptr; }

    void vibrate(float strength, std::chrono::milliseconds length) override {
        if (motor()) SDL_HapticRumblePlay(motor(), strength, static_cast<Uint32>(length.count()));
    }

    void describeGraphics(DeviceInfo& info) const override {
        const GraphicsDevice device = Graphics::device();
        info.graphicsApi = device.version;
        info.graphicsDevice = device.name;
        info.graphicsVendor = device.vendor;
    }

private:
    int displayIndex() const { return SDL_GetWindowDisplayIndex(window_.get()); }

    /// Looked for at the first need, since the search takes a while.
    SDL_Haptic* motor() const {
        // The optional records whether the search was made, the pointer inside it whether a motor
        // was found. A failed search is thus remembered as null and not repeated.
        if (!motor_) {
            const bool found = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0;
            motor_.emplace(found ? SDL_HapticOpen(0) : nullptr);
            // This empties the pointer and not the optional, so the return below still has
            // something to read.
            if (*motor_ && SDL_HapticRumbleInit(motor_->get()) != 0) motor_->reset();
        }
        return motor_->get();
    }

    void measure() {
        Vec2i points{};
        Vec2i pixels{};
        SDL_GetWindowSize(window_.get(), &points.x, &points.y);
        SDL_GL_GetDrawableSize(window_.get(), &pixels.x, &pixels.y);
        setSize(pixels);
        // A window of 720 by 1280 points with 1440 by 2560 pixels gives 2. The lower bound of 1
        // prevents a division by 0.
        pixelsPerPoint_ = Vec2(size()) / Vec2(glm::max(points, 1));
    }

    void handle(const SDL_Event& event, Runtime& runtime) {
        switch (event.type) {
            // Only sets the request; Runtime::step acts on it at the end of the frame.
            case SDL_QUIT: return Application::quit();
            case SDL_WINDOWEVENT: return handleWindow(event.window, runtime);
            case SDL_KEYDOWN:
            case SDL_KEYUP: return handleKey(event.key);
            case SDL_TEXTINPUT: return Input::queue(InputEvents::Text{event.text.text});
            case SDL_MOUSEMOTION: return moveMouse(event.motion.x, event.motion.y);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return handleButton(event.button);
            case SDL_MOUSEWHEEL: return Input::queue(InputEvents::Wheel{event.wheel.preciseY});
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: return handleFinger(event.tfinger);
        }
    }

    static void handleWindow(const SDL_WindowEvent& event, Runtime& runtime) {
        switch (event.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: return runtime.setFocus(true);
            case SDL_WINDOWEVENT_FOCUS_LOST: return runtime.setFocus(false);
            case SDL_WINDOWEVENT_MINIMIZED: return runtime.setPaused(true);
            // A minimised window may come back maximised, so this also ends the pause. For a
            // window that was not paused, setPaused does nothing.
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED: return runtime.setPaused(false);
        }
    }

    static void handleKey(const SDL_KeyboardEvent& event) {
        const Key key = translate(event.keysym);
        if (key == Key::None) return;
        event.state == SDL_PRESSED ? Input::queue(InputEvents::KeyDown{key})
                                   : Input::queue(InputEvents::KeyUp{key});
    }

    void moveMouse(int x, int y) const {
        // The half moves the position to the middle of its point. At 2 pixels to a point in a
        // picture 2560 high, the top row is 1 pixel from the top, so its height from the bottom is
        // 2559.
        const Vec2 fromTopLeft = (Vec2(x, y) + 0.5f) * pixelsPerPoint_;
        Input::queue(InputEvents::MouseMove{{fromTopLeft.x, static_cast<float>(size().y) - fromTopLeft.y}});
    }

    void handleButton(const SDL_MouseButtonEvent& event) const {
        // SDL numbers left, middle and right 1 to 3, which index BUTTONS as 0 to 2; further
        // buttons are ignored.
        if (event.button < SDL_BUTTON_LEFT || event.button > SDL_BUTTON_RIGHT) return;
        constexpr MouseButton BUTTONS[] = {MouseButton::Left, MouseButton::Middle, MouseButton::Right};
        const MouseButton button = BUTTONS[event.button - SDL_BUTTON_LEFT];
        // The move is queued first, so that the press or release happens where the event says.
        moveMouse(event.x, event.y);
        event.state == SDL_PRESSED ? Input::queue(InputEvents::MouseDown{button})
                                   : Input::queue(InputEvents::MouseUp{button});
    }

    void handleFinger(const SDL_TouchFingerEvent& event) const {
        // A touchpad's fingers already move the mouse.
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        // SDL gives fingers as fractions from the top left: (0.25, 0.25) on 720 by 1280 becomes
        // (180, 960).
        const Vec2 position = Vec2{event.x, 1 - event.y} * Vec2(size());
        // The mask keeps the low 31 bits of the 64-bit id, so the result fits an int and is never
        // negative.
        const int id = static_cast<int>(event.fingerId & std::numeric_limits<int>::max());
        if (event.type == SDL_FINGERDOWN) Input::queue(InputEvents::FingerDown{position, id});
        if (event.type == SDL_FINGERMOTION) Input::queue(InputEvents::FingerMove{position, id});
        if (event.type == SDL_FINGERUP) Input::queue(InputEvents::FingerUp{position, id});
    }

    // Members are destroyed from last to first, so the motor, cursor, context and window all go
    // before SDL_Quit. That also holds when the constructor throws.
    VideoSystem video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<void, SDL_GL_DeleteContext> context_;
    Owned<SDL_Cursor, SDL_FreeCursor> cursor_;
    mutable std::optional<Owned<SDL_Haptic, SDL_HapticClose>> motor_;
    Vec2 pixelsPerPoint_{1};
    bool uncapped_;
    Clock::time_point lastFrame_ = Clock::now();
    // Reads lastFrame_, so it has to be declared after it.
    Clock::time_point due_ = lastFrame_;
};

}  // namespace

std::unique_ptr<Display> openWindow(const WindowOptions& options) {
    return std::make_unique<Window>(options);
}

}  // namespace tambrel

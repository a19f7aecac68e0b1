#pragma once

#include <chrono>
#include <memory>

#include "engine/platform/application.h"
#include "engine/platform/screen.h"

namespace tambrel {

class Runtime;
struct WindowOptions;

/// The seam between the engine and the window system. This class is the headless side of it, which keeps a
/// size and otherwise does nothing; `openWindow` gives the real one.
class Display {
public:
    explicit Display(Vec2i size) { setSize(size); }
    virtual ~Display() = default;

    /// The running `Runtime`'s, or a headless one.
    static Display& current();
    static void setCurrent(Display* display);

    Vec2i size() const { return size_; }
    FullScreenMode mode() const { return mode_; }

    virtual bool isVisible() const { return false; }
    virtual float dpi() const { return 96; }
    virtual std::vector<Resolution> resolutions() const { return {{size_.x, size_.y}}; }
    virtual void setResolution(Vec2i size, FullScreenMode mode) {
        setSize(size);
        mode_ = mode;
    }

    /// Passes input on to `Input::queue`, and what happens to the window to the runtime.
    virtual void pollEvents(Runtime&) {}
    /// Shows what was drawn.
    virtual void present() {}
    /// Waits until the next frame is due and returns the seconds since the last.
    virtual float awaitFrame(int /*framesPerSecond*/);

    virtual void openUrl(const std::string&) {}
    virtual void setClipboard(const std::string& text) { clipboard_ = text; }
    virtual std::string clipboard() const { return clipboard_; }
    virtual void setNeverSleep(bool) {}
    virtual void setCursor(const Texture*) {}
    virtual SystemLanguage language() const { return SystemLanguage::English; }
    virtual bool canVibrate() const { return true; }
    virtual void vibrate(float /*strength*/, std::chrono::milliseconds) {}
    virtual void describeGraphics(DeviceInfo& info) const {
        info.graphicsApi = info.graphicsDevice = info.graphicsVendor = "None";
    }

    bool focused = true;

protected:
    void setSize(Vec2i size) { size_ = glm::max(size, 1); }

    FullScreenMode mode_ = FullScreenMode::Windowed;

private:
    Vec2i size_{};
    std::string clipboard_;
};

/// With its GL context current. Throws `std::runtime_error`.
std::unique_ptr<Display> openWindow(const WindowOptions& options);

}  // namespace tambrel

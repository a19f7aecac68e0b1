/*
 * Hands out the display last set, which it does not own, or a headless one made on first use.
 */
#include "engine/platform/display.h"

#include "engine/platform/runtime.h"

namespace tambrel {
namespace {

Display* running = nullptr;

}  // namespace

Display& Display::current() {
    static Display standIn(Screen::DEFAULT_SIZE);
    return running ? *running : standIn;
}

void Display::setCurrent(Display* display) {
    running = display;
}

// Does not wait, so headless frames follow each other at once, each counted as the same fixed
// step.
float Display::awaitFrame(int) {
    return Runtime::FRAME_TIME;
}

}  // namespace tambrel

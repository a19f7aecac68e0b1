/*
 * Swaps Xlib's process-wide error handler for a silent one, then restores the previous one
 * afterwards.
 */
#include "engine/platform/x_errors.h"

#include <X11/Xlib.h>

namespace tambrel {

void ignoringXErrors(const std::function<void()>& attempt) {
    const XErrorHandler before = XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
    attempt();
    XSetErrorHandler(before);
}

}  // namespace tambrel

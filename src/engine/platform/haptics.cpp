/*
 * Passes light and heavy impacts on to the current display and counts them. Both go through one
 * helper, which neither counts nor plays them where vibration is not supported.
 */
#include "engine/platform/haptics.h"

#include <optional>

#include "engine/platform/display.h"

namespace tambrel::Haptics {
namespace {

using namespace std::chrono_literals;

struct State {
    // Empty until `setSupported` is called; from then until `reset` it overrules the display's
    // answer.
    std::optional<bool> supported;
    int light = 0;
    int heavy = 0;
} state;

void impact(int& count, float strength, std::chrono::milliseconds length) {
    if (!isSupported()) return;
    ++count;
    Display::current().vibrate(strength, length);
}

}  // namespace

bool isSupported() {
    return state.supported.value_or(Display::current().canVibrate());
}

void setSupported(bool supported) {
    state.supported = supported;
}

void light() {
    impact(state.light, 0.35f, 15ms);
}

void heavy() {
    impact(state.heavy, 1, 40ms);
}

int lightCount() {
    return state.light;
}

int heavyCount() {
    return state.heavy;
}

void reset() {
    state = {};
}

}  // namespace tambrel::Haptics

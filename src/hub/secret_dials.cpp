// Four dials, two arrows and the machine's button unlock the secret level.

#include "engine/render/particles.h"
#include "hub/level6.h"
#include "level/secret_code.h"

namespace tambrel {
namespace {

constexpr int DIAL_DETENTS = 10;
constexpr int ARROW_DETENTS = 8;
constexpr float ARROW_REST = 0.5f;
constexpr std::size_t PLAY_BUTTON_EFFECTS = 3;

/// The digits run against a dial's detents.
constexpr int detentOfDial(std::size_t dial) {
    // A digit of 3 lies at detent 10 - 3 = 7. The dials are both set and tested through this
    // function, so the two always agree.
    return DIAL_DETENTS - SECRET_CODE[dial];
}

void run(ParticleSystem* effect, bool running) {
    running ? effect->play() : effect->stop();
}

}  // namespace

// With the level already unlocked, the dials and arrows start in the solved position. Otherwise
// the arrows start at ARROW_REST and the main dials are left as they are.
void Level6::initSecretDials() {
    const bool solved = save->progress.secredLevelUnlocked;
    registerHotspots(machineNumbers_1, DIAL_DETENTS);
    for (std::size_t i = 0; i < SECRET_CODE.size(); ++i) {
        registerHotspots(machineNumbersMain_List[i], DIAL_DETENTS, /*circular=*/true);
        if (solved) setToHotspot(machineNumbersMain_List[i], detentOfDial(i));
    }

    const std::array arrows{empAro1, empAro2};
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        registerHotspots(arrows[i], ARROW_DETENTS, /*circular=*/true);
        // The hotspots are read here, so the arrow has to be registered first.
        arrows[i]->current = solved ? arrows[i]->hotspots[ARROW_TARGETS[i]] : ARROW_REST;
        arrows[i]->area = arrowList[i];
    }
}

void Level6::refreshSecretAreas() {
    // An area can be used while the current zoom is not in its list. From secret2Zoom, for
    // example, secret3Zoom is usable but secret1Zoom is not.
    const auto isOutside = [this](Elements areas) { return !areas.contains(currentZoomElement); };
    secret1Zoom->usable = isOutside({secret1Zoom, secret2Zoom, secret3Zoom, placeBatteryZoom});
    secret2Zoom->usable = isOutside({secret1Zoom, secret2Zoom});
    secret3Zoom->usable = isOutside({secret1Zoom, secret3Zoom});
}

void Level6::processSecretDials() {
    if (!Elements{secret1Zoom, secret2Zoom, secret3Zoom}.contains(currentZoomElement)) return;

    // A reference, so that setting it below writes straight into the saved progress.
    bool& unlocked = save->progress.secredLevelUnlocked;
    // Once unlocked, the dials and arrows no longer turn here, and the button alone switches the
    // state.
    if (!unlocked) {
        // In secret1Zoom both arrows turn, in secret2Zoom only empAro1, and in secret3Zoom only
        // empAro2.
        if (currentZoomElement != secret2Zoom) rotateAbove(empAro2, -1);
        if (currentZoomElement != secret3Zoom) rotateAbove(empAro1, -1);
        for (auto* dial : machineNumbersMain_List) rotateFacing(dial, RIGHT);
    }
    if (!isReleased(machineButton)) return;

    play(machineButton);
    // A wrong code still plays the button but goes no further. After the first success the code no
    // longer matters.
    if (isCodeSet()) unlocked = true;
    if (!unlocked) return;
    returnToMain();
    toggleSecretState();
}

bool Level6::isCodeSet() const {
    for (std::size_t i = 0; i < SECRET_CODE.size(); ++i) {
        if (!isAtHotspot(machineNumbersMain_List[i], detentOfDial(i))) return false;
    }
    return isAtHotspot(empAro1, ARROW_TARGETS[0]) && isAtHotspot(empAro2, ARROW_TARGETS[1]);
}

void Level6::toggleSecretState() {
    // Each accepted press flips the state, so a second one brings back the normal play button and
    // its effects.
    inSecretState = !inSecretState;
    playButtonOrange->visible = inSecretState;
    playButton->visible = !inSecretState;
    for (ParticleSystem* effect : orangeParticles) run(effect, inSecretState);
    // Only the first PLAY_BUTTON_EFFECTS entries belong to the normal button, and at() throws if
    // there are fewer.
    for (std::size_t i = 0; i < PLAY_BUTTON_EFFECTS; ++i) run(particles.at(i), !inSecretState);
}

}  // namespace tambrel

#include "engine/core/time.h"
#include "levels/newyork/level14.h"

namespace tambrel {
namespace {

constexpr float CRANK_SPEED = -1;
/// A larger change in a frame is the crank passing its end and beginning again.
constexpr float CRANK_WRAP = 0.5f;
/// Turns of the crank that open the facade.
constexpr float CRANK_TURNS = 3;
/// Past this the facade opens by itself, and the round door behind it comes into play.
constexpr float FACADE_OPEN = 0.8f;
constexpr float WHEEL_SPEED = -1;

constexpr float ON_SLOT = 0.001f;
constexpr float SLOT_TAKEN = 0.01f;
constexpr float SEATED = 0.03f;
/// World units a second.
constexpr float GLIDE_SPEED = 0.2f;

/// Slot k takes round slider `ROUND_CODE[k] + 1`.
constexpr std::array ROUND_CODE{3, 1, 2, 0, 4, 5};

}  // namespace

// Behind the facade, six round sliders stand on the slots of a door, round a wheel with two seats. A slider
// goes into a seat that faces it, rides round with the wheel and comes out onto a free slot. With each slider
// on its own slot the door opens.
void Level14::roundSlidersPuzzle() {
    if (alien_10->usable || !openFacade()) return;

    if (selectedSlider) pushRoundSlider();
    rotateAbove(rotator6, WHEEL_SPEED);
    for (auto* slider : slidersRound_List) pickRoundSlider(slider);

    for (int k = 0; k < cinema::ROUND_SLOTS; ++k) {
        if (!closeEnough(slidersRound_List[ROUND_CODE[k]], sliderSlots[k], SLOT_TAKEN)) return;
    }
    play(roundDoor);
    alien_10->usable = true;
    finishQuest("fasadeSliders");
}

bool Level14::openFacade() {
    if (fasada->current <= FACADE_OPEN) rotateAbove(openFasada, CRANK_SPEED);
    const float turned = stepThisFrame(openFasada);
    if (std::abs(turned) < CRANK_WRAP) {
        fasada->current = std::clamp(fasada->current + turned / CRANK_TURNS, 0.0f, 1.0f);
        if (fasada->current > FACADE_OPEN) play(fasada);
    }
    return fasada->current > FACADE_OPEN;
}

// The slider follows the finger between its slot and the seat. Let go at the seat, it rides with the wheel;
// anywhere else it glides back to a slot.
void Level14::pushRoundSlider() {
    Element* seat = seatOf(selectedSlider);
    dragFromTo(selectedSlider->object(), selectedSliderHome->position(), seat->position());
    if (currentEvent != InteractionEvent::Up) return;

    Element*& record = seat == empColorPath_14 ? roundSlot1 : roundSlot2;
    const bool seated = closeEnough(selectedSlider, seat, SEATED);
    selectedSlider->object()->setParent((seated ? rotator6 : roundDoor)->object());
    record = seated ? selectedSlider : nullptr;
    selectedSlider = nullptr;
}

void Level14::pickRoundSlider(Element* slider) {
    const bool held = focused == slider && currentEvent != InteractionEvent::Up;
    bool onSlot = false;
    for (int k = 0; k < cinema::ROUND_SLOTS; ++k) {
        if (!closeEnough(slider, sliderSlots[k], ON_SLOT)) continue;
        if (held && slider != selectedSlider) {
            const bool firstFree = isAtHotspot(rotator6, k) && !roundSlot1;
            const bool secondFree = isAtHotspot(rotator6, cinema::slotFacing(false, k)) && !roundSlot2;
            if (firstFree || secondFree) {
                selectedSlider = slider;
                selectedSliderHome = sliderSlots[k];
            }
            return;
        }
        onSlot = true;
    }
    if (!onSlot && slider != selectedSlider && slider->object()->parent() == roundDoor->object())
        glideToSlot(slider);

    if (!held || slider->object()->parent() != rotator6->object()) return;
    // A seated slider comes out only onto the slot that its seat faces, and only while that is empty.
    const int detent = getHotspot(rotator6);
    Element* target = sliderSlots[cinema::slotFacing(seatOf(slider) == empColorPath_14, detent)];
    const bool taken = std::ranges::any_of(
        slidersRound_List, [&](const Element* other) { return closeEnough(other, target, SLOT_TAKEN); });
    if (taken) return;
    selectedSliderHome = target;
    selectedSlider = slider;
}

void Level14::glideToSlot(Element* slider) {
    const Element* slot = getClosestElement(slider, sliderSlots);
    setPosition(slider, moveTowards(slider->position(), slot->position(), GLIDE_SPEED * Time::deltaTime()));
}

Element* Level14::seatOf(const Element* slider) const {
    return getClosestElement(slider, {empColorPath_13, empColorPath_14});
}

}  // namespace tambrel

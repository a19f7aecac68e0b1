/*
 * Plays a recording back on the clone of the level, with the finger and the inventory that went
 * with it. prepareWalkthroughLevel swaps the clone in and poses it at time 0, then startReplay
 * sets the clock. From there updateWalkthrough acts on a pending signal and lets replayFrame pose
 * the elements, the camera, the pointer and the item icons for the current time. A replayStart
 * above 0 means that a replay runs; stopReplay resets it and swaps the levels back. The player's
 * own items are parked while the recorded ones are on display.
 */
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "level/hints/tracks.h"
#include "level/hints/walkthrough.h"
#include "level/level.h"
#include "level/menus/game_ui.h"
#include "level/visibility.h"

namespace tambrel {
namespace {

constexpr float POINTER_FADE_SPEED = 10;
constexpr float FAINTEST_POINTER = 0.01f;

enum class Posing { Start, Running };

// A hint glows white. Below 0 the glow is put back, as an earlier hint or round may have left it on.
void showGlow(const AnimatedElement& element, float emission) {
    auto* renderer = element.object()->get<MeshRenderer>();
    auto original = element.originalEmissionColors.begin();
    for (std::size_t i = 0; renderer && i < renderer->sharedMaterials.size(); ++i) {
        const std::optional<Color> shown = renderer->drawnMaterial(i).emission;
        // A material without emission takes no entry of originalEmissionColors, so the iterator
        // stays where it is.
        if (!shown || original == element.originalEmissionColors.end()) continue;

        const Color glow = emission >= 0 ? Color{element.current * emission} : *original;
        if (glow != *shown) renderer->material(i).emission = glow;
        ++original;
    }
}

void poseElement(const Level& level, Element& element, const ObjectData& tracks, float time, Posing posing) {
    // At the start one sample is enough. Afterwards a track needs two, since a lone sample was
    // applied at time 0 and setting it again would stop the element from riding on its parent.
    const auto applies = [posing](const auto& track) {
        return track.size() > (posing == Posing::Start ? 0 : 1);
    };
    Object& object = *element.object();
    if (applies(tracks.position)) object.setPosition(Tracks::valueAt(tracks.position, time));
    if (applies(tracks.rotation)) object.setRotation(Tracks::valueAt(tracks.rotation, time));
    if (applies(tracks.scale)) object.setLocalScale(Tracks::valueAt(tracks.scale, time));
    if (applies(tracks.visible)) object.setActive(Tracks::stepAt(tracks.visible, time));

    AnimatedElement* animated = element.animated();
    if (!animated) return;

    if (applies(tracks.current)) {
        animated->current = Tracks::currentAt(tracks.current, time);
        // A recorded position must not be overwritten by the timeline. Blend shapes are updated
        // regardless, because the recording holds no shape for them.
        if (tracks.position.empty() || Level::isBlendShape(animated)) level.updateAnimation(animated);
    }
    // Even a lone sample is applied in each frame, because the glow also depends on current, which
    // may change.
    if (!tracks.emission.empty())
        showGlow(*animated, Level::animateToFromShort(Tracks::stepAt(tracks.emission, time)));
}

void poseScene(const Level& level, float time, Posing posing) {
    const Walkthrough& walkthrough = *level.walkthrough;
    const Recording& replay = *walkthrough.replay;
    for (std::size_t i = 0; i < replay.objects.size(); ++i) {
        poseElement(level, *walkthrough.replayElements[i], replay.objects[i], time, posing);
    }
    level.sceneCamera->object()->setPose(Tracks::cameraAt(replay.camera, time));
}

// The width of the picture one unit in front of a camera.
float viewWidth(float fieldOfView, Vec2 screen) {
    // At 90 degrees on a screen twice as wide as high this is 2 * 1 * 2 = 4.
    return 2 * std::tan(fieldOfView * DEG_TO_RAD / 2) * screen.x / screen.y;
}

// Over what it touched when it was recorded, whatever the view and the shape of the screen are now.
Vec2 fingerOnScreen(Vec3 recorded, float recordedFieldOfView, float fieldOfView) {
    const Vec2 screen = Screen::size();
    const Vec2 stretch{viewWidth(recordedFieldOfView, Screen::DEFAULT_SIZE) / viewWidth(fieldOfView, screen),
                       recordedFieldOfView / fieldOfView};
    return ((Vec2{recorded} - 0.5f) * stretch + 0.5f) * screen;
}

void hideInventoryBar(const Level& level) {
    for (Element* item : level.inventoryItems) item->itemImg->enabled = false;
    for (Image* slot : level.inventorySlots) slot->enabled = false;
}

}  // namespace

void Level::prepareWalkthroughLevel() {
    walkthrough->levelGO->setActive(false);
    walkthrough->levelCloneGO->setActive(true);
    poseScene(*this, 0, Posing::Start);
}

void Level::startReplay() {
    if (!walkthrough->replay) return;
    walkthrough->replaySignal = Walkthrough::Signal::Play;
    walkthrough->replayStart = Time::now();
}

void Level::stopReplay() {
    // This replaces a Play that has not been handled yet; walkthroughEndEvent copes with items
    // that were not parked.
    walkthrough->replaySignal = Walkthrough::Signal::Stop;
    walkthrough->replayStart = -1;
    walkthrough->levelGO->setActive(true);
    walkthrough->levelCloneGO->setActive(false);
}

void Level::fastForward(float speed) {
    float& start = walkthrough->replayStart;
    if (start <= 0) return;

    const float duration = walkthrough->replay->duration;
    start -= Time::deltaTime() * speed;
    // A start of 0 or less would count as no replay, so whole durations are added: -3 with a
    // duration of 5 becomes 2, and 0 becomes 5.
    if (start <= 0) start += duration * (std::floor(-start / duration) + 1);
}

bool Level::isReplayInProgress() const {
    // The clone is active before the clock starts, so the fade into the hint counts too.
    return walkthrough && (walkthrough->levelCloneGO->activeSelf() || walkthrough->replayStart > 0);
}

void Level::updateWalkthrough(FingerState fingerState, Vec2 fingerScreenSpace, bool guiConsumesEvents) {
    if (isRecordingInProgress()) recordFrame(fingerState, fingerScreenSpace, guiConsumesEvents);

    // Taking the signal clears it, so it is acted on once. Items are parked here before
    // replayFrame draws the recorded icons below.
    const auto signal = std::exchange(walkthrough->replaySignal, Walkthrough::Signal::None);
    if (signal == Walkthrough::Signal::Stop) walkthroughEndEvent();
    if (signal == Walkthrough::Signal::Play) walkthroughStartEvent();
    if (walkthrough->replayStart > 0) replayFrame();
}

void Level::replayFrame() {
    const Recording& replay = *walkthrough->replay;
    // The recording loops: at speed 1, 12 seconds into one of 5 seconds shows second 2.
    const float time =
        repeat(walkthrough->replaySpeed * (Time::now() - walkthrough->replayStart), replay.duration);
    poseScene(*this, time, Posing::Running);

    Vec2 fingerPosition{};
    FingerState fingerState = FingerState::None;
    if (const FingerData* finger = Tracks::lastBefore(replay.finger, time)) {
        fingerPosition = fingerOnScreen(finger->position, replay.fieldOfView, sceneCamera->fieldOfView);
        fingerState = static_cast<FingerState>(finger->state);
        syncWalkthroughPointer(fingerPosition, fingerState);
    }
    if (const ItemData* held = Tracks::lastBefore(replay.inventory, time)) {
        const int selected = held->selected == ItemData::NOTHING_SELECTED ? -1 : held->selected;
        syncWalkthroughItems(held->items, selected, fingerPosition, fingerState);
    }
}

void Level::syncWalkthroughPointer(Vec2 fingerPosition, FingerState state) {
    Image* pointer = gameUI->Pointer;
    const bool touching = state == FingerState::Down || state == FingerState::Moving;
    const float alpha =
        moveTowards(pointer->color.a, touching ? 1.0f : 0.0f, POINTER_FADE_SPEED * Time::deltaTime());
    pointer->color = {1, 1, 1, alpha};
    show(pointer, alpha >= FAINTEST_POINTER);
    pointer->object()->setPosition({fingerPosition, 0});
}

void Level::syncWalkthroughItems(std::span<const std::uint8_t> itemIds, int selectedItemId,
                                 Vec2 fingerPosition, FingerState fingerState) {
    hideInventoryBar(*this);
    for (int place = 0; const std::uint8_t id : itemIds) {
        const Vec2 position = calcInventorySlotPos(place++);
        // The slot belongs to the id, its position to the place in the list: ids 4 and 1 put slot
        // 4 first and slot 1 second.
        Image* slot = inventorySlots.at(id);
        slot->color = WHITE;
        slot->object()->setLocalScale(Vec3{1});
        for (Image* image : {slot, inventoryItems.at(id)->itemImg}) {
            image->enabled = true;
            image->rectTransform()->setAnchoredPosition(position);
        }
    }
    // Comes after the loop, which has just put the dragged icon into its place in the bar.
    if (fingerState == FingerState::Moving && selectedItemId != -1) {
        anchorItemToPointerPos(inventoryItems.at(selectedItemId), fingerPosition);
    }
}

void Level::walkthroughStartEvent() {
    for (Element* item : std::vector(inventory)) {
        archivedItems.push_back(item);
        removeItem(item);
    }
}

void Level::walkthroughEndEvent() {
    // A hint that was left before its replay began has parked nothing, and its items must be shown again too.
    walkthroughStartEvent();
    hideInventoryBar(*this);
    // A finger on one of the replay's icons would make every take fail.
    selectedItem = nullptr;
    // archivedItems is emptied before the first item is taken back, so a later call cannot return
    // the same items twice.
    for (Element* item : std::exchange(archivedItems, {})) takeItem(nullptr, item, true);
}

}  // namespace tambrel

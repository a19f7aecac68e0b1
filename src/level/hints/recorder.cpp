#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "level/hints/walkthrough.h"
#include "level/level.h"
#include "state/serialized.h"

// A hint is replayed on a level that is fresh from `init`, perhaps shuffled otherwise, and posed by whichever
// hint ran last. So a recording begins with the state of every element, and keeps a track wherever the clone
// could not work the pose out for itself.
namespace tambrel {
namespace {

// Every so many samples the recorder looks which elements are out of sight, and samples those too: they must
// be in the right place on a wider screen and when they come back, but need not move smoothly.
constexpr std::size_t SAMPLES_PER_SURVEY = 6;
// Without it, rounding would pass over every other frame of a run at the sample rate.
constexpr float CLOCK_SLACK = 0.0005f;
constexpr float SAME_ROTATION = 0.999999f;
constexpr float TIMELINE_TOLERANCE = 0.0001f;
// It carries a whole model.
constexpr std::string_view ALWAYS_FOLLOWED = "empHolderAR";

bool differs(Vec3 a, Vec3 b) {
    return !isZero(a - b);
}

bool differs(Quat a, Quat b) {
    return std::abs(glm::dot(glm::normalize(a), glm::normalize(b))) <= SAME_ROTATION;
}

bool differs(auto a, auto b) {
    return a != b;
}

template <class T>
void note(std::vector<T>& list, std::type_identity_t<T> value) {
    if (list.empty() || differs(list.back(), value)) list.push_back(value);
}

template <class T>
void note(std::vector<Timed<T>>& track, T value, std::uint16_t timestamp) {
    if (track.empty() || differs(track.back().value, value)) track.push_back({value, timestamp});
}

// Zoom areas and glass hide nothing.
bool isSolid(const MeshRenderer& renderer) {
    const Material& material = renderer.drawnMaterial(0);
    return !material.hidden && material.blending == Blending::Opaque;
}

// Only elements are drawn. That is cheap, and errs toward following one that scenery hides.
void survey(Level& level) {
    Walkthrough& walkthrough = *level.walkthrough;
    PixelPerfectLookup& lookup = walkthrough.visibleElementsPP;
    if (lookup.screenSize != Screen::size()) lookup = pixelPerfectInit({});

    std::vector<int> undrawn;
    lookup.renderers.clear();
    for (const Element* element : walkthrough.recordingElements) {
        auto* renderer = element->object()->get<MeshRenderer>();
        if (renderer && renderer->isLive() && isSolid(*renderer) && element->name() != ALWAYS_FOLLOWED) {
            lookup.renderers.push_back(renderer);
        } else {
            undrawn.push_back(element->id);
        }
    }
    pixelPerfectRender(lookup, *level.sceneCamera,
                       [](const Renderer& renderer) { return renderer.object()->get<Element>()->id; });

    std::set<int>& ids = walkthrough.visibleElementsIds;
    pixelPerfectGetAllIds(lookup, ids);
    // Whatever carries something that is seen moves it too.
    for (const Element* element : walkthrough.recordingElements) {
        if (!ids.contains(element->id)) continue;
        for (const Object* above = element->object(); above; above = above->parent()) {
            for (const Element* carrier : above->getAll<Element>()) ids.insert(carrier->id);
        }
    }
    ids.insert(undrawn.begin(), undrawn.end());
}

// A recording has no room for a split, and scripts may move an animated element like any other.
bool isPosedAsItsClone(const Level& level, const AnimatedElement& element, const AnimatedElement& clone) {
    if (Level::isBlendShape(&element) || element.split != clone.split) return false;

    const SplitTimes times = level.getSplitTimes(&clone);
    const Frame frame = AnimationSystem::sampleFrameAtTime(
        level.levelAnimation, times.start + times.length * element.currentPastFrame, element.timelineIndex);
    const Object& object = *element.object();
    return glm::distance(frame.position, object.localPosition()) < TIMELINE_TOLERANCE &&
           glm::distance(frame.scale, object.localScale()) < TIMELINE_TOLERANCE &&
           !differs(frame.rotation, object.localRotation());
}

// The local scale that would give the object its size under `parent`.
Vec3 scaleUnder(const Object& object, const Object* parent) {
    if (object.parent() == parent) return object.localScale();
    const Vec3 scale = object.lossyScale() / parent->lossyScale();
    return isFinite(scale) ? scale : object.localScale();
}

void sampleElement(Level& level, std::size_t index, bool surveying, std::uint16_t timestamp) {
    Walkthrough& walkthrough = *level.walkthrough;
    Element* element = walkthrough.recordingElements[index];
    const Object& object = *element->object();
    const Object* home = walkthrough.homeParents[index];
    ObjectData& tracks = walkthrough.recording.objects[index];

    // The clone stays with its first parent, so it must be told when a new one hides the element.
    const bool atHome = object.parent() == home;
    const bool hiddenFromAbove = !atHome && object.parent() && !object.parent()->activeInHierarchy();
    note(tracks.visible, element->visible && !hiddenFromAbove, timestamp);
    if (!surveying && !walkthrough.visibleElementsIds.contains(element->id)) return;

    note(tracks.parent, object.parent());
    note(tracks.localPosition, object.localPosition());
    note(tracks.localRotation, object.localRotation());
    note(tracks.position, object.position(), timestamp);
    note(tracks.rotation, object.rotation(), timestamp);
    note(tracks.scale, scaleUnder(object, home), timestamp);

    const AnimatedElement* animated = element->animated();
    if (animated) {
        note(tracks.current, Level::currentToByte(animated->current), timestamp);
        note(tracks.emission, Level::animateToToShort(animated->emission), timestamp);
    }
    walkthrough.onTimeline[index] =
        walkthrough.onTimeline[index] && animated && atHome &&
        isPosedAsItsClone(level, *animated, *walkthrough.replayElements[index]->animated());
}

void sampleInventory(const Level& level, std::vector<ItemData>& track, float time) {
    ItemData held{{}, ItemData::NOTHING_SELECTED, time};
    for (const Element* item : level.inventory) held.items.push_back(static_cast<std::uint8_t>(item->itemId));
    if (level.selectedItem) held.selected = static_cast<std::uint8_t>(level.selectedItem->itemId);
    if (track.empty() || track.back().items != held.items || track.back().selected != held.selected)
        track.push_back(held);
}

void sample(Level& level) {
    Walkthrough& walkthrough = *level.walkthrough;
    Recording& recording = walkthrough.recording;
    walkthrough.recordingLastSnap = Time::now();
    const float time = Time::now() - walkthrough.recordingStart;
    const std::uint16_t timestamp = timestampToUShort(time);

    const bool surveying = recording.camera.size() % SAMPLES_PER_SURVEY == 0;
    if (surveying) survey(level);
    for (std::size_t i = 0; i < recording.objects.size(); ++i) sampleElement(level, i, surveying, timestamp);

    const Pose camera = level.sceneCamera->object()->pose();
    recording.camera.push_back({camera.position, camera.rotation, timestamp});
    sampleInventory(level, recording.inventory, time);
}

Vec3 onDefaultScreen(Vec2 finger) {
    const float widening = static_cast<float>(Screen::width() * Screen::DEFAULT_SIZE.y) /
                           static_cast<float>(Screen::height() * Screen::DEFAULT_SIZE.x);
    return {lerpUnclamped(0.5f, finger.x, widening), finger.y, 0};
}

void sampleFinger(std::vector<FingerData>& track, FingerState state, Vec3 position, float time) {
    const FingerData finger{position, static_cast<std::uint8_t>(state), time};
    if (track.empty() || track.back().state != finger.state || differs(track.back().position, position))
        track.push_back(finger);
}

// A second sample holds an element to the world, whatever the clone's parent does.
void pinToWorld(auto& track) {
    if (track.size() == 1) track.push_back(track.front());
}

void dropWhatTheCloneKnows(ObjectData& tracks, bool onTimeline, const Object* homeParent) {
    const bool rode = tracks.parent == std::vector{homeParent} && tracks.localPosition.size() == 1 &&
                      tracks.localRotation.size() == 1;
    if (onTimeline) {
        tracks.position.clear();
        tracks.rotation.clear();
        tracks.scale.clear();
    } else if (rode) {
        tracks.position.resize(1);
        tracks.rotation.resize(1);
    } else {
        pinToWorld(tracks.position);
        pinToWorld(tracks.rotation);
    }
}

}  // namespace

void Level::startRecording(std::string questName) {
    const std::size_t count = walkthrough->recordingElements.size();
    walkthrough->recording = {.objects = std::vector<ObjectData>(count),
                              .camera = OptionalList<CameraData>::present(),
                              .inventory = OptionalList<ItemData>::present(),
                              .finger = OptionalList<FingerData>::present(),
                              .duration = -1,
                              .fieldOfView = sceneCamera->fieldOfView};
    walkthrough->onTimeline.assign(count, true);
    walkthrough->recordingStart = Time::now();
    walkthrough->recordingQuest = std::move(questName);
    sample(*this);
}

void Level::recordFrame(FingerState fingerState, Vec2 fingerScreenSpace, bool guiConsumesEvents) {
    if (Time::now() - walkthrough->recordingLastSnap > Walkthrough::SAMPLE_RATE - CLOCK_SLACK) sample(*this);

    // A release lasts one frame, and may come over the interface. Missing it would leave the finger in the
    // picture.
    std::vector<FingerData>& track = walkthrough->recording.finger;
    const float time = Time::now() - walkthrough->recordingStart;
    if (!guiConsumesEvents) {
        sampleFinger(track, fingerState, onDefaultScreen(fingerScreenSpace), time);
    } else if (!track.empty()) {
        sampleFinger(track, FingerState::Up, track.back().position, time);
    }
}

void Level::endRecording(const std::filesystem::path& resources) {
    if (!isRecordingInProgress()) return;

    Recording& recording = walkthrough->recording;
    recording.duration = std::max(Time::now() - walkthrough->recordingStart, Walkthrough::SAMPLE_RATE);
    walkthrough->recordingStart = -1;
    if (recording.duration > LONGEST_RECORDING) {
        Log::error("The recording of '" + walkthrough->recordingQuest + "' is too long to be replayed");
    }

    for (std::size_t i = 0; i < recording.objects.size(); ++i) {
        dropWhatTheCloneKnows(recording.objects[i], walkthrough->onTimeline[i], walkthrough->homeParents[i]);
    }
    // A recording can be made again, so it need not wait for the disk.
    Files::replace(getWalkthroughAssetPath(levelId, walkthrough->recordingQuest, resources),
                   SerializedRecording::write(recording), Files::Sync::No);
}

bool Level::isRecordingInProgress() const {
    return walkthrough && walkthrough->recordingStart > 0;
}

}  // namespace tambrel

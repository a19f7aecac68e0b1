#pragma once

#include "engine/scene/object.h"
#include "level/elements/element_list.h"
#include "level/elements/motion_sound.h"

namespace tambrel {

class AudioEvent;
class Image;
class SkinnedMeshRenderer;

enum class DragRotateMode { None, Facing, Above };

/// The object's name up to its first "#", where its tags begin.
inline std::string_view untaggedName(const Object& object) {
    return std::string_view(object.name).substr(0, object.name.find('#'));
}

/// A scene object that the player can touch or that level code moves. Made by `Level::registerElement`.
class Element : public Component {
public:
    /// The index in `Level::elements`, by which snapshots know the element.
    int id = 0;
    /// Another element, usually a larger collider, whose touch focuses this one.
    Element* area = nullptr;
    /// The object is activated or deactivated to match in the next element step.
    bool visible = true;
    /// Only a usable, visible element stops a touch.
    bool usable = true;
    bool usablePastFrame = true;
    /// Of an inventory item: its index in `Level::inventoryItems`, and its icon.
    int itemId = -1;
    Image* itemImg = nullptr;
    DragRotateMode dragRotateMode = DragRotateMode::None;
    Vec3 dragFromToDragStartOffset{};
    std::vector<AudioEvent*> audioEvents;

    /// The object's, tags included.
    const std::string& name() const { return object()->name; }
    /// The name up to its first "#".
    std::string_view untaggedName() const { return tambrel::untaggedName(*object()); }
    /// In the world.
    Vec3 position() const { return object()->position(); }
    bool isTouchable() const { return usable && visible; }

    /// None for a plain element.
    virtual AnimatedElement* animated() { return nullptr; }

    void describe(Fields& fields) override;
};

/// An element whose pose is one number, `current`, in a baked timeline or a blend shape.
class AnimatedElement : public Element {
public:
    /// In `Level::levelAnimation`, or -1.
    int timelineIndex = -1;
    /// When set, the element moves a blend shape and not its transform.
    SkinnedMeshRenderer* bsRenderer = nullptr;
    /// The part of the timeline, or the blend shape, and the position in it, 0…1.
    int split = 0;
    float current = 0;
    /// As of the end of the last element step.
    int splitPastFrame = 0;
    float currentPastFrame = 0;
    /// 0 and 1 are the same pose, and `current` wraps around.
    bool circular = false;

    std::vector<Color> originalEmissionColors;
    /// The glow goes from 1 - `emission` to `emission` as `current` grows; below 0 it is left alone.
    float emission = -1;

    bool playing = false;
    /// Signed. At 1 a split takes its own length, and a blend shape a second.
    float playSpeed = 0;
    /// Negative for no end.
    float stopTarget = 0;
    float playDelay = 0;

    /// The values of `current` on which the element settles when left alone, at `snapSpeed` a second.
    std::vector<float> hotspots;
    float snapSpeed = 0;

    std::vector<AnimationSound> sounds;

    AnimatedElement* animated() override { return this; }
    void describe(Fields& fields) override;
};

/// An element that names a camera. Scenes may hold it; the game does not read it.
class PreferCam : public Element {
public:
    Element* cam = nullptr;

    void describe(Fields& fields) override;
};

}  // namespace tambrel

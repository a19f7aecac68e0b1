#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/object.h"

// The plain data that scenes put on the objects of elements.
namespace tambrel {

enum class PlayEvent { Play, PlayRev, Visible, NotVisible, Usable, NotUsable, Animate, Hotspot };

/// A sound for one trigger of the element on the same object.
class AudioEvent : public Component {
public:
    PlayEvent playEvent = PlayEvent::Play;
    /// The split that the trigger belongs to.
    int animationIndex = 0;
    std::string Event;
    /// The latest one started.
    EventInstance instance;

    bool matches(PlayEvent trigger, int split) const {
        return playEvent == trigger && animationIndex == split;
    }

    void describe(Fields& fields) override {
        fields.choice(
            "playEvent", playEvent,
            {"Play", "PlayRev", "Visible", "NotVisible", "Usable", "NotUsable", "Animate", "Hotspot"});
        fields("animationIndex", animationIndex);
        fields("Event", Event);
    }
};

/// On a zoom area.
class CameraZoom : public Component {
public:
    /// A registered zoom camera that the flights into and out of the area pass through.
    Object* zoomOutPathCamera = nullptr;

    void describe(Fields& fields) override { fields.optional("zoomOutPathCamera", zoomOutPathCamera); }
};

/// On a cat.
class CatController : public Component {
public:
    std::vector<Object*> catHats;
    std::vector<Object*> catNeckle;
    /// Shown near the camera, and far from it.
    std::vector<Object*> highPoly;
    std::vector<Object*> lowPoly;
    /// Where the pick-up effect appears.
    Object* effectPlace = nullptr;

    void describe(Fields& fields) override {
        fields("catHats", catHats);
        fields("catNeckle", catNeckle);
        fields("highPoly", highPoly);
        fields("lowPoly", lowPoly);
        fields("effectPlace", effectPlace);
    }
};

/// The number under which a cat is saved.
class CatId : public Component {
public:
    int id = 0;

    void describe(Fields& fields) override { fields("id", id); }
};

/// The number under which a postcard is saved.
class PostId : public Component {
public:
    int id = 0;

    void describe(Fields& fields) override { fields("id", id); }
};

}  // namespace tambrel

#pragma once

#include <map>

#include "engine/scene/behaviour.h"

namespace tambrel {

/// Moves one object. A key is [seconds, x, y, z], in ascending time. What a state has no keys for rests as
/// the scene placed it.
struct AnimatorTrack {
    /// The animator's own object if none is given.
    Object* target = nullptr;
    /// Keys of the local position.
    std::vector<Vec4> position;
    /// Keys of the local rotation, in Euler degrees; 0 to 360 is a whole turn.
    std::vector<Vec4> rotation;
    /// Keys of the local scale.
    std::vector<Vec4> scale;
    /// Whether keys count from the resting pose (an offset, a further turn about the object's own axes, a
    /// factor) instead of replacing it.
    bool relative = false;
    /// Even motion from key to key, as of a windmill, instead of a smooth curve that eases at each extreme.
    bool linear = false;

    void describe(Fields& fields);
};

struct AnimatorState {
    std::string name;
    /// In seconds; 0 for the time of the last key.
    float duration = 0;
    bool loop = false;
    /// The state that follows one that does not loop. Without one, the last pose is held.
    std::string next;
    /// The name of a bool that leads here from any state on becoming true.
    std::string whenBool;
    std::vector<AnimatorTrack> tracks;

    void describe(Fields& fields);
};

/// Plays keyframed states, for looks alone: objects are posed only when something is drawn, so no rule of the
/// game and no collider may depend on them. They must live as long as the animator.
class Animator : public Behaviour {
public:
    /// The first plays from the start.
    std::vector<AnimatorState> states;
    /// Seconds over which one state blends into the next.
    float crossFade = 0.15f;
    /// 0…1: how far into the first state it starts, to keep neighbours out of step.
    float startOffset = 0;
    /// 2 plays twice as fast.
    float speed = 1;

    /// Starts a state, `normalizedTime` of the way in. An unknown name does nothing.
    void play(std::string_view state, float normalizedTime = 0);
    void setBool(std::string_view name, bool value);
    /// Empty without states.
    std::string currentState();

    /// Poses the objects for the present time. Cameras call it before they draw.
    void applyPose();

    void awake() override;
    void describe(Fields& fields) override;

private:
    struct LocalPose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    /// An object that some state moves, known by a track that names it, which stays right in a deep copy.
    struct Part {
        std::size_t state;
        std::size_t track;
        LocalPose rest;
        bool moves = false;
        bool turns = false;
        bool scales = false;
    };

    struct Playback {
        std::size_t state = 0;
        float startTime = 0;
        /// Seconds into the state at that time.
        float offset = 0;
    };

    bool getBool(std::string_view name) const;
    Object* targetOf(const AnimatorTrack& track) const;
    std::optional<std::size_t> find(std::string_view state) const;
    void findParts();
    void enter(std::size_t state, float time, float normalizedTime);
    void catchUp();
    LocalPose sample(const Playback& playback, const Part& part, float time) const;

    std::vector<Part> parts_;
    std::map<std::string, bool, std::less<>> bools_;
    std::optional<Playback> current_;
    std::optional<Playback> previous_;
    float fadeStart_ = 0;
};

/// While it lives, animators pose their objects as they will be `seconds` after the clock's time, to ask what
/// will be drawn where. No state is entered early, and the next pose without one is as before. No frame may
/// run meanwhile.
class AnimatorLookAhead {
public:
    explicit AnimatorLookAhead(float seconds);
    AnimatorLookAhead(const AnimatorLookAhead&) = delete;
    ~AnimatorLookAhead();

private:
    float outer_;
};

}  // namespace tambrel

/*
 * Plays keyframed states on a set of objects, working out every pose afresh from the clock instead
 * of adding up small steps. A Playback holds a state, its start time and an offset, and sample
 * turns that into a pose for one object. Starting a state keeps the former playback, so applyPose
 * can blend from one to the other. Steps to a next state are taken lazily by catchUp, which play,
 * currentState and applyPose call before relying on the current state.
 */
#include "engine/render/animator.h"

#include "engine/core/time.h"

namespace tambrel {
namespace {

// Shared by all animators and added to the time at which poses are sampled, not to the clock that
// moves states on.
float lookAhead = 0;

float timeOf(const Vec4& key) {
    return key[0];
}

Vec3 valueOf(const Vec4& key) {
    return {key[1], key[2], key[3]};
}

/// Level at the ends and at every turning point, so that the curve never swings past a key.
Vec3 slopeAt(const std::vector<Vec4>& keys, std::size_t index) {
    if (index == 0 || index + 1 == keys.size()) return {};
    const auto rise = [&](std::size_t from) {
        // The lower bound avoids a division by 0 when two keys share a time.
        return (valueOf(keys[from + 1]) - valueOf(keys[from])) /
               std::max(timeOf(keys[from + 1]) - timeOf(keys[from]), TINY_LENGTH);
    };
    const Vec3 in = rise(index - 1);
    const Vec3 out = rise(index);
    Vec3 slope{};
    for (int axis = 0; axis < 3; ++axis) {
        // The harmonic mean leans towards the flatter side: slopes of 1 and 3 give 1.5. Slopes of
        // opposite sign, or a flat one, leave the axis at 0.
        if (in[axis] * out[axis] > 0) slope[axis] = 2 * in[axis] * out[axis] / (in[axis] + out[axis]);
    }
    return slope;
}

// Needs at least one key, sorted by time. Before the first key and after the last, the value is
// held.
Vec3 evaluate(const std::vector<Vec4>& keys, float time, bool linear) {
    const auto next =
        static_cast<std::size_t>(std::ranges::upper_bound(keys, time, {}, timeOf) - keys.begin());
    if (next == 0) return valueOf(keys.front());
    if (next == keys.size()) return valueOf(keys.back());

    const Vec3 from = valueOf(keys[next - 1]);
    const Vec3 to = valueOf(keys[next]);
    // Greater than 0, because upper_bound puts the time at or after the earlier key and strictly
    // before the later one.
    const float span = timeOf(keys[next]) - timeOf(keys[next - 1]);
    const float t = (time - timeOf(keys[next - 1])) / span;
    if (linear) return lerp(from, to, t);
    // A cubic Hermite curve, written as an eased blend plus a correction for the slopes at both
    // keys. From 0 to 1 over one second, with slopes 0 and 1, the middle is 0.5 - 0.125 = 0.375.
    return lerp(from, to, t * t * (3 - 2 * t)) +
           (slopeAt(keys, next - 1) * (1 - t) - slopeAt(keys, next) * t) * (span * t * (1 - t));
}

float lengthOf(const AnimatorState& state) {
    if (state.duration > 0) return state.duration;
    // Without a set duration the latest key decides. The small start value keeps the length above
    // 0 for states with no keys.
    float length = 0.01f;
    for (const AnimatorTrack& track : state.tracks) {
        for (const auto* keys : {&track.position, &track.rotation, &track.scale}) {
            if (!keys->empty()) length = std::max(length, timeOf(keys->back()));
        }
    }
    return length;
}

}  // namespace

void AnimatorTrack::describe(Fields& fields) {
    fields.optional("target", target);
    fields("position", position);
    fields("rotation", rotation);
    fields("scale", scale);
    fields("relative", relative);
    fields("linear", linear);
}

void AnimatorState::describe(Fields& fields) {
    fields("name", name);
    fields("duration", duration);
    fields("loop", loop);
    fields("next", next);
    fields("whenBool", whenBool);
    fields("tracks", tracks);
}

void Animator::describe(Fields& fields) {
    fields("states", states);
    fields("crossFade", crossFade);
    fields("startOffset", startOffset);
    fields("speed", speed);
}

void Animator::awake() {
    // A copy goes on as its source does, and so does one that was told what to play before it woke.
    if (!current_ && !states.empty()) enter(0, Time::now(), startOffset);
}

void Animator::play(std::string_view state, float normalizedTime) {
    // Brings the current state up to date first, so the fade starts from the one that should be
    // playing now. An unknown name leaves it playing.
    catchUp();
    if (const auto index = find(state)) enter(*index, Time::now(), normalizedTime);
}

void Animator::setBool(std::string_view name, bool value) {
    // Only a change from false to true starts a state, so setting true every frame does not
    // restart it.
    const bool rises = value && !getBool(name);
    bools_.insert_or_assign(std::string(name), value);
    const auto state = std::ranges::find(states, name, &AnimatorState::whenBool);
    if (rises && state != states.end()) play(state->name);
}

bool Animator::getBool(std::string_view name) const {
    const auto found = bools_.find(name);
    return found != bools_.end() && found->second;
}

std::string Animator::currentState() {
    catchUp();
    return current_ ? states[current_->state].name : "";
}

void Animator::applyPose() {
    if (!current_) return;
    // Done before this animator first moves anything, so the rest poses are those the objects had
    // until then.
    if (parts_.empty()) findParts();
    // States follow one another by the clock alone, so that a look ahead leaves them as they were.
    catchUp();

    const float time = Time::now() + lookAhead;
    // The new state's share: with a crossFade of 0.2, 0.05 seconds after the change it is 0.25.
    // From 1 on, the old state no longer counts.
    const float fade = previous_ && crossFade > 0 ? (time - fadeStart_) / crossFade : 1;
    for (const Part& part : parts_) {
        LocalPose pose = sample(*current_, part, time);
        if (fade < 1) {
            const LocalPose old = sample(*previous_, part, time);
            pose = {lerp(old.position, pose.position, fade), nlerp(old.rotation, pose.rotation, fade),
                    lerp(old.scale, pose.scale, fade)};
        }
        Object* target = targetOf(states[part.state].tracks[part.track]);
        // Channels that no state has keys for are not written, so other code can set them.
        if (part.moves) target->setLocalPosition(pose.position);
        if (part.turns) target->setLocalRotation(pose.rotation);
        if (part.scales) target->setLocalScale(pose.scale);
    }
}

Object* Animator::targetOf(const AnimatorTrack& track) const {
    return track.target ? track.target : object();
}

std::optional<std::size_t> Animator::find(std::string_view state) const {
    const auto found = std::ranges::find(states, state, &AnimatorState::name);
    if (found == states.end()) return std::nullopt;
    return found - states.begin();
}

void Animator::findParts() {
    std::map<const Object*, std::size_t> known;
    for (std::size_t state = 0; state < states.size(); ++state) {
        for (std::size_t index = 0; index < states[state].tracks.size(); ++index) {
            const AnimatorTrack& track = states[state].tracks[index];
            const Object* target = targetOf(track);
            // try_emplace succeeds only for an object not seen before, so each object gets one
            // part, with its rest pose and the first track that names it. The flags below then
            // gather what the tracks of all states drive.
            if (known.try_emplace(target, parts_.size()).second)
                parts_.push_back(
                    {state, index, {target->localPosition(), target->localRotation(), target->localScale()}});
            Part& part = parts_[known[target]];
            part.moves |= !track.position.empty();
            part.turns |= !track.rotation.empty();
            part.scales |= !track.scale.empty();
        }
    }
}

void Animator::enter(std::size_t state, float time, float normalizedTime) {
    previous_ = current_;
    // The start is a share of the length: 0.5 in a state of 2 seconds begins 1 second in.
    current_ = Playback{state, time, normalizedTime * lengthOf(states[state])};
    fadeStart_ = time;
}

// Takes the steps to next states that fell due while nobody looked.
void Animator::catchUp() {
    while (current_ && speed > 0) {
        const AnimatorState& state = states[current_->state];
        const auto next = state.loop || state.next.empty() ? std::nullopt : find(state.next);
        if (!next) return;
        // Turns what remains of the state into clock time: a length of 1, an offset of 0.25 and a
        // speed of 0.5 leave 1.5 seconds.
        const float left = std::max(lengthOf(state) - current_->offset, 0.0f) / speed;
        // Each step moves the time on by at least the smallest float, so a ring of states cannot
        // hold the loop for ever.
        const float end = std::max(current_->startTime + left, std::nextafter(current_->startTime, INFINITE));
        if (end > Time::now()) return;
        // The next state starts when the last one ended, not now, so a late look shows it already
        // partly played.
        enter(*next, end, 0);
    }
}

Animator::LocalPose Animator::sample(const Playback& playback, const Part& part, float time) const {
    const AnimatorState& state = states[playback.state];
    const float elapsed = playback.offset + (time - playback.startTime) * speed;
    // A state that does not loop holds its last pose.
    const float into = state.loop ? repeat(elapsed, lengthOf(state)) : std::min(elapsed, lengthOf(state));
    const Object* target = targetOf(states[part.state].tracks[part.track]);

    // Starting from the rest pose, an object that this state does not animate returns to rest.
    LocalPose pose = part.rest;
    for (const AnimatorTrack& track : state.tracks) {
        if (targetOf(track) != target) continue;
        // A relative track builds on the pose so far, including earlier tracks for the same
        // object, so their order matters. Any other track replaces the channels it has keys for.
        const LocalPose base = track.relative ? pose : LocalPose{Vec3{0}, NO_ROTATION, Vec3{1}};
        if (!track.position.empty())
            pose.position = base.position + evaluate(track.position, into, track.linear);
        if (!track.rotation.empty())
            pose.rotation = base.rotation * euler(evaluate(track.rotation, into, track.linear));
        if (!track.scale.empty()) pose.scale = base.scale * evaluate(track.scale, into, track.linear);
    }
    return pose;
}

AnimatorLookAhead::AnimatorLookAhead(float seconds) : outer_(lookAhead) {
    lookAhead += seconds;
}

AnimatorLookAhead::~AnimatorLookAhead() {
    // Restores the saved value instead of subtracting, so nested look-aheads leave no rounding
    // behind. They must end in the reverse of the order they began.
    lookAhead = outer_;
}

}  // namespace tambrel

/*
 * Defines the tweens that carry a value and the ways to advance them. A player's tick enters
 * through `step`, which calls the matching `eval`; that gets eased progress from `updateTween` and
 * blends `start` and `end` with it. A `ValueTween` then passes the result to `onEval`, while a
 * `TargetTween` has its concrete kind write it through `apply`. The `eval` overloads are chosen by
 * static type: through a plain `Tween&` only the timer's is found, which moves the time and writes
 * nothing.
 */
#pragma once

#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "zelm/tween.h"

namespace tambrel::ZelmTween {

/// A tween from one value to another.
template <class V>
struct Between : Tween {
    using Value = V;

    V start{};
    V end{};

    /// At an eased progress, which is not clamped.
    V valueAt(float progress) const {
        // Blending the components of a quaternion shortens it, so this branch normalizes the
        // result.
        if constexpr (std::is_same_v<V, Quat>) {
            return nlerpUnclamped(start, end, progress);
        } else {
            // Progress past 1 goes past the end: from 10 to 20, 1.1 gives 21.
            return lerpUnclamped(start, end, progress);
        }
    }
};

/// Hands its value to a callback on every tick, the last included.
template <class V>
struct ValueTween : Between<V> {
    // May be empty; the tween then only keeps time and reports its start and end.
    std::function<void(V)> onEval;

    Tween::Step step(float deltaTime) override {
        bool started = false;
        bool ended = false;
        // The argument depends on `V`, so the `eval` declared further down is found when the
        // template is instantiated. While the tween waits, progress is that of time 0, and
        // `onEval` still gets a value each tick.
        const V value = eval(*this, started, ended, deltaTime);
        // Comes before `onEval`, so that the first pass is announced before its first value.
        // `this->` is needed because the base depends on `V`.
        if (started && this->onStart) this->onStart();
        if (onEval) onEval(value);
        return ended ? Tween::Step::Ended : Tween::Step::Running;
    }
};

using TweenFloat = ValueTween<float>;
using TweenVec2 = ValueTween<Vec2>;
using TweenVec3 = ValueTween<Vec3>;
using TweenQuat = ValueTween<Quat>;
using TweenCol = ValueTween<Color>;

/// Writes its value to a property of a target, which may be gone at any time.
template <class V>
struct TargetTween : Between<V> {
    // `step` and `eval` ask this before they touch the target; the kinds' `apply` and
    // `currentValue` do not check again.
    virtual bool hasTarget() const = 0;
    /// The property as it is now. Like `apply`, it needs the target.
    virtual V currentValue() const = 0;
    // The progress is already eased and folded for ping-pong, so it must not be eased again.
    virtual void apply(float progress) const = 0;

    Tween::Step step(float deltaTime) override {
        // Leaves before the time advances, so a tween without its target neither moves on nor
        // calls `onStart`.
        if (!hasTarget()) return Tween::Step::TargetGone;
        bool started = false;
        // Writes the property before `onStart` runs, so that callback already sees the first value
        // in place, unlike in a `ValueTween`.
        const bool ended = eval(*this, started, deltaTime);
        if (started && this->onStart) this->onStart();
        return ended ? Tween::Step::Ended : Tween::Step::Running;
    }
};

struct TweenPos final : TargetTween<Vec3> {
    TweenPos(Object* transform, bool local) : transform(transform), local(local) {}

    Handle<Object> transform;
    // Chooses the space for both reading and writing. If the two differed, a start taken from
    // `currentValue` would make an object under a moved parent jump.
    bool local;

    bool hasTarget() const override { return transform.get(); }
    Vec3 currentValue() const override { return local ? transform->localPosition() : transform->position(); }
    void apply(float progress) const override;
};

// Works on the local scale only, so it has no choice of space.
struct TweenScale final : TargetTween<Vec3> {
    explicit TweenScale(Object* transform) : transform(transform) {}

    Handle<Object> transform;

    bool hasTarget() const override { return transform.get(); }
    Vec3 currentValue() const override { return transform->localScale(); }
    void apply(float progress) const override { transform->setLocalScale(valueAt(progress)); }
};

/// Turns at an even pace, unlike `TweenQuat`.
struct TweenRot final : TargetTween<Quat> {
    TweenRot(Object* transform, bool local) : transform(transform), local(local) {}

    Handle<Object> transform;
    bool local;

    bool hasTarget() const override { return transform.get(); }
    Quat currentValue() const override { return local ? transform->localRotation() : transform->rotation(); }
    void apply(float progress) const override;
};

struct TweenMatCol final : TargetTween<Color> {
    explicit TweenMatCol(const std::shared_ptr<Material>& material) : material(material) {}

    // Weak, so a running tween does not keep the material alive. The colour is written to the
    // shared material itself, and every holder of it sees the change.
    std::weak_ptr<Material> material;

    bool hasTarget() const override { return !material.expired(); }
    Color currentValue() const override;
    void apply(float progress) const override;
};

struct TweenImgCol final : TargetTween<Color> {
    explicit TweenImgCol(Image* image) : image(image) {}

    Handle<Image> image;

    bool hasTarget() const override { return image.get(); }
    Color currentValue() const override { return image->color; }
    void apply(float progress) const override { image->color = valueAt(progress); }
};

struct TweenAnchorPos final : TargetTween<Vec2> {
    // Without a control point the way is straight. One may also be set after construction, since
    // `apply` looks at it on each call.
    explicit TweenAnchorPos(RectTransform* transform, std::optional<Vec2> controlPoint = {})
        : transform(transform), controlPoint(controlPoint) {}

    Handle<RectTransform> transform;
    /// Bends the way into a quadratic Bézier curve.
    std::optional<Vec2> controlPoint;

    bool hasTarget() const override { return transform.get(); }
    Vec2 currentValue() const override { return transform->anchoredPosition(); }
    void apply(float progress) const override;
};

struct TweenTMPColor final : TargetTween<Color> {
    explicit TweenTMPColor(Label* tmp) : tmp(tmp) {}

    Handle<Label> tmp;

    bool hasTarget() const override { return tmp.get(); }
    Color currentValue() const override { return tmp->color; }
    void apply(float progress) const override { tmp->color = valueAt(progress); }
};

struct TweenCanvasGroupAlpha final : TargetTween<float> {
    explicit TweenCanvasGroupAlpha(CanvasGroup* cg) : cg(cg) {}

    Handle<CanvasGroup> cg;

    bool hasTarget() const override { return cg.get(); }
    float currentValue() const override { return cg->alpha; }
    // Not clamped: from 0 to 1 with `EaseInBack`, halfway writes about -0.088.
    void apply(float progress) const override { cg->alpha = valueAt(progress); }
};

struct TweenSizeDelta final : TargetTween<Vec2> {
    explicit TweenSizeDelta(RectTransform* rt) : rt(rt) {}

    Handle<RectTransform> rt;

    bool hasTarget() const override { return rt.get(); }
    Vec2 currentValue() const override { return rt->sizeDelta(); }
    void apply(float progress) const override { rt->setSizeDelta(valueAt(progress)); }
};

// For driving a tween by hand. Every `eval` advances its time, and none runs a callback.

template <class V>
V eval(ValueTween<V>& tween, bool& started, bool& ended, float deltaTime = FRAME_TIME) {
    // `updateTween` assigns both flags on each call, so their earlier values do not matter.
    return tween.valueAt(updateTween(tween, started, ended, deltaTime));
}

// The single flag here is the end, whereas in the `TargetTween` form with one flag it is the
// start.
template <class V>
V eval(ValueTween<V>& tween, bool& ended, float deltaTime = FRAME_TIME) {
    bool started = false;
    return eval(tween, started, ended, deltaTime);
}

/// The value, and whether the tween ended.
template <class V>
std::pair<V, bool> eval(ValueTween<V>& tween, float deltaTime = FRAME_TIME) {
    bool ended = false;
    const V value = eval(tween, ended, deltaTime);
    return {value, ended};
}

/// Writes the target and tells whether the tween ended.
template <class V>
bool eval(TargetTween<V>& tween, bool& started, float deltaTime = FRAME_TIME) {
    bool ended = false;
    const float progress = updateTween(tween, started, ended, deltaTime);
    // Checked here too, since a tween driven by hand does not pass through `step`. Without the
    // target the time still advances and the end is still reported.
    if (tween.hasTarget()) tween.apply(progress);
    return ended;
}

// Drops the start flag; a caller that has to act on the start needs the form above.
template <class V>
bool eval(TargetTween<V>& tween, float deltaTime = FRAME_TIME) {
    bool started = false;
    return eval(tween, started, deltaTime);
}

}  // namespace tambrel::ZelmTween

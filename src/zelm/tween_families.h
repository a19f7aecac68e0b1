#pragma once

#include "zelm/autoplayer.h"
#include "zelm/tween_kinds.h"

/// The templates behind the creation functions of "zelm/zelm_tween.h". Each family is a function object, so
/// that its parameters have real types and take braced values.
namespace tambrel::ZelmTween {

/// The last argument of a creation function: nothing, `Extras`, an `onEnd`, or `{extras, onEnd}`.
struct Options {
    Options() = default;
    Options(Extras extras, Callback onEnd = {}) : extras(std::move(extras)), onEnd(std::move(onEnd)) {}
    Options(std::invocable auto onEnd) : onEnd(std::move(onEnd)) {}

    Extras extras;
    Callback onEnd;
};

/// Gives a new tween its timing from complete settings, and appends it to the player if there is one.
void launch(Autoplayer* player, const SharedTween& tween, float duration, const Extras& settings);
/// As `launch`, with the options laid over the player's defaults, or without one over the library's.
void launchWithOptions(Autoplayer* player, const SharedTween& tween, float duration, Options options);

/// Takes its settings as they stand. `Aim` is what the kind's constructor takes.
template <class Kind, class... Aim>
struct Builder {
    using Value = typename Kind::Value;

    std::shared_ptr<Kind> operator()(Autoplayer* player, Value start, Value end, float duration, Aim... aim,
                                     const Extras& extras) const {
        const auto tween = std::make_shared<Kind>(aim...);
        tween->start = start;
        tween->end = end;
        launch(player, tween, duration, extras);
        return tween;
    }
};

template <class V>
class ValueFamily {
public:
    using Result = std::shared_ptr<ValueTween<V>>;

    Result operator()(Autoplayer& player, V start, V end, float duration, Options options = {}) const {
        return make(&player, start, end, duration, std::move(options));
    }
    Result operator()(V start, V end, float duration, Options options = {}) const {
        return make(nullptr, start, end, duration, std::move(options));
    }

private:
    static Result make(Autoplayer* player, V start, V end, float duration, Options options) {
        const auto tween = std::make_shared<ValueTween<V>>();
        tween->start = start;
        tween->end = end;
        launchWithOptions(player, tween, duration, std::move(options));
        return tween;
    }
};

// The ways in which an argument becomes a tween's value, given the property's current value.

template <class V>
struct WholeValue {
    using Argument = V;
    static V toValue(V value, V /*current*/) { return value; }
};

template <int Axis>
struct OneAxis {
    using Argument = float;
    static Vec3 toValue(float value, Vec3 current) {
        current[Axis] = value;
        return current;
    }
};

struct EulerAngles {
    using Argument = Vec3;
    static Quat toValue(Vec3 degrees, Quat /*current*/) { return euler(degrees); }
};

/// `Local` is the second argument of the kind's constructor, where it has one.
template <class Kind, class Target, class Form = WholeValue<typename Kind::Value>, bool... Local>
class TargetFamily {
public:
    using Result = std::shared_ptr<Kind>;
    using Argument = typename Form::Argument;

    Result operator()(Autoplayer& player, Target target, Argument end, float duration,
                      Options options = {}) const {
        return make(&player, target, std::nullopt, end, duration, std::move(options));
    }
    Result operator()(Autoplayer& player, Target target, Argument start, Argument end, float duration,
                      Options options = {}) const {
        return make(&player, target, start, end, duration, std::move(options));
    }
    Result operator()(Target target, Argument end, float duration, Options options = {}) const {
        return make(nullptr, target, std::nullopt, end, duration, std::move(options));
    }
    Result operator()(Target target, Argument start, Argument end, float duration,
                      Options options = {}) const {
        return make(nullptr, target, start, end, duration, std::move(options));
    }

private:
    static Result make(Autoplayer* player, Target target, std::optional<Argument> start, Argument end,
                       float duration, Options options) {
        const auto tween = std::make_shared<Kind>(target, Local...);
        const auto current = tween->hasTarget() ? tween->currentValue() : typename Kind::Value{};
        tween->start = start ? Form::toValue(*start, current) : current;
        tween->end = Form::toValue(end, current);
        launchWithOptions(player, tween, duration, std::move(options));
        return tween;
    }
};

/// Adds the forms with a control point after the duration.
class AnchorPosFamily : public TargetFamily<TweenAnchorPos, RectTransform*> {
public:
    using TargetFamily::operator();

    Result operator()(Autoplayer& player, RectTransform* target, Vec2 end, float duration, Vec2 controlPoint,
                      Options options = {}) const {
        return bent((*this)(player, target, end, duration, std::move(options)), controlPoint);
    }
    Result operator()(Autoplayer& player, RectTransform* target, Vec2 start, Vec2 end, float duration,
                      Vec2 controlPoint, Options options = {}) const {
        return bent((*this)(player, target, start, end, duration, std::move(options)), controlPoint);
    }
    Result operator()(RectTransform* target, Vec2 end, float duration, Vec2 controlPoint,
                      Options options = {}) const {
        return bent((*this)(target, end, duration, std::move(options)), controlPoint);
    }
    Result operator()(RectTransform* target, Vec2 start, Vec2 end, float duration, Vec2 controlPoint,
                      Options options = {}) const {
        return bent((*this)(target, start, end, duration, std::move(options)), controlPoint);
    }

private:
    static Result bent(Result tween, Vec2 controlPoint) {
        tween->controlPoint = controlPoint;
        return tween;
    }
};

/// Several families under one name.
template <class... Families>
struct Overloaded : Families... {
    using Families::operator()...;
};

/// An object's position or scale with one axis replaced.
template <Vec3 (Object::*Read)() const, int Axis>
struct AxisBuilder {
    Vec3 operator()(const Object* transform, float value) const {
        return OneAxis<Axis>::toValue(value, (transform->*Read)());
    }
};

/// A tween in no player, with the target, values and settings of another but no chains or callbacks.
struct Copier {
    template <class Kind>
    std::shared_ptr<Kind> operator()(const std::shared_ptr<Kind>& source, bool reset) const {
        const auto copy = std::make_shared<Kind>(*source);
        if (reset) copy->elapsed = 0;
        copy->chains.clear();
        copy->onStart = nullptr;
        copy->onEnd = nullptr;
        if constexpr (requires { copy->onEval; }) copy->onEval = nullptr;
        return copy;
    }
};

/// A copy that runs back from where the source is, or with `reset` from its end.
struct Flipper {
    template <class Kind>
    std::shared_ptr<Kind> operator()(const std::shared_ptr<Kind>& source, bool reset) const {
        const auto flip = Copier{}(source, reset);
        std::swap(flip->start, flip->end);
        flip->elapsed = getRevTime(*source, reset);
        return flip;
    }
};

}  // namespace tambrel::ZelmTween

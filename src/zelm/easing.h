#pragma once

#include <functional>
#include <memory>

#include "engine/math/curve.h"

namespace tambrel::ZelmTween {

/// From linear progress in 0…1 to eased progress, which may overshoot.
using EaseFunction = std::function<float(float)>;
using SharedCurve = std::shared_ptr<const Curve>;

namespace EaseCurve {

inline const SharedCurve EaseLinear = std::make_shared<Curve>(Curve{{{0, 0, 0, 1}, {1, 1, 1, 0}}});
inline const SharedCurve EaseInOut = std::make_shared<Curve>(Curve{{{0, 0}, {1, 1}}});
/// Overshoots, falls a little short, and settles.
inline const SharedCurve Physical =
    std::make_shared<Curve>(Curve{{{0, 0}, {0.239f, 1.165f}, {0.506f, 0.953f}, {1, 1}}});

}  // namespace EaseCurve

namespace EaseFunc {

/// The overshoot of the back easings.
inline constexpr float c1 = 1.70158f;
inline constexpr float c2 = 2.5949094f;
inline constexpr float c3 = 2.70158f;
/// The frequencies of the elastic easings.
inline constexpr float c4 = 2.0943951f;
inline constexpr float c5 = 1.3962634f;
/// The steepness and the spacing of the bounces.
inline constexpr float n1 = 7.5625f;
inline constexpr float d1 = 2.75f;

/// Always 0. Not an easing, but the mark of an `Extras` in which no function was chosen.
float EaseNotSet(float x);

float EaseInSine(float x);
float EaseOutSine(float x);
float EaseInOutSine(float x);
float EaseInQuad(float x);
float EaseOutQuad(float x);
float EaseInOutQuad(float x);
float EaseInCubic(float x);
float EaseOutCubic(float x);
float EaseInOutCubic(float x);
float EaseInQuartc(float x);
float EaseOutQuart(float x);
float EaseInOutQuart(float x);
float EaseInQuint(float x);
float EaseOutQuint(float x);
float EaseInOutQuint(float x);
float EaseInExpo(float x);
float EaseOutExpo(float x);
float EaseInOutExpo(float x);
float EaseInCirc(float x);
float EaseOutCirc(float x);
float EaseInOutCirc(float x);
float EaseInBack(float x);
float EaseOutBack(float x);
float EaseInOutBack(float x);
float EaseInElastic(float x);
float EaseOutElastic(float x);
float EaseInOutElastic(float x);
float EaseInBounce(float x);
float EaseOutBounce(float x);
float EaseInOutBounce(float x);

}  // namespace EaseFunc
}  // namespace tambrel::ZelmTween
